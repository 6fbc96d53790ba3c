#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/gfx/color.h"

// A 32-bit picture: the desktop and every top-level window's back buffer.
class Surface {
  public:
    Surface() = default;
    Surface(int w, int h, TColor fill = TColor::Black());

    int Width() const { return width; }
    int Height() const { return height; }
    TRect Bounds() const { return {0, 0, width, height}; }
    uint32_t* Row(int y) { return pixels.data() + size_t(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + size_t(y) * width; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    void Resize(int w, int h, TColor fill = TColor::Black());
    void Fill(const TRect& r, TColor c);
    // Copies src's area `from` with its top-left at `to`, clipped to both pictures.
    void Blit(const Surface& src, const TRect& from, TPoint to);

    // Writes the picture as a PNG file; false when the file cannot be written.
    bool SavePng(const std::string& path) const;
    // Reads an 8-bit RGB or RGBA PNG; false (picture unchanged) when it cannot.
    bool LoadPng(const std::string& path);

  private:
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};
