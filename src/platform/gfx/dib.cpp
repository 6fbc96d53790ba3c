/*
 * Builds 8-bit pictures in memory and converts them from and to .BMP file images. Loading reads
 * the whole file, checks the headers against its size, then copies the table and pixel rows into a
 * new TDib. Encoding writes the same layout back, field by field in little-endian order. Rows keep
 * their stored order both ways, with the sign of the height telling which order that is.
 */
#include "platform/gfx/dib.h"

#include <cstring>

#include "platform/files/game_path.h"

// Members are initialised in declaration order, and each step uses the ones before: stride needs
// width, bits needs stride and height. A width of zero or less also zeroes the height, and n is
// held to 0..256. Rows round up to 4 bytes: width 5 gives (40 + 31) / 32 = 2 words, a stride of 8.
TDib::TDib(int w, int h, int n)
    : width(w > 0 ? w : 0),
      height(w > 0 ? h : 0),
      stride(((width * 8 + 31) / 32) * 4),
      bits(size_t(stride) * Rows(), 0),
      colors(size_t(n < 0     ? 0
                    : n > 256 ? 256
                              : n)) {}

namespace {

uint32_t Le32(const uint8_t* p) {
    // The top byte is widened to unsigned before its shift, as a set high bit would not fit in an
    // int.
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

}  // namespace

// A friend of TDib, so it can fill the private bits and colors directly.
class TBmpReader {
  public:
    // Every size in the headers is checked against the file before anything
    // is allocated or read, so a damaged file is refused, never overrun.
    static BmpStatus Parse(const std::vector<uint8_t>& f, TDib& out) {
        if (f.size() < kFileHeader + kInfoHeader || f[0] != 'B' || f[1] != 'M')
            return BmpStatus::Unreadable;
        const uint8_t* info = f.data() + kFileHeader;
        const uint32_t infoSize = Le32(info);
        // The size test above keeps this subtraction from wrapping below zero.
        if (infoSize < kInfoHeader || infoSize > f.size() - kFileHeader)
            return BmpStatus::Unreadable;
        const int32_t w = int32_t(Le32(info + 4));
        const int32_t h = int32_t(Le32(info + 8));
        if (Le16(info + 14) != 8) return BmpStatus::NotEightBit;
        if (Le32(info + 16) != 0) return BmpStatus::Unreadable;  // RLE and other compressions
        if (w <= 0 || w > 32768 || h == 0 || h > 32768 || h < -32768) return BmpStatus::Unreadable;
        uint32_t used = Le32(info + 32);
        // A count of 0 stands for a full table, and larger counts are cut to 256.
        if (used == 0 || used > 256) used = 256;
        const size_t tableAt = kFileHeader + infoSize;
        const size_t tableEnd = tableAt + size_t(used) * 4;
        if (tableEnd > f.size()) return BmpStatus::Unreadable;
        const size_t stride = ((size_t(w) * 8 + 31) / 32) * 4;
        const size_t bitsBytes = stride * size_t(h < 0 ? -h : h);
        const size_t bitsAt = Le32(f.data() + 10);
        // The pixels must start after the table. Testing bitsAt against the file size first keeps
        // the subtraction from wrapping.
        if (bitsAt < tableEnd || bitsAt > f.size() || f.size() - bitsAt < bitsBytes)
            return BmpStatus::Unreadable;

        TDib d(w, h, 256);  // a shorter table is padded with black
        for (uint32_t i = 0; i < used; ++i) {
            const uint8_t* q = f.data() + tableAt + i * 4;
            // Table entries are stored blue, green, red, then an unused byte.
            d.colors[i] = TColor(q[2], q[1], q[0]);
        }
        // One copy is enough because the constructor computes the same stride and d keeps the sign
        // of h, so size and row order match the file.
        std::memcpy(d.bits.data(), f.data() + bitsAt, bitsBytes);
        // out is assigned only here, so a refused file leaves the caller's picture as it was.
        out = std::move(d);
        return BmpStatus::Ok;
    }
};

BmpStatus ParseBmp(const std::vector<uint8_t>& file, TDib& out) {
    return TBmpReader::Parse(file, out);
}

BmpStatus LoadBmpFile(const std::string& path, TDib& out) {
    std::vector<uint8_t> file;
    if (!ReadWholeFile(path, file)) return BmpStatus::Unreadable;
    return ParseBmp(file, out);
}

std::vector<uint8_t> EncodeBmp(const TDib& d) {
    const uint32_t tableBytes = uint32_t(d.NumColors()) * 4;
    const uint32_t bitsAt = uint32_t(kFileHeader + kInfoHeader) + tableBytes;
    const uint32_t bitsBytes = uint32_t(d.Stride()) * uint32_t(d.Rows());
    std::vector<uint8_t> v;
    v.reserve(bitsAt + bitsBytes);
    v.push_back('B');
    v.push_back('M');
    Put32(v, bitsAt + bitsBytes);
    Put32(v, 0);
    Put32(v, bitsAt);
    Put32(v, kInfoHeader);
    Put32(v, uint32_t(d.Width()));
    // Written with its sign, so a top-down picture reads back as top-down.
    Put32(v, uint32_t(d.Height()));
    Put16(v, 1);
    Put16(v, 8);
    Put32(v, 0);
    Put32(v, bitsBytes);
    Put32(v, 2835);
    Put32(v, 2835);
    Put32(v, uint32_t(d.NumColors()));
    Put32(v, 0);
    for (const TColor& c : d.Colors()) {
        v.push_back(c.b);
        v.push_back(c.g);
        v.push_back(c.r);
        v.push_back(0);
    }
    v.insert(v.end(), d.Bits(), d.Bits() + bitsBytes);
    return v;
}
