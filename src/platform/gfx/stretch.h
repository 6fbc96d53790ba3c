#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/geometry.h"

// Nearest-neighbour stretching, shared by the window and memory contexts.
// Walks the visible part of a stretched copy: fn(targetX, targetY, sourceX, sourceY).
template <typename Fn>
void ForEachStretched(const TRect& to, const TRect& visible, const TRect& from, int srcW, int srcH,
                      Fn fn) {
    const int64_t dw = to.Width(), dh = to.Height(), sw = from.Width(), sh = from.Height();
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int sy = from.top + int((y - to.top) * sh / dh);
        if (sy < 0 || sy >= srcH) continue;
        if (sw == dw) {  // unscaled rows, the common case, without a division per pixel
            const int shift = from.left - to.left;
            const int x0 = std::max(visible.left, -shift), x1 = std::min(visible.right, srcW - shift);
            for (int x = x0; x < x1; ++x) fn(x, y, x + shift, sy);
            continue;
        }
        for (int x = visible.left; x < visible.right; ++x) {
            const int sx = from.left + int((x - to.left) * sw / dw);
            if (sx >= 0 && sx < srcW) fn(x, y, sx, sy);
        }
    }
}
