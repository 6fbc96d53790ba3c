#pragma once

#include <cstdint>

#include "rules/game_view.h"

// Sets every province's display state for a phase or command and redraws it on the national map:
// 0 garrisoned by the house, 1 the house's shares, 2 allies' shares, 3 all neutral, 4 any share
// of the house, 5 vassals' shares. Modes 2 and 5 look at the player's treaties; other modes
// change nothing.
void ColourProvincesByMode(uint8_t house, int mode);
