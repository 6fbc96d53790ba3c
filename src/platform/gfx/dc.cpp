#include "platform/gfx/dc.h"

TDC::TDC(Surface& target, TPoint origin_, TRect clip_)
    : surface(target), origin(origin_), clip(clip_.Intersect(target.Bounds())) {}

void TDC::IntersectClip(const TRect& logical) {
    clip = clip.Intersect(logical.Offset(origin));
}

void TDC::FillRect(const TRect& r, TColor c) {
    surface.Fill(ToSurface(r), c);
}

void TDC::SetPixel(int x, int y, TColor c) {
    const TPoint p{x + origin.x, y + origin.y};
    if (clip.Contains(p)) surface.Row(p.y)[p.x] = c.Pixel();
}

TColor TDC::GetPixel(int x, int y) const {
    const TPoint p{x + origin.x, y + origin.y};
    if (!surface.Bounds().Contains(p)) return {};
    return TColor::FromPixel(surface.At(p.x, p.y));
}

void TDC::FrameRect(const TRect& r, TColor c) {
    if (r.IsEmpty()) return;
    FillRect({r.left, r.top, r.right, r.top + 1}, c);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
    FillRect({r.left, r.top, r.left + 1, r.bottom}, c);
    FillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}
