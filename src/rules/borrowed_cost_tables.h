#pragma once

#include <cstdint>

// Gold per hundred soldiers of a campaign, by house level 0-5.
extern const uint16_t OperationCostTable[6];
