#pragma once

#include <array>
#include <memory>

#include "data/records.h"
#include "platform/core/geometry.h"

class BitMap8;

inline constexpr int kOverlaySets = 4;
// Overlay pixels of this index lie outside the province.
inline constexpr uint8_t kOverlayTransparent = 0x7A;

// The overlay pieces of the four looks of every province, as loaded from
// ".\MAP\MAP<set>_<province>.BMP"; a piece whose file could not be read is null.
struct MapOverlays {
    std::unique_ptr<BitMap8> piece[kOverlaySets][kKuniCount];

    MapOverlays();
    ~MapOverlays();
    // Set by set, province by province. The first file that cannot be read is reported (its
    // path, "Error!!") and the pieces after it are not loaded.
    void Load();
};

// The overlay set that shows a display state.
int OverlaySetOf(int displayState);
// The province's rectangle on the national map picture.
TRect ProvinceRect(int province);
// Copies the province's piece of the look of `displayState` into `picture` at the province
// rectangle, leaving the transparent pixels; false when the piece is missing.
bool CopyProvincePiece(BitMap8& picture, const MapOverlays& overlays, int province,
                       int displayState);

// The look each province of the national map picture was last drawn in. Drawing a piece again in
// the look it shows changes nothing, unless another province's piece was drawn over its pixels
// since: a province whose land overlaps another's, in any look, is always drawn.
class DrawnLooks {
  public:
    // Forgets every look: for a picture of that size just made from the base file.
    void Reset(const MapOverlays& overlays, TSize picture);
    // Whether drawing the province in the look of `displayState` leaves the picture as it is.
    bool Shows(int province, int displayState) const;
    void Drew(int province, int displayState);

  private:
    std::array<int8_t, kKuniCount> set{};       // -1: not drawn since the reset
    std::array<bool, kKuniCount> overlapping{};
};
