/*
 * Draws palette-indexed pictures in memory and saves them as BMP files. The shape, texture and
 * text methods write into one shared TDib, so a later call covers an earlier one and callers work
 * from back to front. Rectangles exclude their right and bottom edges, and shapes that reach
 * outside the picture are clipped by Fill or Set. Textures draw their variation from Hash, so a
 * rerun gives the same pixels. WritePicture encodes the finished picture and hands the bytes to
 * WriteFile.
 */
#include "canvas.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "game_palette.h"
#include "platform/gfx/font.h"
#include "platform/gfx/memory_dc.h"
#include "platform/gfx/surface.h"

Canvas::Canvas(int width, int height, uint8_t fill) : dib(width, height, 256) {
    const std::vector<TColor>& gp = GamePaletteColors();
    for (int i = 0; i < 256; ++i) dib.SetColor(i, gp[size_t(i)]);
    Fill(Bounds(), fill);
}

// Writes no pixels, unlike the other constructor, so the caller must set them. The table's size
// becomes the colour count.
Canvas::Canvas(int width, int height, const std::vector<TColor>& table)
    : dib(width, height, int(table.size())) {
    for (size_t i = 0; i < table.size(); ++i) dib.SetColor(int(i), table[i]);
}

void Canvas::Fill(const TRect& r, uint8_t c) {
    const TRect a = r.Intersect(Bounds());
    for (int y = a.top; y < a.bottom; ++y) std::fill(dib.Row(y) + a.left, dib.Row(y) + a.right, c);
}

void Canvas::Frame(const TRect& r, uint8_t c) {
    Fill({r.left, r.top, r.right, r.top + 1}, c);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, c);
    Fill({r.left, r.top, r.left + 1, r.bottom}, c);
    Fill({r.right - 1, r.top, r.right, r.bottom}, c);
}

void Canvas::Bevel(const TRect& r, uint8_t light, uint8_t dark, int width) {
    for (int i = 0; i < width; ++i) {
        const TRect e{r.left + i, r.top + i, r.right - i, r.bottom - i};
        Fill({e.left, e.top, e.right, e.top + 1}, light);
        Fill({e.left, e.top, e.left + 1, e.bottom}, light);
        // Dark starts one pixel in from the left and one down from the top, so the light edge
        // keeps the bottom-left and top-right corners.
        Fill({e.left + 1, e.bottom - 1, e.right, e.bottom}, dark);
        Fill({e.right - 1, e.top + 1, e.right, e.bottom}, dark);
    }
}

void Canvas::Line(int x0, int y0, int x1, int y1, uint8_t c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Bresenham's method with dy held negative, so one error term serves every direction. From
    // (0,0) to (3,1) err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1); both ends are
    // drawn.
    int err = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Canvas::Disc(int cx, int cy, int radius, uint8_t c) {
    Ellipse(cx, cy, radius, radius, c);
}

void Canvas::Ellipse(int cx, int cy, int rx, int ry, uint8_t c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x)
            if (double(x) * x / (double(rx) * rx) + double(y) * y / (double(ry) * ry) <= 1.0)
                Set(cx + x, cy + y, c);
}

void Canvas::Polygon(const std::vector<TPoint>& p, uint8_t c) {
    if (p.size() < 3) return;
    int top = p[0].y, bottom = p[0].y;
    for (const TPoint& q : p) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    std::vector<double> xs;
    for (int y = std::max(top, 0); y <= std::min(bottom, Height() - 1); ++y) {
        // Rows are sampled at half heights while corners are whole numbers, so a scan line cannot
        // hit a corner. Level edges fail the crossing test below, which also keeps its division
        // away from zero. A square from 0 to 4 fills pixels 0 to 3 both ways, matching Fill.
        const double cy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < p.size(); ++i) {
            const TPoint a = p[i], b = p[(i + 1) % p.size()];
            if ((a.y <= cy) == (b.y <= cy)) continue;
            xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(xs[i] + 0.5); x < int(xs[i + 1] + 0.5); ++x) Set(x, y, c);
    }
}

// Unsigned overflow is part of the mixing. Changing a constant here alters the grain, hills and
// flames, and the noise in the sound effects too.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

void Canvas::Grain(const TRect& r, uint8_t first, int count, int base, int spread, uint32_t seed) {
    const TRect a = r.Intersect(Bounds());
    for (int y = a.top; y < a.bottom; ++y)
        for (int x = a.left; x < a.right; ++x) {
            const uint32_t h = Hash(uint32_t(x), uint32_t(y), seed);
            // With spread 1 the remainder is 0 to 2 and d is -1 to 1. The clamp then keeps the
            // result inside the ramp, so count must be at least 1.
            const int d = spread ? int(h % uint32_t(2 * spread + 1)) - spread : 0;
            dib.Row(y)[x] = uint8_t(first + std::clamp(base + d, 0, count - 1));
        }
}

