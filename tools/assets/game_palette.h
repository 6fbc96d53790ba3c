#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"

// The game palette as every picture but the event pictures carries it: the 146 colours of
// resource 1, the eight base colours at 146-153, black after them.
namespace Pal {
enum : uint8_t {
    Black = 0,
    Grey = 1,  // 11 greys, 0x20 .. 0xF0
    SpriteKey = 12,
    Paper = 13,  // 12 parchment tones, dark to light
    Wood = 25,   // 12 browns
    Green = 37,  // 16 land greens
    Sea = 53,    // 12 blues, deep to shallow
    MarkerKey = 65,
    Red = 66,     // 12
    Gold = 78,    // 12
    Indigo = 90,  // 10
    Teal = 100,   // 10
    Skin = 110,   // 12 earth and skin tones
    MapKey = 122,
    Plum = 123,  // 9
    Snow = 132,  // 6 snow and silver whites
    Tint = 138,  // 8 overlay and accent colours
    BaseBlack = 146,
    BaseNavy,
    BaseRed,
    BasePink,
    BaseGreen,
    BaseCyan,
    BaseYellow,
    BaseWhite,
};
constexpr int GreyCount = 11, PaperCount = 12, WoodCount = 12, GreenCount = 16, SeaCount = 12,
              RedCount = 12, GoldCount = 12, IndigoCount = 10, TealCount = 10, SkinCount = 12,
              PlumCount = 9, SnowCount = 6, TintCount = 8;
// Accent colours inside the Tint block.
enum : uint8_t {
    TintHeld = Tint,  // land of a house holding the province
    TintPartly,       // land partly held
    TintMarked,       // a marked province
    TintHighlight,    // bright yellow
    TintOrange,       // fire, muzzle flashes
    TintBlossom,      // pale pink
    TintFrame,        // the ending text colour (220, 220, 240)
    TintSmoke,        // warm smoke grey
};
}  // namespace Pal

// Entries 0-145.
const std::vector<TColor>& ResourcePaletteColors();
// All 256 entries.
const std::vector<TColor>& GamePaletteColors();
