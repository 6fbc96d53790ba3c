/*
 * Holds an RGB colour and converts it to and from 32-bit desktop pixels, adding full alpha one way
 * and dropping it the other.
 */
#pragma once

#include <cstdint>

// An RGB colour as the game writes it.
struct TColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    constexpr TColor() = default;
    constexpr TColor(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    // Desktop pixels are 0xAARRGGBB.
    constexpr uint32_t Pixel() const {
        return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    }
    // Each cast keeps the low byte: 0xFF102030 gives r 0x10, g 0x20, b 0x30.
    static constexpr TColor FromPixel(uint32_t p) {
        return TColor(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
    }
    friend constexpr bool operator==(const TColor&, const TColor&) = default;

    static constexpr TColor Black() { return {0, 0, 0}; }
    static constexpr TColor White() { return {255, 255, 255}; }
};
