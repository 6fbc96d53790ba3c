#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/gfx/dib.h"

class TFont;

// An 8-bit picture in the game palette, drawn by index.
class Canvas {
  public:
    Canvas(int width, int height, uint8_t fill = 0);
    // A picture with another colour table (event pictures).
    Canvas(int width, int height, const std::vector<TColor>& table);

    int Width() const { return dib.Width(); }
    int Height() const { return dib.Rows(); }
    TRect Bounds() const { return {0, 0, Width(), Height()}; }
    TDib& Dib() { return dib; }
    const TDib& Dib() const { return dib; }

    uint8_t At(int x, int y) const { return dib.Row(y)[x]; }
    void Set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < Width() && y < Height()) dib.Row(y)[x] = c;
    }
    void Fill(const TRect& r, uint8_t c);
    void Frame(const TRect& r, uint8_t c);
    // A raised (or, swapped, sunken) edge `width` pixels wide.
    void Bevel(const TRect& r, uint8_t light, uint8_t dark, int width = 1);
    void Line(int x0, int y0, int x1, int y1, uint8_t c);
    void Disc(int cx, int cy, int radius, uint8_t c);
    void Ellipse(int cx, int cy, int rx, int ry, uint8_t c);
    // A filled convex or concave polygon (even-odd rule, pixel centres).
    void Polygon(const std::vector<TPoint>& points, uint8_t c);
    // Grain: each pixel of r takes ramp[base + d], d a small hash-driven step of -spread..spread.
    void Grain(const TRect& r, uint8_t first, int count, int base, int spread, uint32_t seed);
    // Vertical ramp from colour index `top` to `bottom` (ordered dither between neighbours).
    void Gradient(const TRect& r, uint8_t first, int top, int bottom);

    // Text in a colour of the table (CP932); duplicated colours draw as their first entry.
    void Text(int x, int y, std::string_view cp932, const TFont& font, uint8_t color);
    void TextShadow(int x, int y, std::string_view cp932, const TFont& font, uint8_t color,
                    uint8_t shadow);
    int TextWidth(std::string_view cp932, const TFont& font);
    // Centred in r, horizontal or (vertical font) downward.
    void TextCentered(const TRect& r, std::string_view cp932, const TFont& font, uint8_t color,
                      int shadow = -1);

  private:
    TDib dib;
};

// A deterministic hash for textures and layouts.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);

// The fonts the pictures use.
const TFont& Gothic(int height, bool bold = false);
const TFont& VerticalGothic(int height, bool bold = false);
const TFont& PGothic(int height);

// Writes the picture under the game directory (a relative path with '/'); with
// ORVANTI_ASSET_PNG set, also a PNG of it in that directory for looking at.
void WritePicture(const std::string& gameDir, const std::string& relative, const Canvas& c);
void WriteFile(const std::string& gameDir, const std::string& relative,
               const std::vector<uint8_t>& bytes);
