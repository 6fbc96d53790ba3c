#include <gtest/gtest.h>

#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/memory_dc.h"
#include "platform/gfx/palette.h"

namespace {

// A 5 x 3 picture whose index at (x, y) is 10 * y + x, with colour i = (i, 2i, 3i).
// It is built row by row in storage order so that the fixture itself does not
// rely on the top-down accessors under test.
TDib Fixture(bool topDown = false) {
    TDib d(5, topDown ? -3 : 3);
    for (int i = 0; i < 256; ++i) d.SetColor(i, TColor(uint8_t(i), uint8_t(2 * i), uint8_t(3 * i)));
    for (int stored = 0; stored < 3; ++stored) {
        const int y = topDown ? stored : 2 - stored;
        for (int x = 0; x < 8; ++x) d.StoredRow(stored)[x] = x < 5 ? uint8_t(10 * y + x) : 0xEE;
    }
    return d;
}

int IndexAt(const Surface& s, int x, int y) {  // the fixture's colours encode their index
    return TColor::FromPixel(s.At(x, y)).r;
}

constexpr TColor kPaper(200, 1, 1);  // no fixture colour has g = 1

TEST(DibDraw, StrideAndBottomUpStorage) {
    const TDib d = Fixture();
    EXPECT_EQ(d.Stride(), 8);
    EXPECT_EQ(d.Row(0), d.StoredRow(2));
    EXPECT_EQ(d.Row(0)[4], 4);
    EXPECT_EQ(d.Row(2)[1], 21);
}

TEST(DibDraw, WholePictureOneToOne) {
    for (bool topDown : {false, true}) {
        Surface s(8, 5, kPaper);
        TDC dc(s, {1, 1}, s.Bounds());
        EXPECT_EQ(dc.SetDIBitsToDevice(0, 0, 5, 3, 0, 0, Fixture(topDown)), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(IndexAt(s, x + 1, y + 1), 10 * y + x);
        EXPECT_EQ(TColor::FromPixel(s.At(6, 1)), kPaper);  // the padding is not drawn
        EXPECT_EQ(TColor::FromPixel(s.At(1, 4)), kPaper);
    }
}

// A sub-rectangle drawn in place, the source y counted from the bottom
// (height - bottom), as an invalid rectangle is repainted.
TEST(DibDraw, SubRectangleBottomUpAddressing) {
    const TDib d = Fixture();
    const TRect rects[] = {{1, 1, 4, 3}, {0, 0, 5, 1}, {2, 0, 3, 3}, {4, 2, 5, 3}};
    for (const TRect& r : rects) {
        Surface s(5, 3, kPaper);
        TDC dc(s, {0, 0}, s.Bounds());
        dc.SetDIBitsToDevice(r.left, r.top, r.Width(), r.Height(), r.left, d.Height() - r.bottom,
                             d);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                if (r.Contains({x, y}))
                    EXPECT_EQ(IndexAt(s, x, y), 10 * y + x) << x << "," << y;
                else
                    EXPECT_EQ(TColor::FromPixel(s.At(x, y)), kPaper) << x << "," << y;
            }
    }
}

TEST(DibDraw, ClippedToTheContext) {
    Surface s(5, 3, kPaper);
    TDC dc(s, {0, 0}, {0, 0, 3, 2});
    dc.SetDIBitsToDevice(0, 0, 5, 3, 0, 0, Fixture());
    EXPECT_EQ(IndexAt(s, 2, 1), 12);
    EXPECT_EQ(TColor::FromPixel(s.At(3, 1)), kPaper);
    EXPECT_EQ(TColor::FromPixel(s.At(2, 2)), kPaper);
}

TEST(DibDraw, StretchNearestNeighbour) {
    const TDib d = Fixture();
    {  // doubled
        Surface s(10, 6, kPaper);
        TDC dc(s, {0, 0}, s.Bounds());
        EXPECT_EQ(dc.StretchDIBits(0, 0, 10, 6, 0, 0, 5, 3, d), 3);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 10; ++x) EXPECT_EQ(IndexAt(s, x, y), 10 * (y / 2) + x / 2);
    }
    {  // the top two rows' columns 1-4, halved sideways
        Surface s(2, 2, kPaper);
        TDC dc(s, {0, 0}, s.Bounds());
        dc.StretchDIBits(0, 0, 2, 2, 1, 1, 4, 2, d);
        EXPECT_EQ(IndexAt(s, 0, 0), 1);
        EXPECT_EQ(IndexAt(s, 1, 0), 3);
        EXPECT_EQ(IndexAt(s, 1, 1), 13);
    }
    Surface s(2, 2, kPaper);
    TDC dc(s, {0, 0}, s.Bounds());
    EXPECT_EQ(dc.StretchDIBits(0, 0, 0, 2, 0, 0, 5, 3, d), 0);
    EXPECT_EQ(dc.StretchDIBits(0, 0, 2, 2, 0, 0, 5, 3, TDib()), 0);
}

