#pragma once

#include "platform/ui/window.h"

// A scroll bar control. Line and page presses and thumb drags move its
// position (clamped to the range) and then tell the parent with WM_HSCROLL or
// WM_VSCROLL (code, new position, the bar's handle); the release ends with
// SB_ENDSCROLL.
class TScrollBar : public TWindow {
  public:
    TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool isHScrollBar);

    int LineMagnitude = 1;
    int PageMagnitude = 10;

    void SetRange(int min, int max, bool redraw = true);
    void GetRange(int& min, int& max) const;
    int GetPosition() const { return model.Pos(); }
    void SetPosition(int pos, bool redraw = true);
    // Moves by delta (clamped); returns the change made.
    int DeltaPos(int delta);
    bool IsHorizontal() const { return model.Horizontal(); }

    bool EvEraseBkgnd(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(uint32_t modKeys, TPoint p) override;
    void EvMouseMove(uint32_t modKeys, TPoint p) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;

  private:
    // Applies a notice to the position and tells the parent; false when this bar went away.
    bool Notify(ScrollBarModel::Notice n);

    ScrollBarModel model;
};
