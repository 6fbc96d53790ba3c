/*
 * Draws shapes, lines and 8-bit pictures by shifting logical coordinates by the origin, clipping
 * them, and handing the result to the virtual Target calls. The versions here write 32-bit pixels
 * into the surface; a derived context can replace them and keep the rest. Clipping happens before
 * the pixel writes, which check nothing themselves.
 */
#include "platform/gfx/dc.h"

#include <cstdlib>

#include "platform/gfx/dib.h"
#include "platform/gfx/memory_dc.h"
#include "platform/gfx/stretch.h"

// Cutting the clip to the surface keeps every clipped write inside it.
TDC::TDC(Surface& target, TPoint origin_, TRect clip_)
    : surface(&target), origin(origin_), clip(clip_.Intersect(target.Bounds())) {}

// Leaves `surface` null, so a class built this way must override the Target calls that use it.
TDC::TDC(TPoint origin_, TRect clip_) : origin(origin_), clip(clip_) {}

void TDC::IntersectClip(const TRect& logical) {
    clip = clip.Intersect(logical.Offset(origin));
}

void TDC::FillRect(const TRect& r, TColor c) {
    const TRect t = ToTarget(r);
    if (!t.IsEmpty()) TargetFill(t, c);
}

void TDC::PlotLogical(int x, int y, TColor c) {
    const TPoint p{x + origin.x, y + origin.y};
    if (clip.Contains(p)) TargetPlot(p.x, p.y, c);
}

void TDC::SetPixel(int x, int y, TColor c) {
    PlotLogical(x, y, c);
}

// Tests the target's bounds, not the clip, so pixels hidden by the clip can still be read.
TColor TDC::GetPixel(int x, int y) const {
    const TPoint p{x + origin.x, y + origin.y};
    if (!TargetBounds().Contains(p)) return {};
    return TargetRead(p.x, p.y);
}

void TDC::FrameRect(const TRect& r, TColor c) {
    // Without this a zero-width rectangle would still get one-pixel side strips.
    if (r.IsEmpty()) return;
    FillRect({r.left, r.top, r.right, r.top + 1}, c);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
    FillRect({r.left, r.top, r.left + 1, r.bottom}, c);
    FillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}

void TDC::LineTo(int x1, int y1) {
    // Bresenham from the pen position; the end point is not drawn.
    int x = penPos.x, y = penPos.y;
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    // dy is negative, so one error term steers both axes. From (0, 0) to (3, 1) err starts at 2
    // and the points drawn are (0, 0), (1, 0) and (2, 1).
    int err = dx + dy;
    while (x != x1 || y != y1) {
        PlotLogical(x, y, penColor);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    penPos = {x1, y1};
}

// Only the address is kept, so the palette must outlive its selection. The first call returns
// null.
TPalette* TDC::SelectPalette(TPalette& p) {
    TPalette* old = palette;
    palette = &p;
    return old;
}

int TDC::SetDIBitsToDevice(int xDest, int yDest, int w, int h, int xSrc, int ySrc,
                           const TDib& dib) {
    return StretchDIBits(xDest, yDest, w, h, xSrc, ySrc, w, h, dib);
}

int TDC::StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc,
                       int hSrc, const TDib& dib) {
    if (dib.IsEmpty() || wDest <= 0 || hDest <= 0 || wSrc <= 0 || hSrc <= 0) return 0;
    // Converts a row counted from the bottom to one from the top: with 100 rows, ySrc 10 and hSrc
    // 20 start at row 70.
    const int top = dib.TopDown() ? ySrc : dib.Rows() - (ySrc + hSrc);
    TargetCopy(TRect::FromSize(xDest, yDest, wDest, hDest).Offset(origin), dib,
               TRect::FromSize(xSrc, top, wSrc, hSrc), dib.Colors());
    return hSrc;
}

bool TDC::StretchBlt(int xDest, int yDest, int wDest, int hDest, const TMemoryDC& src, int xSrc,
                     int ySrc, int wSrc, int hSrc) {
    if (wDest <= 0 || hDest <= 0 || wSrc <= 0 || hSrc <= 0) return false;
    const TDib& pic = src.Picture();
    const TPoint so = src.Origin();
    // The source's origin shifts the rectangle read, but its clip is not consulted.
    TargetCopy(TRect::FromSize(xDest, yDest, wDest, hDest).Offset(origin), pic,
               TRect::FromSize(xSrc + so.x, ySrc + so.y, wSrc, hSrc), pic.Colors());
    return true;
}

void TDC::TargetFill(const TRect& r, TColor c) {
    surface->Fill(r, c);
}

void TDC::TargetPlot(int x, int y, TColor c) {
    surface->Row(y)[x] = c.Pixel();
}

TColor TDC::TargetRead(int x, int y) const {
    return TColor::FromPixel(surface->At(x, y));
}

// `to` arrives unclipped, unlike in the other Target calls, because the scale depends on its full
// size; the clipped part is passed beside it. `table` may hold at most 256 entries.
void TDC::TargetCopy(const TRect& to, const TDib& src, const TRect& from,
                     const std::vector<TColor>& table) {
    uint32_t pixel[256] = {};
    for (size_t i = 0; i < table.size(); ++i) pixel[i] = table[i].Pixel();
    // A pixel byte can exceed a short table, so the remaining entries are black.
    for (size_t i = table.size(); i < 256; ++i) pixel[i] = TColor::Black().Pixel();
    ForEachStretchedRow(to, to.Intersect(clip), from, src.Width(), src.Rows(),
                        [&](int y, int sy, int x0, int x1, auto sourceX) {
                            uint32_t* d = surface->Row(y);
                            const uint8_t* s = src.Row(sy);
                            for (int x = x0; x < x1; ++x) d[x] = pixel[s[sourceX(x)]];
                        });
}
