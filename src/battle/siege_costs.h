#pragma once

#include <cstdint>

// Treachery prices by house level + 1; entry 0 for the independents.
extern const uint16_t SiegeValueTable[7];

// The encirclement's price for a side: half its generals times its house level.
uint16_t SiegeCost(int side);
// The treachery's price: the table entries of both houses.
uint16_t SiegeTableValue();
