/*
 * Draws a push button and turns mouse and key input into WM_COMMAND for the parent. A press sets
 * `pressed` and `inside`, moves update `inside`, and the button looks pushed while both hold.
 * Changes of that look go through SelectionChanged, which leaves the draw action for the next
 * Paint to pick up.
 */
#include "platform/ui/button.h"

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/ui/ui_colors.h"

TButton::TButton(TWindow* parent, int id, const std::string& text, int x, int y, int w, int h,
                 bool isDefault)
    : TWindow(parent, text) {
    Attr.Style = WS_CHILD | WS_VISIBLE | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
}

void TButton::Click() {
    if (parent && parent->IsWindow())
        parent->SendMessage(WM_COMMAND, uint64_t(uint32_t(Attr.Id)) | (uint64_t(BN_CLICKED) << 16),
                            int64_t(GetHandle()));
}

bool TButton::EvEraseBkgnd(TDC& dc) {
    // The owner draws the whole face; what it leaves shows the parent.
    if (IsOwnerDraw()) return false;
    return TWindow::EvEraseBkgnd(dc);
}

void TButton::Paint(TDC& dc, bool, TRect&) {
    const uint32_t action = nextAction;
    // Back to the default at once, so a later repaint that no press caused asks for the entire
    // face again.
    nextAction = ODA_DRAWENTIRE;
    const TRect r = GetClientRect();
    if (IsOwnerDraw()) {
        DRAWITEMSTRUCT d;
        d.CtlType = ODT_BUTTON;
        d.CtlID = uint32_t(Attr.Id);
        d.itemAction = action;
        d.itemState = 0;
        if (IsSelected()) d.itemState |= ODS_SELECTED;
        if (!IsWindowEnabled()) d.itemState |= ODS_DISABLED;
        if (Platform::Get().Windows().Focus() == this) d.itemState |= ODS_FOCUS;
        d.hwndItem = GetHandle();
        d.hDC = &dc;
        d.rcItem = r;
        if (parent && parent->IsWindow())
            parent->SendMessage(WM_DRAWITEM, d.CtlID, reinterpret_cast<int64_t>(&d));
        return;
    }
    if (IsSelected())
        DrawSunkenBox(dc, r);
    else
        DrawRaisedBox(dc, r);
    if (IsDefault()) dc.FrameRect(r, kUiDark);
    const TFont& font = TFont::Default();
    dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled() ? kUiText : kUiGrayText);
    const TSize e = dc.GetTextExtent(title);
    // A pushed button's text moves one pixel right and down with the sunken box.
    const int shift = IsSelected() ? 1 : 0;
    dc.TextOut((r.Width() - e.cx) / 2 + shift, (r.Height() - e.cy) / 2 + shift, title);
}

void TButton::SelectionChanged() {
    nextAction = ODA_SELECT;
    Invalidate(false);
}

void TButton::EvLButtonDown(uint32_t, TPoint) {
    pressed = true;
    inside = true;
    SelectionChanged();
}

void TButton::EvMouseMove(uint32_t, TPoint p) {
    if (!pressed) return;
    const bool now = GetClientRect().Contains(p);
    // Repaints when the pointer crosses the edge, not on every move.
    if (now == inside) return;
    inside = now;
    SelectionChanged();
}

void TButton::EvLButtonUp(uint32_t, TPoint p) {
    if (!pressed) return;
    const bool clicked = GetClientRect().Contains(p);
    // Read before `pressed` is cleared, since IsSelected depends on it. The repaint is requested
    // ahead of Click because the button may be gone afterwards.
    const bool wasSelected = IsSelected();
    pressed = false;
    if (wasSelected) SelectionChanged();
    if (clicked) Click();  // the parent may delete this button: nothing may follow
}

void TButton::EvKeyDown(uint32_t key, uint32_t, uint32_t) {
    if (key == VK_SPACE) Click();
}
