#pragma once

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
        for (int x = visible.left; x < visible.right; ++x) {
            const int sx = from.left + int((x - to.left) * sw / dw);
            if (sx >= 0 && sx < srcW) fn(x, y, sx, sy);
        }
    }
}
