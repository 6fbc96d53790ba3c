#include "media/dib_copy.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/dib.h"

void DibCopyRows(uint8_t* dst, ptrdiff_t dstStep, const uint8_t* src, ptrdiff_t srcStep, int width,
                 int rows) {
    // A negative width would become a huge size_t in the memmove.
    if (width <= 0) return;
    for (int r = 0; r < rows; ++r)
        std::memmove(dst + r * dstStep, src + r * srcStep, size_t(width));
}

void DibCopyRowsKeyed(uint8_t* dst, ptrdiff_t dstStep, const uint8_t* src, ptrdiff_t srcStep,
                      int width, int rows, uint8_t key) {
    // Sixteen pixels at a time: a mask of the key's pixels picks the destination's there.
    using Pixels16 = uint8_t __attribute__((vector_size(16)));
    const Pixels16 keys = Pixels16{} + key;
    for (int r = 0; r < rows; ++r) {
        const uint8_t* s = src + r * srcStep;
        uint8_t* d = dst + r * dstStep;
        int i = 0;
        for (; i + 16 <= width; i += 16) {
            Pixels16 from, to;
            std::memcpy(&from, s + i, 16);
            std::memcpy(&to, d + i, 16);
            const Pixels16 keep = Pixels16(from == keys);
            to = (from & ~keep) | (to & keep);
            std::memcpy(d + i, &to, 16);
        }
        for (; i < width; ++i)
            if (s[i] != key) d[i] = s[i];
    }
}

void DibCopyRect(TDib& destination, int keyed, int x, int y, const TDib& source, int w, int h,
                 int key) {
    if (w == 0) w = source.Width();
    if (h == 0) h = source.Rows();
    // A size beyond the source would read past its rows.
    w = std::min(w, source.Width());
    h = std::min(h, source.Rows());
    const int W = destination.Width(), H = destination.Rows();
    if (!(x < W && x + w > 0 && y < H && y + h > 0)) return;
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + w, W), bottom = std::min(y + h, H);
    const int width = right - left, rows = bottom - top;
    // A negative w can pass the first test: x 10 and w -3 give left 10 and right 7.
    if (width <= 0 || rows <= 0) return;

    // From the clipped rectangle's bottom row upward; row r of the target
    // takes row (source rows - h + r) of the source.
    const int sourceBottom = source.Rows() - h + (bottom - 1 - y);
    // Columns cut off at the left are skipped in the source too: x -3 starts at its column 3.
    const uint8_t* src = source.Row(sourceBottom) + (left - x);
    uint8_t* dst = destination.Row(bottom - 1) + left;
    // The row above lies one stride lower in memory in a top-down picture and one stride higher
    // otherwise.
    const ptrdiff_t srcUp = source.TopDown() ? -source.Stride() : source.Stride();
    const ptrdiff_t dstUp = destination.TopDown() ? -destination.Stride() : destination.Stride();
    if (keyed)
        DibCopyRowsKeyed(dst, dstUp, src, srcUp, width, rows, uint8_t(key));
    else
        DibCopyRows(dst, dstUp, src, srcUp, width, rows);
}
