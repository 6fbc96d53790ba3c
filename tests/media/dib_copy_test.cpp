/*
 * Checks 8-bit picture copies against rows of text in which each character is one pixel's index.
 * DibCopyRect runs through a table of positions, sizes and keys, and each entry is tried with all
 * four pairings of top-down and bottom-up storage against the same expected rows. DibCopyRowsKeyed
 * then gets bare byte rows, for widths the small pictures never reach.
 */
#include "media/dib_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/dib.h"
#include "support/picture_rows.h"

namespace {

const std::vector<std::string> kSprite = {"azcg", "dezh"};
// One pixel wider than the sprite; as 5 is no multiple of 4, each row also has padding bytes that
// a copy could overrun.
const std::vector<std::string> kPaper(4, ".....");

struct CopyCase {
    const char* name;
    // x and y place the source's top left corner and may be negative; a w or h of 0 takes the full
    // source size. The key matters only when keyed is nonzero.
    int keyed, x, y, w, h, key;
    std::vector<std::string> expected;
};

TEST(DibCopyRect, ClippingKeyAndOrientation) {
    // clang-format off
    const CopyCase cases[] = {
        {.name = "inside", .keyed = 0, .x = 1, .y = 1, .w = 0, .h = 0, .key = 0,
         .expected = {".....", ".azcg", ".dezh", "....."}},
        {.name = "x = -3 from source column 3", .keyed = 0, .x = -3, .y = 0, .w = 0, .h = 0, .key = 0,
         .expected = {"g....", "h....", ".....", "....."}},
        {.name = "negative y", .keyed = 0, .x = 0, .y = -1, .w = 0, .h = 0, .key = 0,
         .expected = {"dezh.", ".....", ".....", "....."}},
        {.name = "past the right and bottom edges", .keyed = 0, .x = 3, .y = 3, .w = 0, .h = 0, .key = 0,
         .expected = {".....", ".....", ".....", "...az"}},
        {.name = "y past the bottom", .keyed = 0, .x = 0, .y = 4, .w = 0, .h = 0, .key = 0,
         .expected = kPaper},
        {.name = "x + w <= 0", .keyed = 0, .x = -4, .y = 0, .w = 0, .h = 0, .key = 0,
         .expected = kPaper},
        {.name = "x past the right", .keyed = 0, .x = 5, .y = 0, .w = 0, .h = 0, .key = 0,
         .expected = kPaper},
        {.name = "narrower copy", .keyed = 0, .x = 0, .y = 0, .w = 2, .h = 0, .key = 0,
         .expected = {"az...", "de...", ".....", "....."}},
        {.name = "smaller h: the bottom rows", .keyed = 0, .x = 0, .y = 0, .w = 0, .h = 1, .key = 0,
         .expected = {"dezh.", ".....", ".....", "....."}},
        {.name = "sizes beyond the source", .keyed = 0, .x = 0, .y = 1, .w = 9, .h = 9, .key = 0,
         .expected = {".....", "azcg.", "dezh.", "....."}},
        {.name = "keyed 0x7A", .keyed = 1, .x = 0, .y = 0, .w = 0, .h = 0, .key = 0x7A,
         .expected = {"a.cg.", "de.h.", ".....", "....."}},
        {.name = "key 0x17A counts as 0x7A", .keyed = 1, .x = 0, .y = 0, .w = 0, .h = 0, .key = 0x17A,
         .expected = {"a.cg.", "de.h.", ".....", "....."}},
        {.name = "keyed and clipped", .keyed = 1, .x = -1, .y = 3, .w = 0, .h = 0, .key = 'z',
         .expected = {".....", ".....", ".....", ".cg.."}},
        {.name = "unkeyed copies the key too", .keyed = 0, .x = 0, .y = 0, .w = 0, .h = 0, .key = 0x7A,
         .expected = {"azcg.", "dezh.", ".....", "....."}},
    };
    // clang-format on
    for (const CopyCase& c : cases)
        for (bool dstTopDown : {false, true})
            for (bool srcTopDown : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (dstTopDown ? ", top-down" : ", bottom-up") +
                             " destination" + (srcTopDown ? ", top-down source" : ""));
                TDib dst = Picture(kPaper, dstTopDown);
                // Clipping at x = -1, y = 3 with key 'z' leaves only the row "azcg": 'a' falls off
                // the left, 'z' is skipped at column 0, and "cg" lands in columns 1 and 2.
                DibCopyRect(dst, c.keyed, c.x, c.y, Picture(kSprite, srcTopDown), c.w, c.h, c.key);
                EXPECT_EQ(Rows(dst), c.expected);
                EXPECT_TRUE(PaddingIntact(dst));
            }
}

// Rows wider than the blocks the copy takes at once: every width keeps the destination exactly
// where the source has the key, to the last pixel.
TEST(DibCopyRowsKeyed, WideRows) {
    // Widths around 16, then 33 = 2 * 16 + 1 and 47 = 2 * 16 + 15.
    for (int width : {15, 16, 17, 33, 47}) {
        std::vector<uint8_t> src(width), dst(width), expected(width);
        for (int i = 0; i < width; ++i) {
            // i stays below 47, so only every third pixel equals the key 0x7A (122). The
            // destination holds 200 to 246, which no source byte matches.
            src[i] = i % 3 == 0 ? 0x7A : uint8_t(i);
            dst[i] = expected[i] = uint8_t(200 + i);
            if (src[i] != 0x7A) expected[i] = src[i];
        }
        DibCopyRowsKeyed(dst.data(), 0, src.data(), 0, width, 1, 0x7A);
        EXPECT_EQ(dst, expected) << width;
    }
}

}  // namespace
