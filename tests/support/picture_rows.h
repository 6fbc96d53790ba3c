#pragma once

#include <string>
#include <vector>

#include "platform/gfx/dib.h"

// Small pictures written as rows of characters: each character is the pixel's
// index, so 'z' is 0x7A, the national map's overlay key. Row padding is
// filled with '#' so that a write past the right edge shows.
inline TDib Picture(const std::vector<std::string>& rows, bool topDown = false) {
    const int w = int(rows[0].size()), h = int(rows.size());
    TDib d(w, topDown ? -h : h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < d.Stride(); ++x) d.Row(y)[x] = x < w ? uint8_t(rows[y][x]) : '#';
    return d;
}

// Draws `rows` into a picture of the same size (which keeps its colour table).
inline void Paint(TDib& d, const std::vector<std::string>& rows) {
    for (int y = 0; y < d.Rows(); ++y)
        for (int x = 0; x < d.Stride(); ++x)
            d.Row(y)[x] = x < d.Width() ? uint8_t(rows[y][x]) : '#';
}

inline std::vector<std::string> Rows(const TDib& d) {
    std::vector<std::string> rows;
    for (int y = 0; y < d.Rows(); ++y) rows.emplace_back(d.Row(y), d.Row(y) + d.Width());
    return rows;
}

inline bool PaddingIntact(const TDib& d) {
    for (int y = 0; y < d.Rows(); ++y)
        for (int x = d.Width(); x < d.Stride(); ++x)
            if (d.Row(y)[x] != '#') return false;
    return true;
}
