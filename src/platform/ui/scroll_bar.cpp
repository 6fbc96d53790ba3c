/*
 * Turns mouse presses and drags into position changes and scroll messages for the parent. The
 * mouse handlers pass each event to the model, and Notify applies the notice it returns: first the
 * position, then a repaint, then the message. The parent's handler runs inside that call and may
 * destroy the bar, so Notify reports whether the bar still exists.
 */
#include "platform/ui/scroll_bar.h"

#include "platform/core/platform.h"

TScrollBar::TScrollBar(TWindow* parent, int id, int x, int y, int w, int h, bool isHScrollBar)
    : TWindow(parent), model(isHScrollBar) {
    Attr.Id = id;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
}

void TScrollBar::SetRange(int min, int max, bool redraw) {
    model.SetRange(min, max);
    if (redraw) Invalidate();
}

void TScrollBar::GetRange(int& min, int& max) const {
    min = model.Min();
    max = model.Max();
}

void TScrollBar::SetPosition(int pos, bool redraw) {
    if (model.Pos() == model.Clamp(pos)) return;
    model.SetPos(pos);
    if (redraw) Invalidate();
}

// The result can be smaller than delta: at 95 in a range ending at 100, a delta of 10 returns 5.
int TScrollBar::DeltaPos(int delta) {
    const int old = model.Pos();
    SetPosition(old + delta);
    return model.Pos() - old;
}

bool TScrollBar::EvEraseBkgnd(TDC&) {
    return true;
}

void TScrollBar::Paint(TDC& dc, bool, TRect&) {
    model.Draw(dc, GetClientRect(), IsWindowEnabled());
}

bool TScrollBar::Notify(ScrollBarModel::Notice n) {
    if (n.code < 0) return true;
    switch (n.code) {
        case SB_LINEUP:
            DeltaPos(-LineMagnitude);
            break;
        case SB_LINEDOWN:
            DeltaPos(LineMagnitude);
            break;
        case SB_PAGEUP:
            DeltaPos(-PageMagnitude);
            break;
        case SB_PAGEDOWN:
            DeltaPos(PageMagnitude);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            SetPosition(n.pos);
            break;
        default:
            break;
    }
    Invalidate();
    if (!parent || !parent->IsWindow()) return true;
    // The handle is kept in a local because members must not be read once the parent's handler has
    // destroyed this bar.
    const WindowId self = GetHandle();
    const uint64_t w = uint64_t(n.code) | (uint64_t(uint32_t(model.Pos())) << 16);
    parent->SendMessage(IsHorizontal() ? WM_HSCROLL : WM_VSCROLL, w, int64_t(self));
    return Platform::Get().Windows().Find(self) == this;
}

void TScrollBar::EvLButtonDown(uint32_t, TPoint p) {
    Notify(model.Press(GetClientRect(), p));
}

void TScrollBar::EvMouseMove(uint32_t, TPoint p) {
    if (model.Tracking()) Notify(model.Drag(GetClientRect(), p));
}

void TScrollBar::EvLButtonUp(uint32_t, TPoint) {
    if (!model.Tracking()) return;
    // An arrow or page press has nothing to send on release, so SB_ENDSCROLL follows directly.
    if (Notify(model.Release())) Notify({SB_ENDSCROLL, model.Pos()});
}
