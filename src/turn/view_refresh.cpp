/*
 * Repaints palettes first and maps after them, with Display.MapRecolourHold as the shared switch
 * that makes RedrawMainMap return before it touches the national map.
 */
#include "turn/view_refresh.h"

#include "data/game_records.h"
#include "screen/daim_palette.h"
#include "screen/kuni_palette.h"
#include "screen/main_map.h"
#include "screen/province_colouring.h"
#include "screen/sub_map.h"
#include "screen/year_palette.h"

void RedrawMainMap() {
    if (Display.MapRecolourHold) return;
    McMainMapClient* map = MainMapClient();
    if (!map) return;
    map->Invalidate(false);
    for (int p = 0; p < kKuniCount; ++p) DrawProvinceOverlay(map, p, ProvinceNeutral);
}

void RefreshPalettes() {
    RefreshYearPalette();
    RefreshDaimPalette();
    RefreshKuniPalette();
}

void RefreshAllViews() {
    RefreshPalettes();
    RedrawMainMap();
    if (Display.CurrentProvince < kKuniCount) ShowProvinceOnSubMap(Display.CurrentProvince);
}

void RefreshPalettesAndSubMap() {
    // Held only around RefreshAllViews, so the castle map still refreshes while the national one
    // stays as it is.
    Display.MapRecolourHold = 1;
    RefreshAllViews();
    Display.MapRecolourHold = 0;
    RefreshPalettes();
}
