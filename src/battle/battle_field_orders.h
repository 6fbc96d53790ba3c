#pragma once

#include <cstdint>

class BattleView;

// Fills Battle.orderEnabled (0 allowed) for a unit of side 0.
void GetUnitOrderOptions(uint8_t code);
// The player's order for a clicked unit, until no order is picked.
void HandleUnitClick(BattleView* view, uint8_t code);
// Carries out an order of a side 0 unit; 1 when an attack found no target (nothing happened).
int ExecuteUnitOrder(BattleView* view, uint8_t code, int order);
// The enemy position a side 0 unit's attack of this kind aims at, -1 when cancelled.
int ChooseAttackTarget(BattleView* view, int position, int kind);
