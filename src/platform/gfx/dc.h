#pragma once

#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/gfx/color.h"
#include "platform/gfx/surface.h"

class TDib;
class TFont;
class TMemoryDC;
class TPalette;

enum : int { TRANSPARENT = 1, OPAQUE = 2 };

struct TBrush {
    TColor color;
    explicit constexpr TBrush(TColor c) : color(c) {}
};

// A device context: draws through an origin (the logical (0, 0)) and a clip
// rectangle, both in target coordinates. Window contexts draw into a 32-bit
// surface; memory contexts (TMemoryDC) into an 8-bit picture.
class TDC {
  public:
    TDC(Surface& target, TPoint origin, TRect clip);
    virtual ~TDC() = default;
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    TPoint Origin() const { return origin; }
    // The clip rectangle in logical coordinates.
    TRect ClipBox() const { return clip.Offset(-origin.x, -origin.y); }
    void IntersectClip(const TRect& logical);
    // For drawing one part narrower: keep the clip, narrow it, put it back.
    TRect SaveClip() const { return clip; }
    void RestoreClip(const TRect& saved) { clip = saved; }

    void FillRect(const TRect& r, TColor c);
    void FillRect(const TRect& r, const TBrush& b) { FillRect(r, b.color); }
    void SetPixel(int x, int y, TColor c);
    TColor GetPixel(int x, int y) const;
    // A one-pixel frame just inside r.
    void FrameRect(const TRect& r, TColor c);
    // Lines in the pen colour; LineTo leaves out its end point, as the system does.
    void SetPenColor(TColor c) { penColor = c; }
    void MoveTo(int x, int y) { penPos = {x, y}; }
    void LineTo(int x, int y);

    // The display is true colour: selecting keeps the palette for memory
    // contexts, realising reports that no entry changed.
    TPalette* SelectPalette(TPalette& palette);
    virtual int RealizePalette() { return 0; }

    // 8-bit pictures through their own colour tables. Source y counts from the
    // picture's bottom row, as the system's DIB calls do (from the top for a
    // top-down picture). Both return the number of rows given, 0 on failure.
    int SetDIBitsToDevice(int xDest, int yDest, int w, int h, int xSrc, int ySrc, const TDib& dib);
    int StretchDIBits(int xDest, int yDest, int wDest, int hDest, int xSrc, int ySrc, int wSrc,
                      int hSrc, const TDib& dib);
    // From a memory context, nearest neighbour; source coordinates from the top.
    bool StretchBlt(int xDest, int yDest, int wDest, int hDest, const TMemoryDC& src, int xSrc,
                    int ySrc, int wSrc, int hSrc);
    bool BitBlt(int xDest, int yDest, int w, int h, const TMemoryDC& src, int xSrc, int ySrc) {
        return StretchBlt(xDest, yDest, w, h, src, xSrc, ySrc, w, h);
    }

    // Text: CP932 bytes drawn with the selected font (the default font until one is selected).
    void SelectFont(const TFont& f) { font = &f; }
    const TFont& GetFont() const;
    void SetTextColor(TColor c) { textColor = c; }
    void SetBkColor(TColor c) { bkColor = c; }
    void SetBkMode(int mode) { bkMode = mode; }
    void TextOut(int x, int y, std::string_view cp932);
    TSize GetTextExtent(std::string_view cp932) const;
    int GetAverageCharWidth() const;

  protected:
    // For memory contexts, which draw through the virtual target calls below.
    TDC(TPoint origin, TRect clip);

    // The target, in target coordinates; rectangles and points are already clipped.
    virtual void TargetFill(const TRect& r, TColor c);
    virtual void TargetPlot(int x, int y, TColor c);
    virtual TColor TargetRead(int x, int y) const;
    virtual TRect TargetBounds() const { return surface->Bounds(); }
    // Nearest-neighbour copy of `from` (top-down picture coordinates, may reach
    // outside the picture: those pixels are left alone) onto `to` (target
    // coordinates), through `table`.
    virtual void TargetCopy(const TRect& to, const TDib& src, const TRect& from,
                            const std::vector<TColor>& table);

    TRect ToTarget(const TRect& r) const { return r.Offset(origin).Intersect(clip); }
    void PlotLogical(int x, int y, TColor c);

    Surface* surface = nullptr;
    TPoint origin;
    TRect clip;
    TPalette* palette = nullptr;

  private:
    const TFont* font = nullptr;
    TColor textColor = TColor::Black();
    TColor bkColor = TColor::White();
    int bkMode = OPAQUE;
    TColor penColor = TColor::Black();
    TPoint penPos{};
};
