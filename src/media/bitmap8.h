#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/gfx/dib.h"

class TDC;
class TPalette;
struct TRect;

// A picture file or resource that is missing or not an 8-bit picture.
struct BitmapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An 8-bit picture in memory, always with 256 colour-table entries. Members
// take top-down coordinates. Loaded pictures are kept bottom-up whatever the
// file's row order, so source rows count from the bottom as the drawing
// calls expect.
class BitMap8 : public TDib {
  public:
    // A blank picture (all index 0, all entries black).
    BitMap8(int width, int height);
    // A .BMP file (a game path) or bitmap resource; anything but a readable
    // 8-bit picture throws BitmapError.
    explicit BitMap8(const std::string& fileName);
    explicit BitMap8(int resourceId);

    int KeyColor() const { return keyColor; }
    // The index BlitKeyed skips; -1 = none.
    void SetKeyColor(int index) { keyColor = index; }

    // The whole picture with its top-left corner at (0, 0).
    void Draw(TDC& dc) const;
    // The part under `rect`, in place: repaints an invalid rectangle. A failed
    // draw shows a box with the rectangle and source position.
    void DrawRect(TDC& dc, const TRect& rect) const;
    // Inclusive corners, each pair in either order.
    void DrawStretched(TDC& dc, int sx1, int sy1, int sx2, int sy2, int dx1, int dy1, int dx2,
                       int dy2) const;

    // The w x h rectangle at (sx, sy) of `source` to (dx, dy); w or h 0 take
    // the source's width or height. Clipped to both pictures. BlitKeyed adds
    // colourOffset to each index (modulo 256) and skips results equal to the
    // key colour.
    void Blit(int dx, int dy, const TDib& source, int sx, int sy, int w, int h);
    void BlitKeyed(int dx, int dy, const TDib& source, int sx, int sy, int w, int h,
                   int colourOffset);

    // Colour-table entries firstIndex.. from the palette's entries firstEntry..,
    // resp. from another picture's entries sourceFirst..; cut at the last entry.
    static void CopyPalette(BitMap8& bitmap, int firstIndex, const TPalette& palette,
                            int firstEntry, int count);
    void CopyDibColors(int firstIndex, const TDib& source, int sourceFirst, int count);
    // The nearest colour-table index (squared distance; the lowest among equals).
    uint8_t NearestColor(uint8_t red, uint8_t green, uint8_t blue) const;

  private:
    void Adopt(const TDib& loaded);

    int keyColor = -1;
};
