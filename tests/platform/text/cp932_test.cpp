#include "platform/text/cp932.h"

#include <gtest/gtest.h>

// The game's text is CP932, not strict Shift_JIS: the wave dash of the title
// and the full-width minus decode to their CP932 code points.
TEST(Cp932, DecodesAsCp932) {
    struct Case {
        const char* bytes;
        std::u32string expected;
    } cases[] = {
        {.bytes = "～", .expected = U"\uFF5E"},     {.bytes = "\x81\x7C", .expected = U"\uFF0D"},
        {.bytes = "ｱ", .expected = U"\uFF71"},      {.bytes = "\\", .expected = U"\\"},
        {.bytes = "A\x81", .expected = U"A\uFFFD"},  // a lead byte without its trail byte
    };
    for (const Case& c : cases) EXPECT_EQ(Cp932ToUtf32(c.bytes), c.expected) << c.bytes;
    EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8("Orvanti ～Zemlora～")), "Orvanti ～Zemlora～");
}
