/*
 * Draws points, lines, frames and filled rectangles in eight fixed colours on a picture that
 * stores colour-table indices. InitBaseColors looks up the nearest table entry for each colour,
 * and the drawing methods get their index from there through IndexOf, so it has to run before
 * them. Lines and frames are clipped pixel by pixel in Plot, filled rectangles once as a whole.
 */
#include "media/zm_bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gfx/color.h"

namespace {

constexpr TColor kBaseColors[8] = {
    {0, 0, 0},     {0, 0, 192},   {208, 80, 80}, {240, 160, 192},
    {64, 144, 64}, {0, 208, 208}, {208, 208, 0}, {255, 255, 255},
};

}  // namespace

void ZmBitMap::InitBaseColors() {
    for (int i = 0; i < 8; ++i)
        baseColors[i] = NearestColor(kBaseColors[i].r, kBaseColors[i].g, kBaseColors[i].b);
}

uint8_t ZmBitMap::IndexOf(int colour) const {
    return colour >= 0 && colour < 8 ? baseColors[colour] : 0;
}

void ZmBitMap::Plot(int x, int y, uint8_t index) {
    if (x >= 0 && x < Width() && y >= 0 && y < Rows()) Row(y)[x] = index;
}

void ZmBitMap::SetBaseColorPixel(int x, int y, int colour) {
    Plot(x, y, IndexOf(colour));
}

// Bresenham's line for all directions: err holds the balance between the two axes, with dy kept
// negative. From (0, 0) to (3, 1) it starts at 2 and plots (0, 0), (1, 0), (2, 1) and (3, 1).
void ZmBitMap::DrawBaseColorLine(int x1, int y1, int x2, int y2, int colour) {
    const uint8_t index = IndexOf(colour);
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(x1, y1, index);
        if (x1 == x2 && y1 == y2) break;
        // Taken once for both tests, so that one pass can step in x and y together.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void ZmBitMap::DrawBaseColorFrame(int x1, int y1, int x2, int y2, int colour) {
    DrawBaseColorLine(x1, y1, x2, y1, colour);
    DrawBaseColorLine(x2, y1, x2, y2, colour);
    DrawBaseColorLine(x2, y2, x1, y2, colour);
    DrawBaseColorLine(x1, y2, x1, y1, colour);
}

void ZmBitMap::FillBaseColorRect(int x1, int y1, int x2, int y2, int colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, Width() - 1);
    y2 = std::min(y2, Rows() - 1);
    // A rectangle wholly outside the picture has its corners crossed by the clipping.
    if (x1 > x2 || y1 > y2) return;
    const uint8_t index = IndexOf(colour);
    // The + 1 is there because std::fill stops before its end, while x2 belongs to the rectangle.
    for (int y = y1; y <= y2; ++y) std::fill(Row(y) + x1, Row(y) + x2 + 1, index);
}