// Drawing into a memory picture keeps indices when the tables agree; realising
// a palette there recolours what is already drawn, which a fade relies on.
TEST(DibDraw, MemoryContextAndStretchBlt) {
    TDib pic(4, 2);
    const TDib src = Fixture();
    for (int i = 0; i < 256; ++i) pic.SetColor(i, src.GetColor(i));
    TMemoryDC mem(pic);
    mem.SetDIBitsToDevice(0, 0, 4, 2, 1, 1, src);
    EXPECT_EQ(pic.Row(0)[0], 1);
    EXPECT_EQ(pic.Row(1)[3], 14);
    mem.FillRect({3, 0, 4, 1}, TColor(21, 42, 64));  // nearest is entry 21 (21, 42, 63)
    EXPECT_EQ(pic.Row(0)[3], 21);

    Surface s(8, 4, kPaper);
    TDC dc(s, {0, 0}, s.Bounds());
    EXPECT_TRUE(dc.StretchBlt(0, 0, 8, 4, mem, 0, 0, 4, 2));
    EXPECT_EQ(IndexAt(s, 7, 0), 21);
    EXPECT_EQ(IndexAt(s, 2, 3), 12);

    PALETTEENTRY dim[256];
    for (int i = 0; i < 256; ++i) dim[i] = {uint8_t(i / 2), 0, 0, PC_RESERVED};
    TPalette p(dim, 256);
    mem.SelectPalette(p);
    EXPECT_EQ(mem.RealizePalette(), 0);
    dc.BitBlt(0, 0, 4, 2, mem, 0, 0);
    EXPECT_EQ(TColor::FromPixel(s.At(3, 0)), TColor(10, 0, 0));
}

TEST(DibDraw, LinesLeaveOutTheEndPoint) {
    Surface s(6, 6, TColor::White());
    TDC dc(s, {1, 0}, s.Bounds());
    dc.SetPenColor(TColor::Black());
    dc.MoveTo(0, 0);
    dc.LineTo(3, 3);
    dc.LineTo(3, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TColor::FromPixel(s.At(i + 1, i)), TColor::Black());
    EXPECT_EQ(TColor::FromPixel(s.At(4, 3)), TColor::Black());
    EXPECT_EQ(TColor::FromPixel(s.At(4, 1)), TColor::Black());
    EXPECT_EQ(TColor::FromPixel(s.At(4, 0)), TColor::White());
}

TEST(Palette, EntriesAreCutAtTheEnd) {
    TPalette p;
    PALETTEENTRY e[4] = {{1, 2, 3, PC_NOCOLLAPSE}, {4, 5, 6, 0}, {7, 8, 9, 0}, {9, 9, 9, 0}};
    EXPECT_EQ(p.SetPaletteEntries(254, 4, e), 2);
    PALETTEENTRY out[4];
    EXPECT_EQ(p.GetPaletteEntries(254, 4, out), 2);
    EXPECT_EQ(out[1].peBlue, 6);
    EXPECT_EQ(out[0].peFlags, PC_NOCOLLAPSE);
    EXPECT_EQ(p.GetPaletteEntries(256, 1, out), 0);
}

TEST(Bmp, RoundTripAndRefusals) {
    const TDib d = Fixture();
    std::vector<uint8_t> file = EncodeBmp(d);
    TDib back;
    ASSERT_EQ(ParseBmp(file, back), BmpStatus::Ok);
    EXPECT_EQ(back.Height(), 3);
    EXPECT_EQ(back.Row(2)[4], 24);
    EXPECT_EQ(back.GetColor(7), TColor(7, 14, 21));

    std::vector<uint8_t> deep = file;
    deep[28] = 24;  // bits per pixel
    EXPECT_EQ(ParseBmp(deep, back), BmpStatus::NotEightBit);
    file.resize(file.size() - 1);
    EXPECT_EQ(ParseBmp(file, back), BmpStatus::Unreadable);
    EXPECT_EQ(back.Row(2)[4], 24);  // left as it was
}

}  // namespace
