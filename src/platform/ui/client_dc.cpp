/*
 * Draws straight into the buffer of the window's top-level window, with the origin and clip set to
 * one client area. The three Target overrides pass through BeforeDrawing, which first paints what
 * is pending, and the destructor then marks the desktop changed and invalidates what was drawn
 * over. A context that never drew does neither.
 */
#include "platform/ui/client_dc.h"

#include "platform/core/platform.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"

namespace {

TRect ClientAreaInTopLevel(TWindow& w) {
    const TRect in = w.NonClientInsets();
    const TPoint o = OriginInTopLevel(&w);
    return w.GetClientRect()
        .Offset(o.x + in.left, o.y + in.top)
        .Intersect(WindowAreaInTopLevel(&w));
}

TPoint ClientOriginInTopLevel(TWindow& w) {
    const TRect in = w.NonClientInsets();
    const TPoint o = OriginInTopLevel(&w);
    return {o.x + in.left, o.y + in.top};
}
}  // namespace

// A window that is not visible gets an empty clip rectangle.
TClientDC::TClientDC(TWindow& w)
    : TDC(Platform::Get().Windows().SizedBuffer(w.TopLevel()), ClientOriginInTopLevel(w),
          w.IsWindowVisible() ? ClientAreaInTopLevel(w) : TRect{}),
      window(w) {}

// The flag is set before painting, so the pending paint runs at most once per context, even if
// painting leads back here.
void TClientDC::BeforeDrawing() {
    if (drew) return;
    drew = true;
    Platform::Get().Windows().PaintTopLevel(window.TopLevel());
}

void TClientDC::TargetFill(const TRect& r, TColor c) {
    BeforeDrawing();
    TDC::TargetFill(r, c);
}

void TClientDC::TargetPlot(int x, int y, TColor c) {
    BeforeDrawing();
    TDC::TargetPlot(x, y, c);
}

void TClientDC::TargetCopy(const TRect& to, const TDib& src, const TRect& from,
                           const std::vector<TColor>& table) {
    BeforeDrawing();
    TDC::TargetCopy(to, src, from, table);
}

TClientDC::~TClientDC() {
    if (!drew || !window.IsWindow()) return;
    Platform::Get().Windows().MarkDesktopChanged();
    // Siblings stacked above this window (or above an ancestor) were drawn over: repaint them.
    for (TWindow* c = &window; c->IsChild() && c->GetParent(); c = c->GetParent()) {
        // Later children count as above: with A, B, C and c at B, only C is invalidated.
        const auto& kids = c->GetParent()->GetChildren();
        bool above = false;
        for (TWindow* k : kids) {
            if (k == c) {
                above = true;
                continue;
            }
            if (above && k->IsChild() && k->IsWindowVisible())
                Platform::Get().Windows().InvalidateArea(k, {0, 0, k->Attr.W, k->Attr.H});
        }
    }
}
