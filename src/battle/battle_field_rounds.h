#pragma once

class BattleView;

// The field battle, fought when the defenders came out (outcome 0), down to the removal of
// the fallen.
void RunFieldBattle(BattleView* view);
void RunFieldRounds(BattleView* view);
void RunSideTurn(BattleView* view, int side);
// Sets the outcome when a side has no unit left in the line or has broken through.
void CheckFieldBattleEnd(BattleView* view);
void RunPlayerBattleTurn(BattleView* view, int side);
