/*
 * Defines the gold rates for campaigns, one entry per house level.
 */
#include "rules/borrowed_cost_tables.h"

const uint16_t OperationCostTable[6] = {0, 5, 10, 15, 20, 25};
