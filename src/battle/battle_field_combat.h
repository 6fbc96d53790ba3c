#pragma once

#include <cstdint>

class BattleView;

enum FieldOrder : int {
    OrderAttack = 0,
    OrderCharge = 1,
    OrderGunfire = 2,
    OrderAdvance = 3,
    OrderPullBack = 4,
    OrderSwap = 5,
    OrderNone = 6,
};

// 0 while the all-unit buttons move every unit: the single moves play no sound of their own.
extern int PerUnitEffects;

struct AttackLosses {
    int attackerSoldiers = 0, attackerMorale = 0;
    int targetSoldiers = 0, targetMorale = 0;
};
// The losses of one attack of kind 0-2 by the unit at (side, position) on the unit at
// (enemy side, target); each call draws its own dice.
AttackLosses ComputeAttackLosses(int kind, int side, int position, int enemy, int target);
// Carries out any order of either side; a swap of the player's side is chosen by the player.
void ResolveAttack(BattleView* view, int side, int position, int enemy, int target, int order);
// The general of the unit that has just lost `loss` soldiers may be wounded or killed; true
// when he was hit.
bool CheckGeneralHit(int side, int position, int loss);
