#pragma once

#include <cstdint>

class BattleView;

// (軍/10) x (soldiers + guns) x morale; 0 for an empty slot.
uint32_t RateBattleUnit(int side, int slot);
// 0 when side a is clearly stronger, 2 when it has at most two thirds of b, else 1.
int CompareBattleSides(int a, int b);
// 0 when a's total rating is higher, 2 when lower, 1 when equal.
int CompareSideTotals(int a, int b);
// A computer side's formation and placement.
void ChooseFormation(BattleView* view, int side);
void RunAiBattleTurn(BattleView* view, int side);
