/*
 * Integer points, sizes and rectangles as plain values; each operation returns a new value and
 * leaves its operands alone. Exclusive far edges make a width a plain difference and let
 * neighbouring rectangles share an edge without overlapping. Intersect, Intersects and Union all
 * rest on IsEmpty.
 */
#pragma once

#include <algorithm>

// Screen geometry in the Windows convention: right and bottom are exclusive.
struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
    TPoint operator+(TPoint o) const { return {x + o.x, y + o.y}; }
    TPoint operator-(TPoint o) const { return {x - o.x, y - o.y}; }
};

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static TRect FromSize(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    TPoint TopLeft() const { return {left, top}; }
    TSize Size() const { return {Width(), Height()}; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(TPoint p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    TRect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    TRect Offset(TPoint d) const { return Offset(d.x, d.y); }
    TRect Intersect(const TRect& o) const {
        TRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
        // Spans 0..10 and 20..30 give left 20 and right 10, which is empty; returning zeros makes
        // all such results compare equal.
        return r.IsEmpty() ? TRect{} : r;
    }
    bool Intersects(const TRect& o) const { return !Intersect(o).IsEmpty(); }
    TRect Union(const TRect& o) const {
        // An empty rectangle mustn't stretch the result toward its position; if both are empty,
        // `o` comes back unchanged.
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};
