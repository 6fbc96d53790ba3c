#pragma once

#include <string_view>

#include "platform/core/geometry.h"
#include "platform/gfx/color.h"
#include "platform/gfx/surface.h"

class TFont;

enum : int { TRANSPARENT = 1, OPAQUE = 2 };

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

    // Text: CP932 bytes drawn with the selected font (the default font until one is selected).
    void SelectFont(const TFont& f) { font = &f; }
    const TFont& GetFont() const;
    void SetTextColor(TColor c) { textColor = c; }
    void SetBkColor(TColor c) { bkColor = c; }
    void SetBkMode(int mode) { bkMode = mode; }
    void TextOut(int x, int y, std::string_view cp932);
    TSize GetTextExtent(std::string_view cp932) const;

  protected:
    // A logical rectangle in surface coordinates, clipped.
    TRect ToSurface(const TRect& r) const { return r.Offset(origin).Intersect(clip); }

    Surface& surface;
    TPoint origin;
    TRect clip;
    const TFont* font = nullptr;
    TColor textColor = TColor::Black();
    TColor bkColor = TColor::White();
    int bkMode = OPAQUE;
};
