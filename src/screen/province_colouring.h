#pragma once

#include <cstdint>

// Display states of the provinces.
enum ProvinceDisplayState : uint8_t {
    ProvinceHeld = 2,     // 80 % or more; also the selected province's highlight
    ProvinceInPart = 3,   // 1-79 %
    ProvinceNeutral = 4,  // not held
    ProvinceMarked = 6,
};

// Sets every province's display state for a phase or command and redraws it on the national map:
// 0 garrisoned by the house, 1 the house's shares, 2 allies' shares, 3 all neutral, 4 any share
// of the house, 5 vassals' shares. Modes 2 and 5 look at the player's treaties; other modes
// change nothing.
void ColourProvincesByMode(uint8_t house, int mode);
// 0 when a castle of the province owned by the house has a garrison corps, else 1.
int NoHouseCorpsInProvince(uint8_t province, uint8_t house);
