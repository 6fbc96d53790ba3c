/*
 * Draws into an 8-bit picture by turning each colour into an index of the picture's colour table.
 * Fills, plots and copies between different tables share one cached nearest-colour search, and the
 * cache is dropped as soon as the table differs from the one it was built from. Realising a
 * palette rewrites the table and leaves the pixel bytes alone. Rows are written without bounds
 * checks here, so fills, plots and reads need coordinates that already lie inside the picture.
 */
#include "platform/gfx/memory_dc.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/palette.h"
#include "platform/gfx/stretch.h"

uint8_t NearestColorIndex(const std::vector<TColor>& table, TColor c) {
    int best = 0;
    // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry is taken
    // whatever its colour. An empty table gives index 0.
    int bestDist = 196608;
    for (size_t i = 0; i < table.size(); ++i) {
        const int dr = table[i].r - c.r, dg = table[i].g - c.g, db = table[i].b - c.b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDist) {
            best = int(i);
            bestDist = d;
            if (d == 0) break;
        }
    }
    return uint8_t(best);
}

TMemoryDC::TMemoryDC(TDib& pic) : TDC({0, 0}, {0, 0, pic.Width(), pic.Rows()}), picture(pic) {}

int TMemoryDC::RealizePalette() {
    if (palette) {
        for (int i = 0; i < picture.NumColors(); ++i) {
            const PALETTEENTRY& e = palette->Entry(i);
            picture.SetColor(i, TColor(e.peRed, e.peGreen, e.peBlue));
        }
    }
    return 0;
}

uint8_t TMemoryDC::IndexOf(TColor c) {
    static_assert(sizeof(TColor) == 3, "colour tables compare as bytes");
    // Asked for every pixel plotted: a byte comparison keeps the check cheap.
    const std::vector<TColor>& table = picture.Colors();
    // The sizes are compared first so that memcmp stays inside both tables.
    if (nearestFor.size() != table.size() ||
        std::memcmp(nearestFor.data(), table.data(), table.size() * sizeof(TColor)) != 0) {
        nearest.clear();
        nearestFor = picture.Colors();
    }
    const auto [it, added] = nearest.try_emplace(c.Pixel(), 0);
    if (added) it->second = NearestColorIndex(picture.Colors(), c);
    return it->second;
}

void TMemoryDC::TargetFill(const TRect& r, TColor c) {
    const uint8_t i = IndexOf(c);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(picture.Row(y) + r.left, picture.Row(y) + r.right, i);
}

void TMemoryDC::TargetPlot(int x, int y, TColor c) {
    picture.Row(y)[x] = IndexOf(c);
}

TColor TMemoryDC::TargetRead(int x, int y) const {
    // A pixel may hold an index the colour table does not reach; it reads as black.
    const uint8_t i = picture.Row(y)[x];
    return i < picture.NumColors() ? picture.GetColor(i) : TColor::Black();
}

void TMemoryDC::TargetCopy(const TRect& to, const TDib& src, const TRect& from,
                           const std::vector<TColor>& table) {
    // Same colour tables: indices carry over unchanged.
    const bool same = table == picture.Colors();
    // Translating the 256 possible source bytes once leaves a single lookup per pixel. Bytes past
    // the end of the source table count as black.
    uint8_t map[256];
    for (int i = 0; i < 256; ++i)
        map[i] = same ? uint8_t(i) : IndexOf(size_t(i) < table.size() ? table[i] : TColor::Black());
    ForEachStretchedRow(to, to.Intersect(clip), from, src.Width(), src.Rows(),
                        [&](int y, int sy, int x0, int x1, auto sourceX) {
                            uint8_t* d = picture.Row(y);
                            const uint8_t* s = src.Row(sy);
                            for (int x = x0; x < x1; ++x) d[x] = map[s[sourceX(x)]];
                        });
}
