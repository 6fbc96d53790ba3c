#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One glyph as a one-bit mask the size of its cell (advance x cell height).
struct GlyphMask {
    int width = 0;
    int height = 0;
    bool missing = false;      // the font has no glyph: the mask is a box
    std::vector<uint8_t> ink;  // width * height, 1 = drawn
};

// A font file at one em size and weight, drawn into cells of one height (the em
// or more), rendered without antialiasing so that text is the same pixels on
// every run.
class GlyphFace {
  public:
    // Shared faces, opened on first use. Throws when the file cannot be opened.
    static GlyphFace& Get(const std::string& file, int em, int cellHeight, bool bold);
    ~GlyphFace();

    int CellHeight() const { return cellHeight; }
    // The advance of a character in a proportional layout.
    int Advance(char32_t c);
    // The glyph drawn into a cell of the given width.
    const GlyphMask& Glyph(char32_t c, int cellWidth);

  private:
    GlyphFace(const std::string& file, int em, int cellHeight, bool bold);
    struct Font;
    std::unique_ptr<Font> font;
    std::string file;
    int cellHeight;
    int boldOverhang = 0;  // pixels emboldening adds to the right
    int lineTop = 0;       // where a rendered line's top goes in the cell
    std::map<std::pair<char32_t, int>, GlyphMask> glyphs;
    std::map<char32_t, int> advances;
};
