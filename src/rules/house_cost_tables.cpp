/*
 * Prices by house level, read through a lookup that clamps the level, so no level can index
 * outside a table.
 */
#include "rules/house_cost_tables.h"

#include <algorithm>

const HouseCostTable InfoCostTable = {5, 10, 20, 30, 50, 100};
const HouseCostTable StipendStepTable = {1, 2, 3, 5, 10, 15};
const HouseCostTable MoveCostTable = {1, 2, 3, 5, 10, 20};
const HouseCostTable EnvoyCostTable = {10, 20, 30, 50, 100, 200};
const HouseCostTable SubordinationCostTable = {20, 40, 60, 100, 200, 500};
const HouseCostTable VassalageCostTable = {20, 40, 60, 100, 150, 200};
const HouseCostTable AllianceBreakCostTable = {10, 20, 30, 50, 70, 100};
const HouseCostTable OperationCostTable = {0, 5, 10, 15, 20, 25};

// With MoveCostTable, level 7 is clamped to 5 and costs 20; level -1 is clamped to 0 and costs 1.
int CostForLevel(const HouseCostTable& table, int level) {
    return table[std::clamp(level, 0, 5)];
}
