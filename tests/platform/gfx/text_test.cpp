/*
 * Checks how a TDC measures and draws text with a selected TFont. Widths are tested exactly for
 * fixed-pitch faces and only by comparison for the proportional one. Drawing is tested by single
 * pixels for the missing glyph and against a golden image for a mixed sample.
 */
#include <gtest/gtest.h>

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "support/golden.h"

namespace {

// At height 16 a one-byte character takes 8 pixels and a two-byte one 16. The last case has 15 of
// the first and 2 of the second: 120 + 32 = 152.
TEST(Text, FixedPitchCellsAreHalfAndFullHeight) {
    Surface s(4, 4);
    TDC dc(s, {0, 0}, s.Bounds());
    TFont gothic("ＭＳ ゴシック", 16, 400, true);
    TFont fixedSys("FixedSys", 16);
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {"ABC", 24},
        {"決定", 32},
        {"ｷｬﾝｾﾙ", 40},             // half-width katakana are one byte, half a cell
        {"第12軍団 兵 300", 120},  // 10 one-byte and 5 two-byte characters
        {"Orvanti ～Zemlora～", 152},
    };
    for (const TFont* f : {&gothic, &fixedSys}) {
        dc.SelectFont(*f);
        for (const Case& c : cases)
            EXPECT_EQ(dc.GetTextExtent(c.text), (TSize{c.width, 16})) << c.text;
        EXPECT_EQ(dc.GetAverageCharWidth(), 8);
    }
}

TEST(Text, ProportionalFaceMeasuresEachGlyph) {
    Surface s(4, 4);
    TDC dc(s, {0, 0}, s.Bounds());
    TFont p("ＭＳ Ｐゴシック", 16);
    dc.SelectFont(p);
    EXPECT_LT(dc.GetTextExtent("iiii").cx, dc.GetTextExtent("WWWW").cx);
    EXPECT_GT(dc.GetAverageCharWidth(), 0);
}

// A character the font lacks (CP932's user-defined area) shows as a box, not a gap.
TEST(Text, MissingGlyphIsABox) {
    Surface s(16, 16, TColor::White());
    TDC dc(s, {0, 0}, s.Bounds());
    TFont f("ＭＳ ゴシック", 16, 400, true);
    dc.SelectFont(f);
    dc.SetBkMode(TRANSPARENT);
    // The two bytes form one full-width character, so the box fills a 16 x 16 cell: corners and
    // top edge are black, the middle stays white.
    dc.TextOut(0, 0, "\xF0\x40");
    for (TPoint p : {TPoint{0, 0}, TPoint{15, 0}, TPoint{0, 15}, TPoint{15, 15}, TPoint{7, 0}})
        EXPECT_EQ(TColor::FromPixel(s.At(p.x, p.y)), TColor::Black()) << p.x << "," << p.y;
    EXPECT_EQ(TColor::FromPixel(s.At(7, 7)), TColor::White());
}

// A small sample: mixed widths at 16, opaque and transparent, clipped at the right.
TEST(Text, SampleMatchesGolden) {
    Surface s(200, 40, TColor(0, 0, 128));
    // The clip ends ten pixels before the surface does. The second line would run from 2 to 226,
    // so it is cut at 190 and the last columns keep the background.
    TDC dc(s, {0, 0}, {0, 0, 190, 40});
    TFont f("ＭＳ ゴシック", 16, 400, true);
    dc.SelectFont(f);
    dc.SetTextColor(TColor::White());
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(2, 2, "第12軍団 ｷｬﾝｾﾙ 決定");
    dc.SetTextColor(TColor::Black());
    dc.SetBkColor(TColor(208, 208, 0));
    dc.SetBkMode(OPAQUE);
    dc.TextOut(2, 22, "兵 300人 ～ 討死 ABCDEFGHIJK");
    ExpectMatchesGolden(s, "platform/gfx/golden/text_sample");
}

}  // namespace
