#include "screen/map_pieces.h"

#include <cstdio>

#include "media/bitmap8.h"
#include "media/dib_copy.h"
#include "platform/ui/message_box.h"
#include "screen/map_tables.h"

MapOverlays::MapOverlays() = default;
MapOverlays::~MapOverlays() = default;

void MapOverlays::Load() {
    for (int set = 0; set < kOverlaySets; ++set)
        for (int p = 0; p < kKuniCount; ++p) {
            char path[32];
            std::snprintf(path, sizeof path, ".\\MAP\\MAP%d_%02d.BMP", set, p);
            try {
                piece[set][p] = std::make_unique<BitMap8>(path);
            } catch (...) {
                // One box for a missing map folder, not one per piece.
                MessageBox(nullptr, path, "Error!!", MB_OK);
                return;
            }
        }
}

int OverlaySetOf(int displayState) {
    switch (displayState) {
        case 2:
            return 2;
        case 3:
            return 1;
        case 6:
            return 3;
        default:
            return 0;
    }
}

TRect ProvinceRect(int province) {
    const int32_t* r = ProvinceOverlayRect[province];
    return {r[0], r[1], r[0] + r[2], r[1] + r[3]};
}

bool CopyProvincePiece(BitMap8& picture, const MapOverlays& overlays, int province,
                       int displayState) {
    const BitMap8* piece = overlays.piece[OverlaySetOf(displayState)][province].get();
    if (!piece) return false;
    const TRect r = ProvinceRect(province);
    DibCopyRect(picture, 1, r.left, r.top, *piece, r.Width(), r.Height(), kOverlayTransparent);
    return true;
}
