#pragma once

#include <string>

#include "platform/ui/window.h"

// Button styles and notifications, with the Windows values.
enum : uint32_t {
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_OWNERDRAW = 0xB,
    BS_TYPEMASK = 0xF
};
enum : uint32_t { BN_CLICKED = 0 };

// A push button. A click never moves the keyboard focus (a button has it only
// when given it, as a dialog's first control, and then Space presses it); the
// parent hears of a click as WM_COMMAND (id, BN_CLICKED). An owner-drawn button
// asks its parent to draw it with WM_DRAWITEM: the draw-entire action whenever
// it is painted, the selection-change action when a press selects or
// unselects it.
class TButton : public TWindow {
  public:
    TButton(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h,
            bool isDefault = false);

    bool IsOwnerDraw() const { return (Attr.Style & BS_TYPEMASK) == BS_OWNERDRAW; }
    bool IsDefault() const { return (Attr.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }
    bool IsSelected() const { return pressed && inside; }
    // Tells the parent of a click, as a press and release would.
    void Click();

    bool EvEraseBkgnd(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(uint32_t modKeys, TPoint p) override;
    void EvMouseMove(uint32_t modKeys, TPoint p) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

  private:
    void SelectionChanged();

    bool pressed = false;
    bool inside = false;
    uint32_t nextAction = ODA_DRAWENTIRE;
};
