/*
 * Draws raised and sunken boxes as a grey face with one-pixel edge strips; an empty rectangle
 * draws nothing.
 */
#include "platform/ui/ui_colors.h"

#include "platform/gfx/dc.h"

namespace {
// The bottom and right strips come last and so own the top-right and bottom-left corner pixels.
void Edges(TDC& dc, const TRect& r, TColor topLeft, TColor bottomRight) {
    dc.FillRect({r.left, r.top, r.right, r.top + 1}, topLeft);
    dc.FillRect({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    dc.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    dc.FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}
}  // namespace

void DrawRaisedBox(TDC& dc, const TRect& r) {
    if (r.IsEmpty()) return;
    // The two edges cover the outer two pixels: only the inside needs the face.
    dc.FillRect({r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, kUiFace);
    Edges(dc, r, kUiLight, kUiDark);
    // At two pixels or less the inner ring would have no area.
    if (r.Width() > 2 && r.Height() > 2)
        Edges(dc, {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kUiFace, kUiShadow);
}

void DrawSunkenBox(TDC& dc, const TRect& r) {
    if (r.IsEmpty()) return;
    dc.FillRect(r, kUiFace);
    Edges(dc, r, kUiShadow, kUiLight);
}
