#include "rules/borrowed_cost_tables.h"

const uint16_t StipendStepTable[kHouseLevelCount] = {1, 2, 3, 5, 10, 15};
const uint16_t MoveCostTable[kHouseLevelCount] = {1, 2, 3, 5, 10, 20};
const uint16_t EnvoyCostTable[kHouseLevelCount] = {10, 20, 30, 50, 100, 200};
