#pragma once

#include <cstdint>

// Costs by house level 0-5.
inline constexpr int kHouseLevelCount = 6;
extern const uint16_t StipendStepTable[kHouseLevelCount];
extern const uint16_t MoveCostTable[kHouseLevelCount];
extern const uint16_t EnvoyCostTable[kHouseLevelCount];
