/*
 * Holds the name and numeral formatting helpers to exact output, since their CP932 text is handed
 * on byte for byte. Most tests walk a table of inputs and whole expected strings, so a stray blank
 * or half a character fails as surely as a wrong digit. The readable literals match only while
 * they reach the compiler as CP932. The last test therefore writes its expected values as hex
 * escapes, which stay the same whatever encoding the file is saved in.
 */
#include "data/name_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Literals in this file are CP932 bytes, like the game's texts.
struct NameCase {
    const char* name;
    std::string in;
    std::string out;
    // What FormatBusyoName returns; in the table false goes together with a text that comes back
    // unchanged.
    bool result;
};

// A family name of two kanji and a full-width blank takes 6 bytes; two ASCII blanks in front bring
// it to 8, the size of the long names checked at the end. The long-name codes are replaced instead
// of padded. The length limits are tested from both sides: 4 bytes are refused, 261 are accepted
// and grow to 263, 262 are refused.
TEST(NameText, FormatBusyoName) {
    const std::vector<NameCase> cases = {
        {.name = "exactly the family name", .in = "山田　", .out = "  山田　", .result = true},
        {.name = "family and given name",
         .in = "山田　太郎　",
         .out = "  山田　太郎　",
         .result = true},
        {.name = "first long-name code",
         .in = std::string(kLongFamilyCode[0]) + "一郎",
         .out = std::string(kLongFamilyName[0]) + "一郎",
         .result = true},
        {.name = "second long-name code",
         .in = kLongFamilyCode[1],
         .out = kLongFamilyName[1],
         .result = true},
        {.name = "too short", .in = "山田", .out = "山田", .result = false},
        {.name = "too long",
         .in = std::string(262, 'a'),
         .out = std::string(262, 'a'),
         .result = false},
        {.name = "longest accepted",
         .in = std::string(261, 'a'),
         .out = "  " + std::string(261, 'a'),
         .result = true},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // FormatBusyoName edits its argument in place, so it works on a copy of the constant case.
        std::string t = c.in;
        EXPECT_EQ(FormatBusyoName(t), c.result);
        EXPECT_EQ(t, c.out);
    }
    // The lookup recognises the short code, not the full name that replaces it.
    EXPECT_TRUE(IsLongFamilyName(kLongFamilyCode[1]));
    EXPECT_FALSE(IsLongFamilyName("山田　"));
    EXPECT_EQ(std::string(kLongFamilyName[0]).size(), 8u);
    EXPECT_EQ(std::string(kLongFamilyName[1]).size(), 8u);
}

TEST(NameText, Numerals) {
    // The samples sit where the spelling changes: 1 is 元, the word for the first year of an era,
    // 11 to 19 are 十 and a digit, and from 20 on the two digits simply stand side by side, so 20
    // is 二〇 and not 二十.
    const std::vector<std::pair<int, std::string>> era = {
        {1, " 元 "},  {2, " 二"},   {9, " 九"},   {10, " 十 "}, {11, "十一"},
        {15, "十五"}, {19, "十九"}, {20, "二〇"}, {21, "二一"}, {99, "九九"}};
    for (const auto& [n, text] : era) EXPECT_EQ(ToKanjiNumeral(n), text) << n;

    // The second argument is a width in characters, not bytes. Missing places are filled on the
    // left with full-width blanks, surplus leading digits are dropped, and 0 takes as many digits
    // as the number has, with one 〇 for zero itself.
    EXPECT_EQ(ToKanjiDigits(123, 5), "　　一二三");
    EXPECT_EQ(ToKanjiDigits(123, 2), "二三");
    EXPECT_EQ(ToKanjiDigits(0, 0), "〇");
    EXPECT_EQ(ToKanjiDigits(4056, 0), "四〇五六");
    EXPECT_EQ(ToKanjiDigits(7, 99), "　　　　　　　　　七");  // width clamped to 10
    EXPECT_EQ(ToFullWidthDigits("1570"), "１５７０");
    // Exact bytes of one full-width digit and one kanji digit.
    EXPECT_EQ(ToFullWidthDigits("0"), "\x82\x4F");
    EXPECT_EQ(ToKanjiDigits(1, 0), "\x88\xEA");
}

