#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_files.h"
#include "platform/gfx/glyph_raster.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_fixture.h"
#include "support/golden.h"

namespace {

// The ink of what was drawn into s in colour c.
TRect InkBox(const Surface& s, TColor c) {
    TRect box{s.Width(), s.Height(), -1, -1};
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (TColor::FromPixel(s.At(x, y)) == c) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

class GameFontsTest : public UiTest {};

// Every fixed-pitch font the game draws with: the dialogs' FixedSys, the screens'
// three Gothic sizes, the ending's bold and vertical ones, the button faces' label
// sizes; and an odd height, whose half cell is rounded down. A full-width character
// is exactly two half cells wide, so a row of n bytes is n half cells, and its glyph
// fills those two cells without being cut at any edge.
TEST_F(GameFontsTest, FullWidthIsTwoHalfCellsInEveryFixedFont) {
    const TDialogItemRes noItems[1] = {};
    const TDialogRes rowDialog{164, 76, "", "FixedSys", 8, true, std::span(noItems, 0)};
    TDialog dialog(nullptr, rowDialog);
    std::vector<std::unique_ptr<TFont>> fonts;
    for (int h : {12, 16, 20})
        fonts.push_back(std::make_unique<TFont>("ＭＳ ゴシック", h, 400, true));
    for (int h : {16, 20, 24})
        fonts.push_back(std::make_unique<TFont>("ＭＳ ゴシック", h, 700, true));
    for (int w : {600, 700})
        fonts.push_back(std::make_unique<TFont>("@ＭＳ ゴシック", 18, w, true));
    for (int h : {12, 16, 20, 24})
        fonts.push_back(std::make_unique<TFont>("@ＭＳ ゴシック", h, 700, true));
    fonts.push_back(std::make_unique<TFont>("ＭＳ ゴシック", 11, 400, true));
    std::vector<const TFont*> all{&dialog.GetDialogFont()};
    for (const auto& f : fonts) all.push_back(f.get());
    for (const TFont* f : all) {
        SCOPED_TRACE(f->FaceName() + " " + std::to_string(f->Height()) + " " +
                     std::to_string(f->Weight()));
        Surface s(64, 64, TColor::White());
        TDC dc(s, {0, 0}, s.Bounds());
        dc.SelectFont(*f);
        const int half = dc.GetAverageCharWidth();
        EXPECT_EQ(half, f->Height() / 2);
        EXPECT_EQ(dc.GetTextExtent("A").cx, half);
        EXPECT_EQ(dc.GetTextExtent("国").cx, 2 * half);
        const std::string row = "大河内原家 実重    74万6千石 戦国大名";
        EXPECT_EQ(dc.GetTextExtent(row).cx, int(row.size()) * half);
        // The glyphs fill their cells and are centred in them: a cut side shows as
        // a margin of 0 against a wider one opposite. A vertical face's glyphs are
        // those of its horizontal twin.
        const TFont across(f->Vertical() ? f->FaceName().substr(1) : f->FaceName(), f->Height(),
                           f->Weight(), true);
        dc.SelectFont(across);
        dc.SetBkMode(TRANSPARENT);
        for (const char* c : {"国", "A"}) {
            SCOPED_TRACE(c);
            s.Fill(s.Bounds(), TColor::White());
            dc.TextOut(0, 0, c);
            const TRect ink = InkBox(s, TColor::Black());
            const int cell = dc.GetTextExtent(c).cx;
            EXPECT_GE(ink.left, 0);
            EXPECT_LE(ink.right, cell);
            EXPECT_LE(std::abs(ink.left - (cell - ink.right)), 1) << ink.left << ".." << ink.right;
            EXPECT_GT(ink.Width(), cell * 2 / 3);
        }
    }
}

TEST(Text, FixedPitchCellsAreHalfAndFullHeight) {
    Surface s(4, 4);
    TDC dc(s, {0, 0}, s.Bounds());
    TFont gothic("ＭＳ ゴシック", 16, 400, true);
    TFont fixedSys("FixedSys", 16);
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {.text = "", .width = 0},
        {.text = "ABC", .width = 24},
        {.text = "決定", .width = 32},
        {.text = "ｷｬﾝｾﾙ", .width = 40},             // half-width katakana are one byte, half a cell
        {.text = "第12軍団 兵 300", .width = 120},  // 10 one-byte and 5 two-byte characters
        {.text = "Orvanti ～Zemlora～", .width = 152},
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

// No glyph loses ink at its cell's top or bottom: each is drawn whole in a cell of the
// font's height, as in one eight rows taller.
TEST(Text, GlyphsFitTheCellHeight) {
    const struct {
        const char* face;
        int height;
        bool bold;
    } faces[] = {{.face = "ＭＳ ゴシック", .height = 12, .bold = false},
                 {.face = "ＭＳ ゴシック", .height = 16, .bold = false},
                 {.face = "ＭＳ ゴシック", .height = 20, .bold = false},
                 {.face = "ＭＳ ゴシック", .height = 16, .bold = true},
                 {.face = "ＭＳ ゴシック", .height = 18, .bold = true},
                 {.face = "ＭＳ ゴシック", .height = 24, .bold = true},
                 {.face = "ＭＳ Ｐゴシック", .height = 10, .bold = false},
                 {.face = "ＭＳ Ｐゴシック", .height = 12, .bold = false},
                 {.face = "ＭＳ Ｐゴシック", .height = 16, .bold = false}};
    auto inkOf = [](const GlyphMask& g) { return std::count(g.ink.begin(), g.ink.end(), 1); };
    for (const auto& f : faces) {
        const std::string file = FontFileFor(f.face, true);
        GlyphFace& cell = GlyphFace::Get(file, f.height, f.height, f.bold);
        GlyphFace& taller = GlyphFace::Get(file, f.height, f.height + 8, f.bold);
        std::u32string chars = U"国（）「」、。";
        for (char32_t c = U'!'; c <= U'~'; ++c) chars += c;
        for (char32_t c : chars)
            EXPECT_EQ(inkOf(cell.Glyph(c, f.height)), inkOf(taller.Glyph(c, f.height)))
                << f.face << " " << f.height << " U+" << std::hex << unsigned(c);
    }
}

// The records' codes of the two long family names are drawn as the names' first three
// characters in the same cells, in any font; the shared last two codes follow the name of
// the first code before them.
TEST(Text, LongFamilyNameCodesDrawTheirNames) {
    const std::string first = "\xEB\x9F\xEB\xA0\xEB\xA1", second = "\xEB\xA2\xEB\xA0\xEB\xA1";
    const struct {
        std::string coded;
        const char* drawn;
    } cases[] = {
        {.coded = first + "家", .drawn = "大河内家"},
        {.coded = second + "家", .drawn = "高千穂家"},
        {.coded = "寄せ手 " + second + "家 " + first + "家", .drawn = "寄せ手 高千穂家 大河内家"},
        {.coded = "\xEB\xA0\xEB\xA1", .drawn = "河内"},  // without a first code: the first name's
    };
    TFont gothic("ＭＳ ゴシック", 16, 400, true);
    TFont bold("ＭＳ ゴシック", 20, 700, true);
    TFont proportional("ＭＳ Ｐゴシック", 12);
    for (const TFont* f : {&gothic, &bold, &proportional})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.drawn);
            Surface coded(240, 24, TColor::White()), plain(240, 24, TColor::White());
            for (auto [s, text] :
                 {std::pair{&coded, c.coded}, std::pair{&plain, std::string(c.drawn)}}) {
                TDC dc(*s, {0, 0}, s->Bounds());
                dc.SelectFont(*f);
                dc.TextOut(0, 0, text);
            }
            EXPECT_TRUE(std::equal(coded.Row(0), coded.Row(0) + 240 * 24, plain.Row(0)));
        }
}

// Vertical text sets its marks in their vertical forms: the long vowel, dashes, brackets and
// ellipses turned a quarter (their ink runs along the column), the comma and full stop in the
// upper right of their cells.
TEST(Text, VerticalFormsInVerticalText) {
    TFont vertical("@ＭＳ ゴシック", 18, 600, true);
    const struct {
        const char* c;
        bool alongColumn;  // ink taller than wide
    } turned[] = {{.c = "ー", .alongColumn = true},  {.c = "―", .alongColumn = true},
                  {.c = "～", .alongColumn = true},  {.c = "…", .alongColumn = true},
                  {.c = "（", .alongColumn = false}, {.c = "）", .alongColumn = false},
                  {.c = "「", .alongColumn = false}, {.c = "』", .alongColumn = false}};
    for (const auto& t : turned) {
        Surface s(18, 18, TColor::White());
        TDC dc(s, {0, 0}, s.Bounds());
        dc.SelectFont(vertical);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(18, 0, t.c);
        const TRect ink = InkBox(s, TColor::Black());
        EXPECT_EQ(ink.Height() > ink.Width(), t.alongColumn) << t.c;
        EXPECT_GT(std::max(ink.Width(), ink.Height()), 12) << t.c;
    }
    for (const char* c : {"、", "。"}) {
        Surface s(18, 18, TColor::White());
        TDC dc(s, {0, 0}, s.Bounds());
        dc.SelectFont(vertical);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(18, 0, c);
        const TRect ink = InkBox(s, TColor::Black());
        EXPECT_GE(ink.left, 9) << c;
        EXPECT_LE(ink.bottom, 9) << c;
    }
}

// The ending's chronicle columns in its vertical font, with the marks' vertical forms.
TEST(Text, VerticalColumnsMatchGolden) {
    Surface s(96, 250, TColor::Black());
    TDC dc(s, {0, 0}, s.Bounds());
    TFont f("@ＭＳ ゴシック", 18, 600, true);
    dc.SelectFont(f);
    dc.SetTextColor(TColor::White());
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(92, 4, "天正十年（一五八二）秋");
    dc.TextOut(70, 4, "桶狭間の戦い、落城。");
    dc.TextOut(48, 4, "寄せ手 高千穂 勝利");
    dc.TextOut(26, 4, "「ー」『―』～…ｷｬﾝｾﾙ");
    ExpectMatchesGolden(s, "platform/gfx/golden/vertical_columns");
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
