/*
 * Checks how a ZmBitMap finds its eight base colours and how pixels, lines, frames and fills are
 * drawn with them. Markers sets up a colour table in which base colour n is found at the index of
 * the digit n, so Rows shows a drawn shape as digits on a ground of dots. The drawing cases then
 * compare whole pictures, among them shapes that cross or miss the edges.
 */
#include "media/zm_bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/picture_rows.h"

namespace {

using namespace std::string_literals;

// A table where each base colour sits, slightly off, at index '0' + number,
// so drawn pixels read as the colour number; index 0 stays black.
ZmBitMap Markers(int w, int h) {
    ZmBitMap b(w, h);
    const TColor near[8] = {{2, 1, 0},     {0, 3, 190},   {200, 80, 80}, {240, 160, 190},
                            {60, 140, 60}, {0, 200, 210}, {210, 200, 0}, {250, 250, 250}};
    // The filler goes in first because it would overwrite the markers, and both must be in place
    // before InitBaseColors searches the table.
    for (int i = 1; i < 256; ++i) b.SetColor(i, TColor(128, 0, 255));
    for (int i = 0; i < 8; ++i) b.SetColor('0' + i, near[i]);
    b.InitBaseColors();
    Paint(b, std::vector<std::string>(size_t(h), std::string(size_t(w), '.')));
    return b;
}

TEST(ZmBitMap, BaseColorsAreTheNearestEntries) {
    ZmBitMap b = Markers(1, 1);
    EXPECT_EQ(b.baseColors[0], 0);  // exact black at 0 beats '0'
    // Starts at 1 because colour 0 has its match at index 0. Colour 3, for example, must be found
    // at 51, the code of '3'.
    for (int i = 1; i < 8; ++i) EXPECT_EQ(b.baseColors[i], '0' + i) << i;
}

TEST(ZmBitMap, DrawingIsClippedAndMapsUnknownColoursToIndexZero) {
    ZmBitMap b = Markers(5, 4);
    b.SetBaseColorPixel(0, 0, 2);
    b.SetBaseColorPixel(4, 3, 9);  // colour above 7: index 0
    b.SetBaseColorPixel(-1, 0, 3);
    b.SetBaseColorPixel(5, 0, 3);
    b.SetBaseColorPixel(0, 4, 3);
    // The s suffix keeps the trailing zero byte, which a plain literal would lose when turned into
    // a string.
    EXPECT_EQ(Rows(b), (std::vector<std::string>{"2....", ".....", ".....", "....\0"s}));
    EXPECT_TRUE(PaddingIntact(b));

    // The three methods share one signature, so a single table can run them all.
    const auto line = &ZmBitMap::DrawBaseColorLine;
    const auto frame = &ZmBitMap::DrawBaseColorFrame;
    const auto fill = &ZmBitMap::FillBaseColorRect;
    // clang-format off
    const struct {
        const char* name;
        void (ZmBitMap::*draw)(int, int, int, int, int);
        // Both corners belong to the shape: the fill from (3, 2) to (1, 1) covers columns 1 to 3
        // of rows 1 and 2.
        int x1, y1, x2, y2, colour;
        std::vector<std::string> expected;
    } cases[] = {
        {"both end points", line, 0, 0, 3, 1, 1, {"11...", "..11.", ".....", "....."}},
        {"steep line backwards", line, 1, 3, 0, 0, 5, {"5....", "5....", ".5...", ".5..."}},
        {"leaving the picture", line, 3, 1, 7, 1, 6, {".....", "...66", ".....", "....."}},
        {"line, unknown colour", line, 0, 0, 1, 0, -1, {"\0\0..."s, ".....", ".....", "....."}},
        {"frame", frame, 1, 0, 3, 2, 4, {".444.", ".4.4.", ".444.", "....."}},
        {"frame past the edges", frame, -1, 1, 5, 5, 7, {".....", "77777", ".....", "....."}},
        {"fill, corners reversed", fill, 3, 2, 1, 1, 3, {".....", ".333.", ".333.", "....."}},
        {"fill past the edges", fill, -2, 2, 9, 9, 6, {".....", ".....", "66666", "66666"}},
        {"fill wholly outside", fill, 5, 0, 8, 3, 6, std::vector<std::string>(4, ".....")},
        {"fill, unknown colour", fill, 0, 3, 0, 3, 8, {".....", ".....", ".....", "\0...."s}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZmBitMap m = Markers(5, 4);
        (m.*c.draw)(c.x1, c.y1, c.x2, c.y2, c.colour);
        EXPECT_EQ(Rows(m), c.expected);
        EXPECT_TRUE(PaddingIntact(m));
    }
}

}  // namespace
