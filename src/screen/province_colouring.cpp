/*
 * Sets the display states by mode, then redraws each province in its new state; when the first
 * step answers false, nothing is drawn.
 */
#include "screen/province_colouring.h"

#include "data/game_records.h"
#include "rules/province_display.h"
#include "screen/main_map.h"

void ColourProvincesByMode(uint8_t house, int mode) {
    if (!SetProvinceDisplayStates(house, mode)) return;
    McMainMapClient* map = MainMapClient();
    for (int p = 0; p < kKuniCount; ++p) DrawProvinceOverlay(map, p, Kuni[p].displayState);
}
