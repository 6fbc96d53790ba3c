/*
 * Checks eight-bit pictures from loading to drawing: files and numbered resources, drawing on a
 * surface, blitting from picture to picture, and the colour table. Pictures are written as rows of
 * letters, each letter being the colour index of its pixel, so expected results can be read as
 * text. The file tests run in a directory of their own. The drawing tests turn the surface's
 * pixels back into letters and also watch the message box log, where a failed draw reports itself.
 */
#include "media/bitmap8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/surface.h"
#include "support/headless_test.h"
#include "support/picture_rows.h"
#include "support/program_dir.h"

namespace {

// Each test runs in a fresh program directory with a RES folder.
class BitMap8Files : public ::testing::Test {
  protected:
    // The directory member is built before SetUp runs, so the folder is created inside it.
    void SetUp() override { std::filesystem::create_directories("RES"); }
    static void Write(const std::string& path, const TDib& d, int bitsPerPixel = 8) {
        std::vector<uint8_t> bytes = EncodeBmp(d);
        // Byte 28 of a BMP file is the low byte of its bits per pixel. Only the header changes;
        // the pixels stay eight-bit, so the other depths are refused for what the header says.
        bytes[28] = uint8_t(bitsPerPixel);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // What the refusal says; empty when the picture was taken.
    static std::string Refusal(const auto& construct) {
        // Only BitmapError counts as a refusal; an exception of another type passes through and
        // fails the test.
        try {
            construct();
        } catch (const BitmapError& e) {
            return e.what();
        }
        return "";
    }
    ScopedProgramDir programDir{"bitmap8"};
};

TEST_F(BitMap8Files, LoadsEightBitFilesBottomUp) {
    // The order of the rows in the file must not show: both files give the same picture, and the
    // stored rows run bottom-up, so stored row 0 is "def".
    for (bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down file" : "bottom-up file");
        TDib file = Picture({"abc", "def"}, topDown);
        file.SetColor(1, TColor(1, 2, 3));
        Write("pic.bmp", file);
        // Written as pic.bmp but opened with a backslash and in capitals; the loader has to find
        // it on file systems that tell case apart too.
        const BitMap8 b(".\\PIC.BMP");
        EXPECT_EQ(b.Width(), 3);
        EXPECT_EQ(b.Height(), 2);
        // Rows are padded to a multiple of four bytes, so three pixels take 4.
        EXPECT_EQ(b.Stride(), 4);
        EXPECT_EQ(b.KeyColor(), -1);
        EXPECT_EQ(Rows(b), (std::vector<std::string>{"abc", "def"}));
        EXPECT_EQ(b.StoredRow(0)[0], 'd');
        EXPECT_EQ(b.GetColor(1), TColor(1, 2, 3));
    }
    // A number instead of a path names a picture in the RES folder.
    Write("RES/7.BMP", Picture({"xy"}));
    EXPECT_EQ(Rows(BitMap8(7)), (std::vector<std::string>{"xy"}));
}

TEST_F(BitMap8Files, RefusalsThrowBitmapErrorNamingThePicture) {
    Write("four.bmp", Picture({"ab"}), 4);
    Write("deep.bmp", Picture({"ab"}), 24);
    // Resource 3 exists with a wrong depth and resource 4 does not exist; both are refused with
    // the same words.
    Write("RES/3.BMP", Picture({"ab"}), 24);
    for (const char* path : {".\\four.bmp", ".\\deep.bmp", ".\\missing.bmp"})
        EXPECT_EQ(Refusal([&] { BitMap8 b(path); }),
                  std::string("cannot read the picture ") + path);
    EXPECT_EQ(Refusal([] { BitMap8 b(3); }), "cannot read the bitmap resource 3");
    EXPECT_EQ(Refusal([] { BitMap8 b(4); }), "cannot read the bitmap resource 4");
}

// Index i of the drawing fixtures has the colour (i, 0, 0).
BitMap8 Numbered(const std::vector<std::string>& rows) {
    // The first row sets the width, so all rows must be equally long.
    BitMap8 b(int(rows[0].size()), int(rows.size()));
    for (int i = 0; i < 256; ++i) b.SetColor(i, TColor(uint8_t(i), 0, 0));
    Paint(b, rows);
    return b;
}

std::vector<std::string> Shown(const Surface& s) {
    std::vector<std::string> rows;
    for (int y = 0; y < s.Height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < s.Width(); ++x) {
            const TColor c = TColor::FromPixel(s.At(x, y));
            // Red holds the index, so 'a' is drawn with red 97 and read back as 'a'. Green is 0 in
            // all picture colours and 1 in the paper, which tells untouched pixels apart.
            rows.back() += c.g ? '.' : char(c.r);
        }
    }
    return rows;
}

constexpr TColor kPaper(0, 1, 0);

class BitMap8Draw : public HeadlessTest {};

TEST_F(BitMap8Draw, WholeRectAndStretched) {
    const BitMap8 b = Numbered({"abc", "def"});
    {
        Surface s(4, 3, kPaper);
        TDC dc(s, {0, 0}, s.Bounds());
        b.Draw(dc);
        EXPECT_EQ(Shown(s), (std::vector<std::string>{"abc.", "def.", "...."}));
    }
    // The rectangle picks the part of the picture and also its place on the surface; right and
    // bottom are excluded. {1, 0, 3, 1} takes columns 1 and 2 of row 0 and leaves them in those
    // columns.
    const struct {
        TRect rect;
        std::vector<std::string> shown;
    } rects[] = {
        {.rect = {1, 0, 3, 1}, .shown = {".bc.", "....", "...."}},
        {.rect = {0, 1, 2, 2}, .shown = {"....", "de..", "...."}},
        {.rect = {2, 1, 4, 3}, .shown = {"....", "..f.", "...."}},  // reaching past the picture
    };
    for (const auto& r : rects) {
        Surface s(4, 3, kPaper);
        TDC dc(s, {0, 0}, s.Bounds());
        b.DrawRect(dc, r.rect);
        EXPECT_EQ(Shown(s), r.shown);
    }
    // Four corner coordinates of the source come first, then four of the target, and here the
    // second corner is included: columns 1-2 fill columns 0-3, so each pixel doubles in width.
    // Swapping the corners of both gives the same picture, not a mirrored one.
    for (bool reversed : {false, true}) {
        Surface s(4, 3, kPaper);
        TDC dc(s, {0, 0}, s.Bounds());
        if (reversed)
            b.DrawStretched(dc, 2, 1, 1, 0, 3, 1, 0, 0);
        else
            b.DrawStretched(dc, 1, 0, 2, 1, 0, 0, 3, 1);
        EXPECT_EQ(Shown(s), (std::vector<std::string>{"bbcc", "eeff", "...."}));
    }
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(BitMap8Draw, EmptyCasesAndTheFailureBox) {
    Surface s(4, 3, kPaper);
    TDC dc(s, {0, 0}, s.Bounds());
    const BitMap8 b = Numbered({"abc", "def"});
    // A rectangle without width, one whose bottom lies above its top, and an empty picture drawn
    // whole all leave the surface alone without a message.
    b.DrawRect(dc, {2, 1, 2, 3});
    b.DrawRect(dc, {0, 2, 3, 1});
    BitMap8(0, 0).Draw(dc);
    EXPECT_EQ(Shown(s), std::vector<std::string>(3, "...."));
    EXPECT_TRUE(MessageBoxLog().empty());

    // A real rectangle from an empty picture is a failure and is reported. The -2 is what the
    // height 0 less the bottom edge 2 gives.
    BitMap8(0, 0).DrawRect(dc, {0, 0, 2, 2});
    // ASSERT, because the lines below read the first entry.
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].caption, "BitMap8 - SetDIBitsToDevice");
    EXPECT_EQ(MessageBoxLog()[0].text, "[0 0 2 2] 0 -2");
}

