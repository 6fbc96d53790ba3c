/*
 * Copies ranges of entries in and out of a fixed 256-entry palette, with the same range checks
 * both ways.
 */
#include "platform/gfx/palette.h"

#include <algorithm>

// A count of zero or less copies nothing, leaving every entry black.
TPalette::TPalette(const PALETTEENTRY* in, int count) {
    SetPaletteEntries(0, count, in);
}

int TPalette::GetPaletteEntries(int start, int count, PALETTEENTRY* out) const {
    if (start < 0 || start >= kEntries || count <= 0) return 0;
    // Start 250 with count 10 copies 6 entries.
    const int n = std::min(count, kEntries - start);
    std::copy_n(entries.begin() + start, n, out);
    return n;
}

int TPalette::SetPaletteEntries(int start, int count, const PALETTEENTRY* in) {
    if (start < 0 || start >= kEntries || count <= 0) return 0;
    const int n = std::min(count, kEntries - start);
    std::copy_n(in, n, entries.begin() + start);
    return n;
}
