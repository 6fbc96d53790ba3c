/*
 * Checks how ZmBitMap picks palette entries for its eight base colours and draws with them.
 * Markers builds a picture whose palette makes each drawn pixel readable as a digit, so the tests
 * can compare whole pictures as text. Pixels, lines, frames and fills are tried inside, across and
 * beyond the edges.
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
    // Violet filler lies further from the base colours than the entries set next, so it is not
    // chosen. It must come first, as it also covers '0' to '7'.
    for (int i = 1; i < 256; ++i) b.SetColor(i, TColor(128, 0, 255));
    for (int i = 0; i < 8; ++i) b.SetColor('0' + i, near[i]);
    // Looks up the nearest entries in the table as it stands, so the colours have to be set before
    // this call.
    b.InitBaseColors();
    Paint(b, std::vector<std::string>(size_t(h), std::string(size_t(w), '.')));
    return b;
}

TEST(ZmBitMap, BaseColorsAreTheNearestEntries) {
    ZmBitMap b = Markers(1, 1);
    EXPECT_EQ(b.baseColors[0], 0);  // exact black at 0 beats '0'
    for (int i = 1; i < 8; ++i) EXPECT_EQ(b.baseColors[i], '0' + i) << i;
}

TEST(ZmBitMap, DrawingIsClippedAndMapsUnknownColoursToIndexZero) {
    ZmBitMap b = Markers(5, 4);
    b.SetBaseColorPixel(0, 0, 2);
    b.SetBaseColorPixel(4, 3, 9);  // colour above 7: index 0
    b.SetBaseColorPixel(-1, 0, 3);
    b.SetBaseColorPixel(5, 0, 3);
    b.SetBaseColorPixel(0, 4, 3);
    // Index 0 reads as a NUL character. The s suffix keeps it in the string; a plain literal would
    // end there and give four pixels instead of five.
    EXPECT_EQ(Rows(b), (std::vector<std::string>{"2....", ".....", ".....", "....\0"s}));
    EXPECT_TRUE(PaddingIntact(b));

    const auto line = &ZmBitMap::DrawBaseColorLine;
    const auto frame = &ZmBitMap::DrawBaseColorFrame;
    const auto fill = &ZmBitMap::FillBaseColorRect;
    // clang-format off
    const struct {
        const char* name;
        void (ZmBitMap::*draw)(int, int, int, int, int);
        // Both corners are included and may come in either order. Parts outside are dropped, not
        // pulled to the border: the frame from (-1, 1) to (5, 5) shows only its top edge in a 5 by
        // 4 picture, since its sides and bottom lie outside.
        int x1, y1, x2, y2, colour;
        std::vector<std::string> expected;
    } cases[] = {
        {.name = "both end points", .draw = line, .x1 = 0, .y1 = 0, .x2 = 3, .y2 = 1,
         .colour = 1, .expected = {"11...", "..11.", ".....", "....."}},
        {.name = "steep line backwards", .draw = line, .x1 = 1, .y1 = 3, .x2 = 0, .y2 = 0,
         .colour = 5, .expected = {"5....", "5....", ".5...", ".5..."}},
        {.name = "leaving the picture", .draw = line, .x1 = 3, .y1 = 1, .x2 = 7, .y2 = 1,
         .colour = 6, .expected = {".....", "...66", ".....", "....."}},
        {.name = "line, unknown colour", .draw = line, .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0,
         .colour = -1, .expected = {"\0\0..."s, ".....", ".....", "....."}},
        {.name = "frame", .draw = frame, .x1 = 1, .y1 = 0, .x2 = 3, .y2 = 2,
         .colour = 4, .expected = {".444.", ".4.4.", ".444.", "....."}},
        {.name = "frame past the edges", .draw = frame, .x1 = -1, .y1 = 1, .x2 = 5, .y2 = 5,
         .colour = 7, .expected = {".....", "77777", ".....", "....."}},
        {.name = "fill, corners reversed", .draw = fill, .x1 = 3, .y1 = 2, .x2 = 1, .y2 = 1,
         .colour = 3, .expected = {".....", ".333.", ".333.", "....."}},
        {.name = "fill past the edges", .draw = fill, .x1 = -2, .y1 = 2, .x2 = 9, .y2 = 9,
         .colour = 6, .expected = {".....", ".....", "66666", "66666"}},
        {.name = "fill wholly outside", .draw = fill, .x1 = 5, .y1 = 0, .x2 = 8, .y2 = 3,
         .colour = 6, .expected = std::vector<std::string>(4, ".....")},
        {.name = "fill, unknown colour", .draw = fill, .x1 = 0, .y1 = 3, .x2 = 0, .y2 = 3,
         .colour = 8, .expected = {".....", ".....", ".....", "\0...."s}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh picture for each case, so that earlier drawing cannot show up in the expected
        // rows.
        ZmBitMap m = Markers(5, 4);
        (m.*c.draw)(c.x1, c.y1, c.x2, c.y2, c.colour);
        EXPECT_EQ(Rows(m), c.expected);
        EXPECT_TRUE(PaddingIntact(m));
    }
}

}  // namespace