struct BlitCase {
    const char* name;
    // Target position, source position and size; a size of 0 x 0 takes the whole source. A
    // negative source start moves the target along: from -1, -1 to 1, 1 with size 3 x 3, the first
    // source pixel lands at 2, 2, and the bottom edge leaves just "ab".
    int dx, dy, sx, sy, w, h;
    // The offset is added to each index before the key is compared: with offset 1 and key 'e' it
    // is 'd' that is skipped, and 'z' becomes '{'. Sums wrap at 256: 97 + 207 = 304 gives 48,
    // which is '0'.
    int key, offset;  // key < -1 = unkeyed Blit
    std::vector<std::string> expected;
};

// Blits into a 4 x 3 picture; they are clipped to both pictures.
TEST(BitMap8Blit, ClippingAndKey) {
    const TDib source = Picture({"abz", "dzf"});
    constexpr int kPlain = -2;
    // clang-format off
    const BlitCase cases[] = {
        {.name = "inside", .dx = 1, .dy = 1, .sx = 0, .sy = 0, .w = 0, .h = 0,
         .key = kPlain, .offset = 0, .expected = {"....", ".abz", ".dzf"}},
        {.name = "part of the source", .dx = 0, .dy = 0, .sx = 1, .sy = 1, .w = 2, .h = 1,
         .key = kPlain, .offset = 0, .expected = {"zf..", "....", "...."}},
        {.name = "negative destination", .dx = -2, .dy = -1, .sx = 0, .sy = 0, .w = 0, .h = 0,
         .key = kPlain, .offset = 0, .expected = {"f...", "....", "...."}},
        {.name = "past the right and bottom", .dx = 2, .dy = 2, .sx = 0, .sy = 0, .w = 0, .h = 0,
         .key = kPlain, .offset = 0, .expected = {"....", "....", "..ab"}},
        {.name = "source rectangle past the source", .dx = 0, .dy = 0, .sx = 2, .sy = 1, .w = 3, .h = 3,
         .key = kPlain, .offset = 0, .expected = {"f...", "....", "...."}},
        {.name = "negative source position", .dx = 1, .dy = 1, .sx = -1, .sy = -1, .w = 3, .h = 3,
         .key = kPlain, .offset = 0, .expected = {"....", "....", "..ab"}},
        {.name = "wholly outside", .dx = 4, .dy = 0, .sx = 0, .sy = 0, .w = 0, .h = 0,
         .key = kPlain, .offset = 0, .expected = std::vector<std::string>(3, "....")},
        {.name = "keyed without a key colour", .dx = 0, .dy = 0, .sx = 0, .sy = 0, .w = 0, .h = 0,
         .key = -1, .offset = 0, .expected = {"abz.", "dzf.", "...."}},
        {.name = "key colour skipped", .dx = 0, .dy = 1, .sx = 0, .sy = 0, .w = 0, .h = 0,
         .key = 'z', .offset = 0, .expected = {"....", "ab..", "d.f."}},
        {.name = "key tested after the offset", .dx = 0, .dy = 0, .sx = 0, .sy = 0, .w = 0, .h = 0,
         .key = 'e', .offset = 1, .expected = {"bc{.", ".{g.", "...."}},
        {.name = "offset wraps", .dx = 0, .dy = 0, .sx = 0, .sy = 0, .w = 1, .h = 1,
         .key = -1, .offset = 256 - 'a' + '0', .expected = {"0...", "....", "...."}},
        {.name = "keyed and clipped", .dx = -1, .dy = 2, .sx = 0, .sy = 0, .w = 0, .h = 0,
         .key = 'z', .offset = 0, .expected = {"....", "....", "b..."}},
    };
    // clang-format on
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        BitMap8 b(4, 3);
        // Dots everywhere, so a dot in the result is a pixel the blit left alone.
        Paint(b, std::vector<std::string>(3, "...."));
        if (c.key == kPlain) {
            b.Blit(c.dx, c.dy, source, c.sx, c.sy, c.w, c.h);
        } else {
            // The key belongs to the picture written to, not to the source; -1 means that there is
            // none.
            b.SetKeyColor(c.key);
            b.BlitKeyed(c.dx, c.dy, source, c.sx, c.sy, c.w, c.h, c.offset);
        }
        EXPECT_EQ(Rows(b), c.expected);
        EXPECT_TRUE(PaddingIntact(b));
    }
}

