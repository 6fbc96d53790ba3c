/*
 * Builds a 640 by 475 map bitmap from the base picture and redraws single provinces on it from the
 * loaded overlay pieces.
 */
#include "screen/ed_map_dib.h"

#include <cstring>

#include "data/game_records.h"
#include "platform/gfx/palette.h"

EdMapDib::EdMapDib() : BitMap8(640, 475) {
    if (Display.GamePalette)
        BitMap8::CopyPalette(*this, 0, *Display.GamePalette, 0, TPalette::kEntries);
    try {
        const BitMap8 base(".\\MAP\\MAP000.BMP");
        Blit(0, 0, base, 0, 0, 0, 0);
    } catch (const BitmapError&) {
        // Without the base picture the map starts black, using the nearest colour in the palette
        // copied above.
        const uint8_t black = NearestColor(0, 0, 0);
        for (int y = 0; y < Rows(); ++y) std::memset(Row(y), black, size_t(Width()));
    }
    overlays.Load();
}

EdMapDib::~EdMapDib() = default;

void EdMapDib::DrawProvince(TRect& out, int province, int displayState) {
    CopyProvincePiece(*this, overlays, province, displayState);
    out = ProvinceRect(province);
}
