#pragma once

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/ui/window.h"

// Row handling shared by the corps and generals lists.

// The first of `count` rows whose rectangle holds the point, right and bottom edges included;
// -1 none.
template <class RectOf>
int HitTestRows(int count, int x, int y, RectOf rectOf) {
    for (int r = 0; r < count; ++r) {
        const TRect rect = rectOf(r);
        if (x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom) return r;
    }
    return -1;
}

// Moves the hover flag from the last hovered row to `row` (-1 none), invalidating both.
template <class Row, int N, class RectOf>
void MoveRowHover(TWindow& w, Row (&rows)[N], int32_t& hovered, int row, RectOf rectOf) {
    if (row == hovered) return;
    if (row >= 0 && row < N) {
        rows[row].hovered = true;
        w.InvalidateRect(rectOf(row), false);
    }
    if (hovered >= 0 && hovered < N) {
        rows[hovered].hovered = false;
        w.InvalidateRect(rectOf(hovered), false);
    }
    hovered = row;
}

// A row click on a corps or general at the castle: the province highlighted, the list's palette
// hidden, the castle flashed on the castle map.
void ShowPickedCastle(TWindow* palette, uint16_t castle);