TEST(NameText, SwapAndCut) {
    // Arrays, because the bytes are swapped in place and string literals may not be written to.
    char a[] = "abcd", b[] = "wxyz";
    SwapBytes(a + 1, b + 1, 2);
    EXPECT_STREQ(a, "axyd");
    EXPECT_STREQ(b, "wbcz");

    const std::string mixed = "ab漢字c";  // 2 + 2 + 2 + 1 bytes
    // Bytes 2 and 3 are the two halves of 漢, so a limit of 3 falls back to 2; in the same way 5
    // falls back to 4.
    EXPECT_EQ(CutToBytes(mixed, 3), "ab");
    EXPECT_EQ(CutToBytes(mixed, 4), "ab漢");
    EXPECT_EQ(CutToBytes(mixed, 5), "ab漢");
    EXPECT_EQ(CutToBytes(mixed, 100), mixed);
    EXPECT_EQ(CutToBytes("\x88", 5), "\x88");  // a lone lead byte at the end counts as one
}

// The exact bytes the screens receive: the long family names, the 0x5C trail
// byte of 十 and the full-width blank.
TEST(NameText, ExactCp932Bytes) {
    // Takes its text by value so that literals can be passed and the edited copy returned; the
    // success flag is dropped, as the bytes tell enough.
    auto formatted = [](std::string t) {
        FormatBusyoName(t);
        return t;
    };
    // Besides the encodings, the table fixes what happens out of range: year -5 reads as a blank
    // and 〇, year 150 reads like 99, and a width of -3 acts like 0, so 40 gives its two digits
    // without padding.
    const struct {
        const char* name;
        std::string produced;
        std::string bytes;
    } cases[] = {
        {.name = "first long name",
         .produced = formatted(std::string(kLongFamilyCode[0]) + "X"),
         .bytes = "\x91\xE5\x89\xCD\x93\xE0\x8C\xB4X"},
        {.name = "second long name",
         .produced = formatted(kLongFamilyCode[1]),
         .bytes = "\x8D\x82\x90\xE7\x95\xE4\x96\xEC"},
        {.name = "padded family name",
         .produced = formatted("\x8E\x52\x93\x63\x81\x40"),
         .bytes = "\x20\x20\x8E\x52\x93\x63\x81\x40"},
        {.name = "era year 1", .produced = ToKanjiNumeral(1), .bytes = "\x20\x8C\xB3\x20"},
        {.name = "era year 2", .produced = ToKanjiNumeral(2), .bytes = "\x20\x93\xF1"},
        {.name = "era year 10", .produced = ToKanjiNumeral(10), .bytes = "\x20\x8F\x5C\x20"},
        {.name = "era year 15", .produced = ToKanjiNumeral(15), .bytes = "\x8F\x5C\x8C\xDC"},
        {.name = "era year 20", .produced = ToKanjiNumeral(20), .bytes = "\x93\xF1\x81\x5A"},
        {.name = "era year 99", .produced = ToKanjiNumeral(99), .bytes = "\x8B\xE3\x8B\xE3"},
        {.name = "era year below the range",
         .produced = ToKanjiNumeral(-5),
         .bytes = "\x20\x81\x5A"},
        {.name = "era year above the range",
         .produced = ToKanjiNumeral(150),
         .bytes = "\x8B\xE3\x8B\xE3"},
        {.name = "kanji digits, right-aligned",
         .produced = ToKanjiDigits(123, 5),
         .bytes = "\x81\x40\x81\x40\x88\xEA\x93\xF1\x8E\x4F"},
        {.name = "kanji digits, last two",
         .produced = ToKanjiDigits(123, 2),
         .bytes = "\x93\xF1\x8E\x4F"},
        {.name = "kanji digits, negative width",
         .produced = ToKanjiDigits(40, -3),
         .bytes = "\x8E\x6C\x81\x5A"},
        {.name = "full-width digits",
         .produced = ToFullWidthDigits("059"),
         .bytes = "\x82\x4F\x82\x54\x82\x58"},
        // 十's trail byte is 0x5C, which must not count as a character of its own.
        {.name = "cut after a one-byte character",
         .produced = std::string(CutToBytes("A\x8F\x5C\x8C\xDC", 2)),
         .bytes = "A"},
        {.name = "cut inside the second character",
         .produced = std::string(CutToBytes("A\x8F\x5C\x8C\xDC", 4)),
         .bytes = "A\x8F\x5C"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.produced, c.bytes) << c.name;
}

}  // namespace
