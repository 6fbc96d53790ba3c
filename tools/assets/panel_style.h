#pragma once

#include <string_view>

#include "canvas.h"

// The looks shared by the window backgrounds.
enum class Look { Dark, Light, Lacquer };

// A textured panel with a double frame.
Canvas Panel(int width, int height, Look s, uint32_t seed);
// A sunken area (list, button well, picture well).
void Well(Canvas& c, const TRect& r, Look s);
// A caption in the fixed-width 16-pixel font, coloured for the surface.
void Caption(Canvas& c, int x, int y, std::string_view cp932, Look s);
// The x of byte `column` of a fixed-width line starting at x0 (8 px per byte).
constexpr int Col(int column, int x0 = 4) {
    return x0 + 8 * column;
}