TEST(BitMap8Colors, CopiesAreCutAtTheTableEnd) {
    PALETTEENTRY entries[256];
    // Red repeats the entry's number, so a copied colour tells which entry it came from.
    for (int i = 0; i < 256; ++i) entries[i] = {uint8_t(i), 7, 0, PC_NOCOLLAPSE};
    const TPalette palette(entries, 256);

    BitMap8 b(1, 1);
    // Twenty entries from 250 on would run to 269; only 250 to 255 are filled, from palette
    // entries 10 to 15.
    BitMap8::CopyPalette(b, 250, palette, 10, 20);
    EXPECT_EQ(b.GetColor(249), TColor::Black());
    EXPECT_EQ(b.GetColor(250), TColor(10, 7, 0));
    EXPECT_EQ(b.GetColor(255), TColor(15, 7, 0));
    BitMap8::CopyPalette(b, 0, palette, 254, 4);  // palette entries past 255 are skipped
    EXPECT_EQ(b.GetColor(1), TColor(255, 7, 0));
    EXPECT_EQ(b.GetColor(2), TColor::Black());
    BitMap8::CopyPalette(b, 256, palette, 0, 1);
    // A negative start copies nothing at all. Were just the part below 0 cut off, entry 0 would
    // now hold palette entry 1 instead of 254.
    BitMap8::CopyPalette(b, -1, palette, 0, 2);
    EXPECT_EQ(b.GetColor(0), TColor(254, 7, 0));

    TDib small(1, 1, 4);  // a table of four entries
    for (int i = 0; i < 4; ++i) small.SetColor(i, TColor(0, 0, uint8_t(100 + i)));
    BitMap8 c(1, 1);
    // Three places are left in the target and three entries in the source from 1 on, so 101 to 103
    // are copied.
    c.CopyDibColors(253, small, 1, 10);
    EXPECT_EQ(c.GetColor(253), TColor(0, 0, 101));
    EXPECT_EQ(c.GetColor(255), TColor(0, 0, 103));
    c.CopyDibColors(10, small, 2, 5);  // the source's table ends after two
    EXPECT_EQ(c.GetColor(11), TColor(0, 0, 103));
    EXPECT_EQ(c.GetColor(12), TColor::Black());
    c.CopyDibColors(256, small, 0, 1);
    // Again the whole copy is dropped: cutting off the first three would have put the source's
    // last entry into entry 0.
    c.CopyDibColors(-3, small, 0, 4);
    EXPECT_EQ(c.GetColor(0), TColor::Black());
}

TEST(BitMap8Colors, NearestColor) {
    BitMap8 b(1, 1);
    b.SetColor(0, TColor(50, 50, 50));
    b.SetColor(9, TColor(200, 10, 10));
    b.SetColor(40, TColor(200, 10, 10));
    b.SetColor(41, TColor(0, 0, 255));
    EXPECT_EQ(b.NearestColor(200, 10, 10), 9);  // the lower of two equal entries
    // Off by 10 in each channel from entry 9, and far from the others: the match need not be
    // exact.
    EXPECT_EQ(b.NearestColor(190, 20, 0), 9);
    EXPECT_EQ(b.NearestColor(0, 0, 200), 41);
    EXPECT_EQ(b.NearestColor(0, 0, 0), 1);  // entry 1 is untouched black, nearer than 0
}

}  // namespace
