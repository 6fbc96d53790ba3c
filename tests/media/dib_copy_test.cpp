#include "media/dib_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/dib.h"
#include "support/picture_rows.h"

namespace {

const std::vector<std::string> kSprite = {"azcg", "dezh"};
const std::vector<std::string> kPaper(4, ".....");

struct CopyCase {
    const char* name;
    int keyed, x, y, w, h, key;
    std::vector<std::string> expected;
};

TEST(DibCopyRect, ClippingKeyAndOrientation) {
    // clang-format off
    const CopyCase cases[] = {
        {"inside", 0, 1, 1, 0, 0, 0, {".....", ".azcg", ".dezh", "....."}},
        {"x = -3 from source column 3", 0, -3, 0, 0, 0, 0, {"g....", "h....", ".....", "....."}},
        {"negative y", 0, 0, -1, 0, 0, 0, {"dezh.", ".....", ".....", "....."}},
        {"past the right and bottom edges", 0, 3, 3, 0, 0, 0, {".....", ".....", ".....", "...az"}},
        {"y past the bottom", 0, 0, 4, 0, 0, 0, kPaper},
        {"x + w <= 0", 0, -4, 0, 0, 0, 0, kPaper},
        {"x past the right", 0, 5, 0, 0, 0, 0, kPaper},
        {"narrower copy", 0, 0, 0, 2, 0, 0, {"az...", "de...", ".....", "....."}},
        {"smaller h: the bottom rows", 0, 0, 0, 0, 1, 0, {"dezh.", ".....", ".....", "....."}},
        {"sizes beyond the source", 0, 0, 1, 9, 9, 0, {".....", "azcg.", "dezh.", "....."}},
        {"keyed 0x7A", 1, 0, 0, 0, 0, 0x7A, {"a.cg.", "de.h.", ".....", "....."}},
        {"key 0x17A counts as 0x7A", 1, 0, 0, 0, 0, 0x17A, {"a.cg.", "de.h.", ".....", "....."}},
        {"keyed and clipped", 1, -1, 3, 0, 0, 'z', {".....", ".....", ".....", ".cg.."}},
        {"unkeyed copies the key too", 0, 0, 0, 0, 0, 0x7A, {"azcg.", "dezh.", ".....", "....."}},
    };
    // clang-format on
    for (const CopyCase& c : cases)
        for (bool dstTopDown : {false, true})
            for (bool srcTopDown : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (dstTopDown ? ", top-down" : ", bottom-up") +
                             " destination" + (srcTopDown ? ", top-down source" : ""));
                TDib dst = Picture(kPaper, dstTopDown);
                DibCopyRect(dst, c.keyed, c.x, c.y, Picture(kSprite, srcTopDown), c.w, c.h, c.key);
                EXPECT_EQ(Rows(dst), c.expected);
                EXPECT_TRUE(PaddingIntact(dst));
            }
}

// Rows wider than the blocks the copy takes at once: every width keeps the destination exactly
// where the source has the key, to the last pixel.
TEST(DibCopyRowsKeyed, WideRows) {
    for (int width : {15, 16, 17, 33, 47}) {
        std::vector<uint8_t> src(width), dst(width), expected(width);
        for (int i = 0; i < width; ++i) {
            src[i] = i % 3 == 0 ? 0x7A : uint8_t(i);
            dst[i] = expected[i] = uint8_t(200 + i);
            if (src[i] != 0x7A) expected[i] = src[i];
        }
        DibCopyRowsKeyed(dst.data(), 0, src.data(), 0, width, 1, 0x7A);
        EXPECT_EQ(dst, expected) << width;
    }
}

}  // namespace
