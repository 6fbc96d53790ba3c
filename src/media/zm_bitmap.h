#pragma once

#include <cstdint>

#include "media/bitmap8.h"

// A picture that also draws markers in the eight base colours: 0 black,
// 1 navy, 2 red, 3 pink, 4 green, 5 cyan, 6 yellow, 7 white. A colour number
// outside 0-7 draws index 0. Drawing is clipped to the picture; coordinates
// are top-down and corners inclusive.
class ZmBitMap : public BitMap8 {
  public:
    using BitMap8::BitMap8;

    // Takes the nearest entries of the current colour table, so it is called
    // once the table is final.
    void InitBaseColors();
    void SetBaseColorPixel(int x, int y, int colour);
    // Both end points are drawn.
    void DrawBaseColorLine(int x1, int y1, int x2, int y2, int colour);
    void DrawBaseColorFrame(int x1, int y1, int x2, int y2, int colour);
    // Corners in either order.
    void FillBaseColorRect(int x1, int y1, int x2, int y2, int colour);

    // The colour-table index of each base colour.
    uint8_t baseColors[8] = {};

  private:
    uint8_t IndexOf(int colour) const;
    void Plot(int x, int y, uint8_t index);
};
