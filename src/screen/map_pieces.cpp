/*
 * Loads the province overlays, copies them into the national map picture and tracks the look each
 * province was last drawn in. A display state is first mapped to an overlay set, and set and
 * province together choose the piece. DrawnLooks::Reset has to run for a fresh picture before
 * Shows is asked, since it also finds the provinces whose land overlaps.
 */
#include "screen/map_pieces.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "media/bitmap8.h"
#include "media/dib_copy.h"
#include "media/load_picture.h"
#include "screen/map_tables.h"

// Defined here, where BitMap8 is a complete type, because the unique_ptr members need that to
// delete their pieces.
MapOverlays::MapOverlays() = default;
MapOverlays::~MapOverlays() = default;

void MapOverlays::Load() {
    for (int set = 0; set < kOverlaySets; ++set)
        for (int p = 0; p < kKuniCount; ++p) {
            char path[32];
            std::snprintf(path, sizeof path, ".\\MAP\\MAP%d_%02d.BMP", set, p);
            piece[set][p] = LoadPictureOrSay(path, {.text = path, .caption = "Error!!"});
            // One box for a missing map folder, not one per piece.
            if (!piece[set][p]) return;
        }
}

// The numbers cross over: state 2 uses set 2, but state 3 uses set 1 and state 6 set 3. Any other
// state falls back to set 0.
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

// The table holds a size, the result a far corner: 100, 50, 30, 20 becomes 100, 50, 130, 70.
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

void DrawnLooks::Reset(const MapOverlays& overlays, TSize picture) {
    // -1 equals no overlay set, so Shows is false until Drew is called.
    set.fill(-1);
    overlapping.fill(false);
    // Which province's land each pixel of the picture is, as CopyProvincePiece places it.
    std::vector<int16_t> owner(size_t(std::max(0, picture.cx)) * std::max(0, picture.cy), -1);
    for (int p = 0; p < kKuniCount; ++p) {
        const TRect r = ProvinceRect(p);
        for (int s = 0; s < kOverlaySets; ++s) {
            const BitMap8* piece = overlays.piece[s][p].get();
            if (!piece) continue;
            const int w = std::min(r.Width(), piece->Width()),
                      h = std::min(r.Height(), piece->Rows());
            const TRect area =
                TRect::FromSize(r.left, r.top, w, h).Intersect({0, 0, picture.cx, picture.cy});
            for (int y = area.top; y < area.bottom; ++y) {
                // A piece with more rows than the rectangle is read from its last h rows: with 40
                // rows and h = 30 the top line comes from row 10.
                const uint8_t* row = piece->Row(piece->Rows() - h + (y - r.top));
                for (int x = area.left; x < area.right; ++x) {
                    if (row[x - r.left] == kOverlayTransparent) continue;
                    int16_t& o = owner[size_t(y) * picture.cx + x];
                    // The owners are shared by all sets, so different looks of two provinces count
                    // as overlapping, while two looks of the same province do not.
                    if (o >= 0 && o != p) overlapping[p] = overlapping[o] = true;
                    o = int16_t(p);
                }
            }
        }
    }
}

bool DrawnLooks::Shows(int province, int displayState) const {
    return !overlapping[province] && set[province] == OverlaySetOf(displayState);
}

void DrawnLooks::Drew(int province, int displayState) {
    set[province] = int8_t(OverlaySetOf(displayState));
}