void Canvas::Gradient(const TRect& r, uint8_t first, int top, int bottom) {
    static constexpr int Bayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const TRect a = r.Intersect(Bounds());
    // Measured on the unclipped rectangle, so clipping does not shift the ramp; the minimum of 1
    // avoids dividing by zero for a single row.
    const int h = std::max(1, r.Height() - 1);
    for (int y = a.top; y < a.bottom; ++y) {
        // The level in sixteenths. A value of 148 is level 9 with remainder 4, which exceeds four
        // of the sixteen Bayer cells, so a quarter of the pixels in a 4 by 4 block take level 10.
        const int v16 = (top * 16 * (h - (y - r.top)) + bottom * 16 * (y - r.top)) / h;
        for (int x = a.left; x < a.right; ++x) {
            const int v = v16 / 16 + ((v16 % 16) > Bayer[y & 3][x & 3] ? 1 : 0);
            dib.Row(y)[x] = uint8_t(first + v);
        }
    }
}

void Canvas::Text(int x, int y, std::string_view s, const TFont& font, uint8_t color) {
    TMemoryDC dc(dib);
    dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(dib.GetColor(color));
    dc.TextOut(x, y, s);
}

void Canvas::TextShadow(int x, int y, std::string_view s, const TFont& font, uint8_t color,
                        uint8_t shadow) {
    Text(x + 1, y + 1, s, font, shadow);
    Text(x, y, s, font, color);
}

int Canvas::TextWidth(std::string_view s, const TFont& font) {
    TMemoryDC dc(dib);
    dc.SelectFont(font);
    return dc.GetTextExtent(s).cx;
}

void Canvas::TextCentered(const TRect& r, std::string_view s, const TFont& font, uint8_t color,
                          int shadow) {
    const int w = TextWidth(s, font);
    int x, y;
    if (font.Vertical()) {
        // Vertical text runs downward, so w is measured along y, and x marks the right side of the
        // column: a 20-high font in a 40-wide box starts at left + 30.
        x = r.left + (r.Width() + font.Height()) / 2;
        y = r.top + (r.Height() - w) / 2;
    } else {
        x = r.left + (r.Width() - w) / 2;
        y = r.top + (r.Height() - font.Height()) / 2;
    }
    if (shadow >= 0) Text(x + 1, y + 1, s, font, uint8_t(shadow));
    Text(x, y, s, font, color);
}

namespace {

// The key leaves out `fixed`, so a face must keep one pitch across callers, as the three functions
// below do. The map owns the fonts for the rest of the run, which keeps the returned references
// valid.
const TFont& CachedFont(const std::string& face, int height, bool bold, bool fixed) {
    static std::map<std::tuple<std::string, int, bool>, std::unique_ptr<TFont>> fonts;
    auto& f = fonts[{face, height, bold}];
    if (!f) f = std::make_unique<TFont>(face, height, bold ? 700 : 400, fixed);
    return *f;
}

}  // namespace

const TFont& Gothic(int height, bool bold) {
    return CachedFont("ＭＳ ゴシック", height, bold, true);
}
const TFont& VerticalGothic(int height, bool bold) {
    return CachedFont("@ＭＳ ゴシック", height, bold, true);
}
const TFont& PGothic(int height) {
    return CachedFont("ＭＳ Ｐゴシック", height, false, false);
}

void WriteFile(const std::string& gameDir, const std::string& relative,
               const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = std::filesystem::path(gameDir) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // One check covers both a failed open and a failed write.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WritePicture(const std::string& gameDir, const std::string& relative, const Canvas& c) {
    WriteFile(gameDir, relative, EncodeBmp(c.Dib()));
    const char* pngDir = std::getenv("ORVANTI_ASSET_PNG");
    if (!pngDir || !*pngDir) return;
    Surface s(c.Width(), c.Height());
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) s.Row(y)[x] = c.Dib().GetColor(c.At(x, y)).Pixel();
    // Slashes become underscores to keep the PNGs in one directory: ENDING/ENDSIRO.BMP gives
    // ENDING_ENDSIRO.BMP.png.
    std::string name = relative;
    std::replace(name.begin(), name.end(), '/', '_');
    std::filesystem::create_directories(pngDir);
    s.SavePng(std::string(pngDir) + "/" + name + ".png");
}
