#pragma once

#include <cstdint>

class BattleClient;

// Fills Battle.orderEnabled (0 allowed) for a unit of side 0.
void GetUnitOrderOptions(uint8_t code);
// The player's order for a clicked unit, until no order is picked.
void HandleUnitClick(BattleClient* window, uint8_t code);
// Carries out a move or swap of a side 0 unit; 1 when the order needs a target.
int ExecuteUnitOrder(BattleClient* window, uint8_t code, int order);
