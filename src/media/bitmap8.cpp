/*
 * Implements a 256-colour picture on top of TDib: loading it, drawing it to a device context,
 * copying pixels between pictures and setting its colours. Both loading constructors read into a
 * temporary and pass it to Adopt, or throw BitmapError. The draw methods convert top-down picture
 * coordinates to the bottom-up ones of the GDI calls, while the blits work directly on rows after
 * ClipRun has cut them to both pictures.
 */
#include "media/bitmap8.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/core/geometry.h"
#include "platform/files/resources.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/memory_dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/message_box.h"

namespace {

// Cuts a run of n pixels from s in a source of sourceSize, put at d of a
// target of targetSize, to the part inside both; false when nothing is left.
bool ClipRun(int& d, int& s, int& n, int targetSize, int sourceSize) {
    if (d < 0) {
        s -= d;
        n += d;
        d = 0;
    }
    if (s < 0) {
        d -= s;
        n += s;
        s = 0;
    }
    n = std::min({n, targetSize - d, sourceSize - s});
    return n > 0;
}

}  // namespace

BitMap8::BitMap8(int width, int height) : TDib(width, height, 256) {}

BitMap8::BitMap8(const std::string& fileName) {
    TDib loaded;
    if (LoadBmpFile(fileName, loaded) != BmpStatus::Ok)
        throw BitmapError("cannot read the picture " + fileName);
    Adopt(loaded);
}

BitMap8::BitMap8(int resourceId) {
    TDib loaded;
    if (LoadBitmapResource(resourceId, loaded) != BmpStatus::Ok)
        throw BitmapError("cannot read the bitmap resource " + std::to_string(resourceId));
    Adopt(loaded);
}

void BitMap8::Adopt(const TDib& loaded) {
    TDib upright(loaded.Width(), loaded.Rows(), 256);
    // Copies the loaded row's full stride, so it must not exceed that of a 256-colour row of the
    // same width.
    for (int y = 0; y < loaded.Rows(); ++y)
        std::memcpy(upright.Row(y), loaded.Row(y), size_t(loaded.Stride()));
    for (int i = 0; i < loaded.NumColors(); ++i) upright.SetColor(i, loaded.GetColor(i));
    // Assigns the TDib part only.
    static_cast<TDib&>(*this) = std::move(upright);
}

void BitMap8::Draw(TDC& dc) const {
    if (Width() <= 0 || Height() <= 0) return;
    dc.SetDIBitsToDevice(0, 0, Width(), Height(), 0, 0, *this);
}

void BitMap8::DrawRect(TDC& dc, const TRect& rect) const {
    if (rect.IsEmpty()) return;
    // The source y counts from the bottom row: at height 100, a rect from 10 to 30 gives sy = 70,
    // so the picture's own rows 10 to 29 land in that rect.
    const int sx = rect.left, sy = Height() - rect.bottom;
    if (dc.SetDIBitsToDevice(rect.left, rect.top, rect.Width(), rect.Height(), sx, sy, *this))
        return;
    char text[80];
    std::snprintf(text, sizeof text, "[%d %d %d %d] %d %d", rect.left, rect.top, rect.right,
                  rect.bottom, sx, sy);
    MessageBox(nullptr, text, "BitMap8 - SetDIBitsToDevice", MB_OK);
}

void BitMap8::DrawStretched(TDC& dc, int sx1, int sy1, int sx2, int sy2, int dx1, int dy1, int dx2,
                            int dy2) const {
    // Corners may come in either order and are inclusive, hence the + 1 below. Sorting them keeps
    // both extents positive, so the picture is never mirrored. At height 100, source rows 10 to 29
    // start at 100 - 1 - 29 = 70 from the bottom.
    if (sx1 > sx2) std::swap(sx1, sx2);
    if (sy1 > sy2) std::swap(sy1, sy2);
    if (dx1 > dx2) std::swap(dx1, dx2);
    if (dy1 > dy2) std::swap(dy1, dy2);
    dc.StretchDIBits(dx1, dy1, dx2 - dx1 + 1, dy2 - dy1 + 1, sx1, Height() - 1 - sy2, sx2 - sx1 + 1,
                     sy2 - sy1 + 1, *this);
}

void BitMap8::Blit(int dx, int dy, const TDib& source, int sx, int sy, int w, int h) {
    // Zero stands for the whole source size, which is then clipped: a width of 100 with sx = 30
    // leaves 70 pixels.
    if (w == 0) w = source.Width();
    if (h == 0) h = source.Rows();
    if (!ClipRun(dx, sx, w, Width(), source.Width()) || !ClipRun(dy, sy, h, Rows(), source.Rows()))
        return;
    // memmove, because the source may be this same picture and the two runs of a row may overlap.
    for (int r = 0; r < h; ++r) std::memmove(Row(dy + r) + dx, source.Row(sy + r) + sx, size_t(w));
}

void BitMap8::BlitKeyed(int dx, int dy, const TDib& source, int sx, int sy, int w, int h,
                        int colourOffset) {
    if (w == 0) w = source.Width();
    if (h == 0) h = source.Rows();
    if (!ClipRun(dx, sx, w, Width(), source.Width()) || !ClipRun(dy, sy, h, Rows(), source.Rows()))
        return;
    for (int r = 0; r < h; ++r) {
        const uint8_t* s = source.Row(sy + r) + sx;
        uint8_t* d = Row(dy + r) + dx;
        for (int i = 0; i < w; ++i) {
            // The offset is added before the key test and wraps at 256. With keyColor 0 and an
            // offset of 16, source value 240 is skipped and source value 0 is drawn as 16.
            const uint8_t v = uint8_t(s[i] + colourOffset);
            if (v != keyColor) d[i] = v;
        }
    }
}

void BitMap8::CopyPalette(BitMap8& bitmap, int firstIndex, const TPalette& palette, int firstEntry,
                          int count) {
    if (firstIndex < 0 || firstIndex >= bitmap.NumColors()) return;
    // Cut to the end of the colour table: 20 colours from index 250 of 256 become 6.
    count = std::min(count, bitmap.NumColors() - firstIndex);
    for (int i = 0; i < count; ++i) {
        PALETTEENTRY e;
        // An entry the palette cannot supply leaves that colour as it was.
        if (palette.GetPaletteEntries(firstEntry + i, 1, &e) == 1)
            bitmap.SetColor(firstIndex + i, TColor(e.peRed, e.peGreen, e.peBlue));
    }
}

void BitMap8::CopyDibColors(int firstIndex, const TDib& source, int sourceFirst, int count) {
    if (firstIndex < 0 || firstIndex >= NumColors()) return;
    count = std::min(count, NumColors() - firstIndex);
    for (int i = 0; i < count; ++i) {
        const int from = sourceFirst + i;
        // Tested for each colour, so a range partly outside the source still copies the part
        // inside; with sourceFirst = -2 the first two colours keep their old values.
        if (from >= 0 && from < source.NumColors()) SetColor(firstIndex + i, source.GetColor(from));
    }
}

// The index refers to the colour table as it is now, so ask again after changing colours.
uint8_t BitMap8::NearestColor(uint8_t red, uint8_t green, uint8_t blue) const {
    return NearestColorIndex(Colors(), TColor(red, green, blue));
}
