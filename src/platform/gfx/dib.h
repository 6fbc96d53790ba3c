#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/color.h"

// An 8-bit device-independent bitmap: one colour-table index per pixel, rows
// padded to 4 bytes and stored bottom-up (a negative height stores them
// top-down), with a colour table of up to 256 RGB entries.
class TDib {
  public:
    TDib() = default;
    // A blank picture (all index 0) with `colors` black table entries.
    TDib(int width, int height, int colors = 256);

    int Width() const { return width; }
    // The header's height: negative for a top-down picture.
    int Height() const { return height; }
    int Rows() const { return height < 0 ? -height : height; }
    bool TopDown() const { return height < 0; }
    int Stride() const { return stride; }
    bool IsEmpty() const { return width <= 0 || height == 0; }

    // Rows in storage order (0 = first stored row).
    uint8_t* StoredRow(int i) { return bits.data() + size_t(i) * stride; }
    const uint8_t* StoredRow(int i) const { return bits.data() + size_t(i) * stride; }
    // Rows in picture order (0 = top).
    uint8_t* Row(int y) { return StoredRow(TopDown() ? y : Rows() - 1 - y); }
    const uint8_t* Row(int y) const { return StoredRow(TopDown() ? y : Rows() - 1 - y); }
    uint8_t* Bits() { return bits.data(); }
    const uint8_t* Bits() const { return bits.data(); }

    int NumColors() const { return int(colors.size()); }
    TColor GetColor(int i) const { return colors[size_t(i)]; }
    void SetColor(int i, TColor c) { colors[size_t(i)] = c; }
    const std::vector<TColor>& Colors() const { return colors; }

  private:
    friend class TBmpReader;
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<uint8_t> bits;
    std::vector<TColor> colors;
};

// Reading .BMP files: only uncompressed 8-bit pictures, bottom-up or
// top-down, become a TDib, always with 256 colours (a shorter table is padded
// with black). Other depths are NotEightBit; compressed, truncated or
// inconsistent files are Unreadable.
enum class BmpStatus { Ok, Unreadable, NotEightBit };
// `path` is a game path (".\GF\CmnBg.bmp"), looked up as the file layer does.
BmpStatus LoadBmpFile(const std::string& path, TDib& out);
BmpStatus ParseBmp(const std::vector<uint8_t>& file, TDib& out);
// The file image of a picture (for fixtures and the sample-data tool).
std::vector<uint8_t> EncodeBmp(const TDib& dib);
