#pragma once

#include "platform/core/geometry.h"
#include "platform/gfx/color.h"
#include "platform/gfx/surface.h"

// A device context: draws into a surface through an origin (the logical
// (0, 0)) and a clip rectangle, both in surface coordinates.
class TDC {
public:
    TDC(Surface& target, TPoint origin, TRect clip);
    virtual ~TDC() = default;

    Surface& Target() { return surface; }
    TPoint Origin() const { return origin; }
    // The clip rectangle in logical coordinates.
    TRect ClipBox() const { return clip.Offset(-origin.x, -origin.y); }
    void IntersectClip(const TRect& logical);

    void FillRect(const TRect& r, TColor c);
    void SetPixel(int x, int y, TColor c);
    TColor GetPixel(int x, int y) const;
    void FrameRect(const TRect& r, TColor c);

protected:
    // A logical rectangle in surface coordinates, clipped.
    TRect ToSurface(const TRect& r) const { return r.Offset(origin).Intersect(clip); }

    Surface& surface;
    TPoint origin;
    TRect clip;
};
