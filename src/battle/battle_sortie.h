#pragma once

class BattleView;

// Whether the defenders come out into the field (outcome 0) or hold the castle (1).
void DecideSortie(BattleView* view);
void DecideComputerSortie(BattleView* view);
// The player defends: the field-battle question.
void AskPlayerSortie(BattleView* view);
// 1 + the six best unit ratings + 2/3 of each of the others.
int RateBattleSide(int side);
// An attacker without soldiers fights no field battle: outcome 2.
void CheckFieldBattleRefusal(BattleView* view);
