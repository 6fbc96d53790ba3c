#pragma once

class BattleClient;

// The field battle, fought when the defenders came out (outcome 0), down to the removal of
// the fallen.
void RunFieldBattle(BattleClient* window);
void RunFieldRounds(BattleClient* window);
void RunSideTurn(BattleClient* window, int side);
// Sets the outcome when a side has no unit left in the line or has broken through.
void CheckFieldBattleEnd(BattleClient* window);
void RunPlayerBattleTurn(BattleClient* window, int side);
