#pragma once

class BattleClient;

// Whether the defenders come out into the field (outcome 0) or hold the castle (1).
void DecideSortie(BattleClient* window);
void DecideComputerSortie(BattleClient* window);
// The player defends: the field-battle question.
void AskPlayerSortie(BattleClient* window);
// 1 + the six best unit ratings + 2/3 of each of the others.
int RateBattleSide(int side);
// An attacker without soldiers fights no field battle: outcome 2.
void CheckFieldBattleRefusal(BattleClient* window);
