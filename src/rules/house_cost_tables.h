#pragma once

#include <cstdint>

// Costs that grow with the house level (0-5), shared by the player's commands and the
// computer houses.
using HouseCostTable = uint16_t[6];

extern const HouseCostTable InfoCostTable;
extern const HouseCostTable StipendStepTable;
extern const HouseCostTable MoveCostTable;
extern const HouseCostTable EnvoyCostTable;
extern const HouseCostTable SubordinationCostTable;
extern const HouseCostTable VassalageCostTable;
extern const HouseCostTable AllianceBreakCostTable;
extern const HouseCostTable OperationCostTable;  // percent of the corps' soldiers

// The table's value for a house level; levels above the top row cost the top row.
int CostForLevel(const HouseCostTable& table, int level);
