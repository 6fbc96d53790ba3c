#pragma once

#include <cstdint>

// The number of occupied garrison slots of the castle (0-3).
int CountCastleCorps(uint16_t castle);
