#pragma once

#include <cstdint>

#include "platform/core/geometry.h"

class TDC;

enum : int { SB_HORZ = 0, SB_VERT = 1 };
// Scroll notifications (low word of WM_HSCROLL / WM_VSCROLL wParam; the high word is the thumb
// position).
enum : uint32_t {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};

// Range, page and position of a scroll bar, its picture in a rectangle and the
// mouse tracking on it. Shared by scroll bar controls and window scroll bars.
class ScrollBarModel {
  public:
    static constexpr int kThickness = 16;
    enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

    explicit ScrollBarModel(bool horizontal_) : horizontal(horizontal_) {}

    void SetRange(int lo, int hi);
    void SetPage(int p);
    int SetPos(int p);  // clamped; returns the position kept
    int Min() const { return min; }
    int Max() const { return max; }
    int Page() const { return page; }
    int Pos() const { return pos; }
    // The highest position: with a page, the last page ends at the range's end.
    int MaxPos() const;
    int Clamp(int p) const;
    // Nothing to scroll: the bar is drawn disabled and ignores the mouse.
    bool Empty() const { return MaxPos() <= min; }
    bool Horizontal() const { return horizontal; }

    Part HitTest(const TRect& r, TPoint p) const;
    TRect ThumbRect(const TRect& r) const;
    void Draw(TDC& dc, const TRect& r, bool enabled) const;

    // Mouse tracking: a press gives the notification to send (or none for the
    // thumb, which starts a drag); drags give SB_THUMBTRACK while the thumb moves;
    // the release gives SB_THUMBPOSITION after a drag. `code` < 0 = nothing to send.
    struct Notice {
        int code = -1;
        int pos = 0;
    };
    Notice Press(const TRect& r, TPoint p);
    Notice Drag(const TRect& r, TPoint p);
    Notice Release();
    bool Tracking() const { return tracked != Part::None; }

  private:
    int Length(const TRect& r) const { return horizontal ? r.Width() : r.Height(); }
    int Arrow(const TRect& r) const;
    int ThumbLength(const TRect& r) const;
    int PosFromThumbStart(const TRect& r, int start) const;
    int Along(TPoint p, const TRect& r) const { return horizontal ? p.x - r.left : p.y - r.top; }

    bool horizontal;
    int min = 0, max = 100, page = 0, pos = 0;
    Part tracked = Part::None;
    int trackPos = 0;
    int grabOffset = 0;  // where in the thumb the drag took it
};
