/*
 * Builds each colour table once, on first call, and hands out references to the same static vector
 * afterwards. Build fills 146 entries from the greys, the ramps, the tints and three key colours,
 * placing them by the Pal offsets. GamePaletteColors starts from a copy of that table and appends
 * the base colours, so both tables agree on every index below 146.
 */
#include "game_palette.h"

namespace {

struct Ramp {
    int first, count;
    TColor from, to;
};

// Colour ramps from dark to light; the three transparent keys are loud colours no picture
// would reach by nearest match.
constexpr Ramp Ramps[] = {
    {Pal::Paper, Pal::PaperCount, {96, 72, 44}, {248, 238, 210}},
    {Pal::Wood, Pal::WoodCount, {36, 22, 12}, {204, 156, 100}},
    {Pal::Green, Pal::GreenCount, {22, 44, 20}, {200, 216, 146}},
    {Pal::Sea, Pal::SeaCount, {8, 18, 52}, {150, 198, 228}},
    {Pal::Red, Pal::RedCount, {48, 8, 8}, {250, 152, 132}},
    {Pal::Gold, Pal::GoldCount, {60, 42, 8}, {255, 238, 156}},
    {Pal::Indigo, Pal::IndigoCount, {16, 20, 64}, {156, 176, 244}},
    {Pal::Teal, Pal::TealCount, {8, 40, 40}, {156, 222, 204}},
    {Pal::Skin, Pal::SkinCount, {80, 40, 20}, {255, 214, 176}},
    {Pal::Plum, Pal::PlumCount, {40, 16, 48}, {212, 172, 222}},
    {Pal::Snow, Pal::SnowCount, {196, 206, 218}, {252, 253, 255}},
};

constexpr uint8_t Greys[Pal::GreyCount] = {0x20, 0x30, 0x40, 0x50, 0x60, 0x70,
                                           0x80, 0xA0, 0xC0, 0xE0, 0xF0};
constexpr TColor Tints[Pal::TintCount] = {{222, 196, 92},  {176, 196, 110}, {226, 120, 104},
                                          {255, 232, 96},  {240, 128, 36},  {246, 200, 212},
                                          {220, 220, 240}, {170, 160, 148}};
constexpr TColor Base[8] = {{0, 0, 0},     {0, 0, 192},   {208, 80, 80}, {240, 160, 192},
                            {64, 144, 64}, {0, 208, 208}, {208, 208, 0}, {255, 255, 255}};

// Linear step i of n with both ends exact, rounded to nearest by adding half the divisor. The
// first Paper red after 96 is (96 * 10 + 248 * 1 + 5) / 11 = 110. n must be at least 2, or the
// divisor is zero.
uint8_t Mix(uint8_t a, uint8_t b, int i, int n) {
    return uint8_t((a * (n - 1 - i) + b * i + (n - 1) / 2) / (n - 1));
}

std::vector<TColor> Build() {
    // Entry 0 is not assigned below and keeps the value the vector gives it.
    std::vector<TColor> c(146);
    for (int i = 0; i < Pal::GreyCount; ++i) c[Pal::Grey + i] = {Greys[i], Greys[i], Greys[i]};
    for (const Ramp& r : Ramps)
        for (int i = 0; i < r.count; ++i)
            c[r.first + i] = {Mix(r.from.r, r.to.r, i, r.count), Mix(r.from.g, r.to.g, i, r.count),
                              Mix(r.from.b, r.to.b, i, r.count)};
    for (int i = 0; i < Pal::TintCount; ++i) c[Pal::Tint + i] = Tints[i];
    c[Pal::SpriteKey] = {255, 0, 255};
    c[Pal::MarkerKey] = {0, 255, 64};
    c[Pal::MapKey] = {160, 0, 255};
    return c;
}

}  // namespace

const std::vector<TColor>& ResourcePaletteColors() {
    static const std::vector<TColor> colors = Build();
    return colors;
}

const std::vector<TColor>& GamePaletteColors() {
    static const std::vector<TColor> colors = [] {
        std::vector<TColor> c = ResourcePaletteColors();
        c.insert(c.end(), Base, Base + 8);
        // The table holds 146 + 8 = 154 entries here, so this adds 102 default ones.
        c.resize(256);
        return c;
    }();
    return colors;
}
