/*
 * Feeds hand-made BMP files to ParseBmp and checks both the pictures it accepts and the files it
 * refuses. BmpFile turns a few header fields into bytes, and a test changes a field beforehand or
 * edits the bytes afterwards to get the file it wants. Accepted files are checked by rows and
 * colours, refused ones by status and by an untouched target.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/dib.h"

namespace {

// A hand-made 3 x 2 picture with a two-colour table, written field by field so
// that the fixture does not depend on EncodeBmp. Stored rows are 4 bytes:
// first row 1 2 3 (pad 0xEE), second row 4 5 6.
struct BmpFile {
    int32_t width = 3;
    int32_t height = 2;
    uint16_t bitsPerPixel = 8;
    uint32_t compression = 0;
    uint32_t colorsUsed = 2;

    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> v;
        // Writes the low n bytes of x, lowest first, as BMP stores numbers: put(62, 4) gives 3E 00
        // 00 00. Negative sizes go through uint32_t, so -2 becomes FE FF FF FF.
        auto put = [&](uint32_t x, int n) {
            for (int i = 0; i < n; ++i) v.push_back(uint8_t(x >> (8 * i)));
        };
        // The pixels follow the 14-byte file header, the 40-byte info header and the colour table.
        // With two colours that is 14 + 40 + 8 = 62, and the whole file is 70 bytes.
        const uint32_t bitsAt = 14 + 40 + colorsUsed * 4;
        v.push_back('B');
        v.push_back('M');
        put(bitsAt + 8, 4);
        put(0, 4);
        put(bitsAt, 4);
        put(40, 4);
        put(uint32_t(width), 4);
        put(uint32_t(height), 4);
        put(1, 2);
        put(bitsPerPixel, 2);
        put(compression, 4);
        put(8, 4);
        put(2835, 4);
        put(2835, 4);
        put(colorsUsed, 4);
        put(0, 4);
        for (uint32_t i = 0; i < colorsUsed; ++i) {  // blue, green, red, 0
            v.push_back(uint8_t(10 + i));
            v.push_back(uint8_t(20 + i));
            v.push_back(uint8_t(30 + i));
            v.push_back(0);
        }
        // These eight bytes are written whatever width and height say, which lets a case claim
        // more pixels than the file has.
        for (uint8_t b : {1, 2, 3, 0xEE, 4, 5, 6, 0xEE}) v.push_back(b);
        return v;
    }
};

TEST(BmpRead, BottomUpWithShortColourTable) {
    TDib d;
    ASSERT_EQ(ParseBmp(BmpFile{}.Bytes(), d), BmpStatus::Ok);
    EXPECT_EQ(d.Width(), 3);
    EXPECT_EQ(d.Height(), 2);
    EXPECT_EQ(d.Stride(), 4);
    // The first stored row is the bottom of the picture.
    EXPECT_EQ(std::vector<uint8_t>(d.Row(0), d.Row(0) + 3), (std::vector<uint8_t>{4, 5, 6}));
    EXPECT_EQ(std::vector<uint8_t>(d.Row(1), d.Row(1) + 3), (std::vector<uint8_t>{1, 2, 3}));
    // The table has 256 entries even though the file brings two; the rest are black. Entry 0 is
    // stored as 10, 20, 30 in blue, green, red order and so reads back as TColor(30, 20, 10).
    ASSERT_EQ(d.NumColors(), 256);
    EXPECT_EQ(d.GetColor(0), TColor(30, 20, 10));
    EXPECT_EQ(d.GetColor(1), TColor(31, 21, 11));
    EXPECT_EQ(d.GetColor(2), TColor::Black());
    EXPECT_EQ(d.GetColor(255), TColor::Black());
}

TEST(BmpRead, TopDown) {
    BmpFile f;
    // A negative height means that the first stored row is the top one, so the rows come out in
    // file order.
    f.height = -2;
    TDib d;
    ASSERT_EQ(ParseBmp(f.Bytes(), d), BmpStatus::Ok);
    EXPECT_TRUE(d.TopDown());
    EXPECT_EQ(d.Rows(), 2);
    EXPECT_EQ(d.Row(0)[0], 1);
    EXPECT_EQ(d.Row(1)[2], 6);
}

TEST(BmpRead, Refusals) {
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    auto put32 = [](size_t at, uint32_t x) {
        return [at, x](std::vector<uint8_t>& v) {
            for (int i = 0; i < 4; ++i) v[at + i] = uint8_t(x >> (8 * i));
        };
    };
    // Pixel data and headers must lie wholly inside the file. Dropping one byte removes only the
    // second row's padding, yet the file is refused. Cutting to 59 bytes ends inside colour entry
    // 1. Offset 10 holds the start of the pixels and offset 14 the info header's size; 14 +
    // 0xFFFFFFFF would wrap to 13 in 32 bits and look small.
    const struct {
        const char* name;
        BmpFile file;
        Edit edit;  // applied to the written bytes, when set
        BmpStatus status;
    } cases[] = {
        {.name = "4-bit",
         .file = {.bitsPerPixel = 4},
         .edit = {},
         .status = BmpStatus::NotEightBit},
        {.name = "24-bit",
         .file = {.bitsPerPixel = 24, .colorsUsed = 0},
         .edit = {},
         .status = BmpStatus::NotEightBit},
        {.name = "RLE8", .file = {.compression = 1}, .edit = {}, .status = BmpStatus::Unreadable},
        {.name = "zero width", .file = {.width = 0}, .edit = {}, .status = BmpStatus::Unreadable},
        {.name = "zero height", .file = {.height = 0}, .edit = {}, .status = BmpStatus::Unreadable},
        // Far more rows than the file holds: refused before anything is allocated.
        {.name = "huge size",
         .file = {.width = 30000, .height = -30000},
         .edit = {},
         .status = BmpStatus::Unreadable},
        {.name = "last pixel byte missing",
         .file = {},
         .edit = [](auto& v) { v.pop_back(); },
         .status = BmpStatus::Unreadable},
        {.name = "cut in the colour table",
         .file = {},
         .edit = [](auto& v) { v.resize(14 + 40 + 5); },
         .status = BmpStatus::Unreadable},
        {.name = "cut in the header",
         .file = {},
         .edit = [](auto& v) { v.resize(30); },
         .status = BmpStatus::Unreadable},
        {.name = "not BM",
         .file = {},
         .edit = [](auto& v) { v[1] = 'A'; },
         .status = BmpStatus::Unreadable},
        {.name = "pixels past the end",
         .file = {},
         .edit = put32(10, 0xFFFFFFF0),
         .status = BmpStatus::Unreadable},
        {.name = "pixels inside the header",
         .file = {},
         .edit = put32(10, 20),
         .status = BmpStatus::Unreadable},
        {.name = "header longer than the file",
         .file = {},
         .edit = put32(14, 0xFFFFFFFF),
         .status = BmpStatus::Unreadable},
        {.name = "short header",
         .file = {},
         .edit = put32(14, 12),
         .status = BmpStatus::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = c.file.Bytes();
        if (c.edit) c.edit(bytes);
        // A 1 x 1 picture with a known pixel shows whether a refused file changed the target:
        // ParseBmp has to finish its checks before it writes to d.
        TDib d(1, 1);
        d.Row(0)[0] = 99;
        EXPECT_EQ(ParseBmp(bytes, d), c.status);
        EXPECT_EQ(d.Width(), 1);  // left as it was
        EXPECT_EQ(d.Row(0)[0], 99);
    }
}

}  // namespace
