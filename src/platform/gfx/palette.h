#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Palette entry flags, with the Windows values.
enum : uint8_t { PC_RESERVED = 0x01, PC_EXPLICIT = 0x02, PC_NOCOLLAPSE = 0x04 };

struct PALETTEENTRY {
    uint8_t peRed = 0;
    uint8_t peGreen = 0;
    uint8_t peBlue = 0;
    uint8_t peFlags = 0;
};

// A logical palette of 256 entries. The display is true colour, so selecting
// and realising one changes nothing on the screen.
class TPalette {
  public:
    static constexpr int kEntries = 256;
    TPalette() = default;
    // The first `count` entries from `entries`, the rest black.
    TPalette(const PALETTEENTRY* entries, int count);

    // Entries copied, 0 when `start` is out of range; the count is cut at the end.
    int GetPaletteEntries(int start, int count, PALETTEENTRY* out) const;
    int SetPaletteEntries(int start, int count, const PALETTEENTRY* in);
    const PALETTEENTRY& Entry(int i) const { return entries[size_t(i)]; }

  private:
    std::array<PALETTEENTRY, kEntries> entries{};
};
