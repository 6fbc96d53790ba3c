/*
 * Turns a range, page and position into arrow, track and thumb rectangles, and mouse points back
 * into positions. All measures run along the bar's long axis from the rectangle passed in, so
 * drawing, hit testing and tracking must be given the same one. Press records the part taken, Drag
 * acts only while that part is the thumb, and Release clears it. These three only return notices;
 * the position changes through SetRange, SetPage and SetPos.
 */
#include "platform/ui/scroll_bar_model.h"

#include <algorithm>

#include "platform/gfx/dc.h"
#include "platform/ui/ui_colors.h"

void ScrollBarModel::SetRange(int lo, int hi) {
    min = lo;
    max = std::max(lo, hi);
    pos = Clamp(pos);
}

void ScrollBarModel::SetPage(int p) {
    page = std::max(0, p);
    pos = Clamp(pos);
}

int ScrollBarModel::SetPos(int p) {
    return pos = Clamp(p);
}

// Range 0 to 100 with a page of 10 gives 91, so the last page covers 91 to 100. A page larger than
// the range gives min.
int ScrollBarModel::MaxPos() const {
    return page > 0 ? std::max(min, max - page + 1) : max;
}

// std::clamp needs ordered bounds: SetRange keeps max at or above min, and MaxPos never falls
// below min.
int ScrollBarModel::Clamp(int p) const {
    return std::clamp(p, min, MaxPos());
}

// A bar shorter than 32 pixels is shared by the two arrows and has no track: 20 pixels give 10
// each.
int ScrollBarModel::Arrow(const TRect& r) const {
    return std::min(kThickness, Length(r) / 2);
}

int ScrollBarModel::ThumbLength(const TRect& r) const {
    const int track = Length(r) - 2 * Arrow(r);
    const int span = max - min + 1;
    // A 200 pixel bar has a track of 168; a page of 10 in 0 to 100 gives 168 * 10 / 101 = 16. The
    // 64-bit product cannot overflow.
    const int len = page > 0 ? int(int64_t(track) * std::min(page, span) / span) : kThickness;
    return std::min(track, std::max(8, len));
}

TRect ScrollBarModel::ThumbRect(const TRect& r) const {
    const int arrow = Arrow(r);
    const int track = Length(r) - 2 * arrow;
    const int len = ThumbLength(r);
    // During a drag the thumb follows the mouse even if the owner has not stored the new position.
    const int shown = tracked == Part::Thumb ? trackPos : pos;
    const int range = MaxPos() - min;
    // With that bar, no page and position 50, the thumb starts at 16 + 152 * 50 / 100 = 92.
    const int start = arrow + (range > 0 ? int(int64_t(track - len) * (shown - min) / range) : 0);
    return horizontal ? TRect{r.left + start, r.top, r.left + start + len, r.bottom}
                      : TRect{r.left, r.top + start, r.right, r.top + start + len};
}

int ScrollBarModel::PosFromThumbStart(const TRect& r, int start) const {
    const int arrow = Arrow(r);
    const int free = Length(r) - 2 * arrow - ThumbLength(r);
    const int range = MaxPos() - min;
    // Also keeps the division below from dividing by zero.
    if (free <= 0 || range <= 0) return min;
    const int along = std::clamp(start - arrow, 0, free);
    // Half the divisor is added to round to the nearest position: start 92 gives (76 * 100 + 76) /
    // 152 = 50 again.
    return Clamp(min + int((int64_t(along) * range + free / 2) / free));
}

ScrollBarModel::Part ScrollBarModel::HitTest(const TRect& r, TPoint p) const {
    if (!r.Contains(p)) return Part::None;
    const int a = Along(p, r);
    const int arrow = Arrow(r);
    if (a < arrow) return Part::LineUp;
    if (a >= Length(r) - arrow) return Part::LineDown;
    const TRect thumb = ThumbRect(r);
    const int t0 = horizontal ? thumb.left - r.left : thumb.top - r.top;
    const int t1 = horizontal ? thumb.right - r.left : thumb.bottom - r.top;
    if (a < t0) return Part::PageUp;
    if (a >= t1) return Part::PageDown;
    return Part::Thumb;
}

ScrollBarModel::Notice ScrollBarModel::Press(const TRect& r, TPoint p) {
    tracked = Empty() ? Part::None : HitTest(r, p);
    switch (tracked) {
        case Part::LineUp:
            return {SB_LINEUP, pos};
        case Part::LineDown:
            return {SB_LINEDOWN, pos};
        case Part::PageUp:
            return {SB_PAGEUP, pos};
        case Part::PageDown:
            return {SB_PAGEDOWN, pos};
        case Part::Thumb: {
            const TRect thumb = ThumbRect(r);
            // Without this offset the thumb's start would jump to the pointer on the first move.
            grabOffset = horizontal ? p.x - thumb.left : p.y - thumb.top;
            trackPos = pos;
            return {};
        }
        case Part::None:
            return {};
    }
    return {};
}

ScrollBarModel::Notice ScrollBarModel::Drag(const TRect& r, TPoint p) {
    if (tracked != Part::Thumb) return {};
    const int next = PosFromThumbStart(r, Along(p, r) - grabOffset);
    if (next == trackPos) return {};
    trackPos = next;
    return {SB_THUMBTRACK, trackPos};
}

ScrollBarModel::Notice ScrollBarModel::Release() {
    const Part was = tracked;
    tracked = Part::None;
    // A thumb pressed but not moved still reports its starting position.
    if (was == Part::Thumb) return {SB_THUMBPOSITION, trackPos};
    return {};
}

void ScrollBarModel::Draw(TDC& dc, const TRect& r, bool enabled) const {
    if (r.IsEmpty()) return;
    dc.FillRect(r, kUiTrack);
    const int arrow = Arrow(r);
    const TRect first = horizontal ? TRect{r.left, r.top, r.left + arrow, r.bottom}
                                   : TRect{r.left, r.top, r.right, r.top + arrow};
    const TRect last = horizontal ? TRect{r.right - arrow, r.top, r.right, r.bottom}
                                  : TRect{r.left, r.bottom - arrow, r.right, r.bottom};
    DrawRaisedBox(dc, first);
    DrawRaisedBox(dc, last);
    // Arrow heads: small triangles of lines.
    const bool usable = enabled && !Empty();
    const TColor ink = usable ? kUiText : kUiGrayText;
    for (int i = 0; i < 4; ++i) {
        if (horizontal) {
            const int cy = (r.top + r.bottom) / 2;
            dc.FillRect({first.left + 6 + i, cy - i, first.left + 7 + i, cy + i + 1}, ink);
            dc.FillRect({last.right - 7 - i, cy - i, last.right - 6 - i, cy + i + 1}, ink);
        } else {
            const int cx = (r.left + r.right) / 2;
            dc.FillRect({cx - i, first.top + 6 + i, cx + i + 1, first.top + 7 + i}, ink);
            dc.FillRect({cx - i, last.bottom - 7 - i, cx + i + 1, last.bottom - 6 - i}, ink);
        }
    }
    if (usable) DrawRaisedBox(dc, ThumbRect(r));
}
