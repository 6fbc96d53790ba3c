#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/geometry.h"

// Nearest-neighbour stretching, shared by the window and memory contexts.
// Walks the visible part of a stretched copy row by row:
// fn(targetRow, sourceRow, x0, x1, sourceX), where target pixels x0 <= x < x1 of the row take
// source pixel sourceX(x) of the row; pixels whose source lies outside the picture are left out.
template <typename Fn>
void ForEachStretchedRow(const TRect& to, const TRect& visible, const TRect& from, int srcW,
                         int srcH, Fn fn) {
    const int64_t dw = to.Width(), dh = to.Height(), sw = from.Width(), sh = from.Height();
    const auto scaledX = [&](int x) { return from.left + int((x - to.left) * sw / dw); };
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int sy = from.top + int((y - to.top) * sh / dh);
        if (sy < 0 || sy >= srcH) continue;
        if (sw == dw) {  // unscaled rows, the common case, without a division per pixel
            const int shift = from.left - to.left;
            const int x0 = std::max(visible.left, -shift), x1 = std::min(visible.right, srcW - shift);
            fn(y, sy, x0, x1, [shift](int x) { return x + shift; });
            continue;
        }
        // The source column only grows with x: the pixels inside the picture are one run.
        int x0 = visible.left, x1 = visible.right;
        while (x0 < x1 && scaledX(x0) < 0) ++x0;
        while (x1 > x0 && scaledX(x1 - 1) >= srcW) --x1;
        fn(y, sy, x0, x1, scaledX);
    }
}
