#pragma once

#include <cstdint>

class BattleView;

enum SiegeOrder : int32_t {
    SiegeStorm = 0,
    SiegeEncircle = 1,
    SiegeTreachery = 2,
    SiegeGiveUp = 3,
};

// The rounds until the castle falls, the attacker gives up or the rounds run out.
void RunSiegeRounds(BattleView* view);
SiegeOrder ChooseSiegeAction(BattleView* view);
void PerformSiegeAction(BattleView* view, SiegeOrder order);
void CheckCastleFall(BattleView* view, SiegeOrder order);
// 1 when the encirclement cannot starve the castle in the rounds left.
int EncirclementFallsShort();
