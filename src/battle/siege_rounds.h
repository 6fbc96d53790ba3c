#pragma once

#include <cstdint>

class BattleClient;

enum SiegeOrder : int32_t {
    SiegeStorm = 0,
    SiegeEncircle = 1,
    SiegeTreachery = 2,
    SiegeGiveUp = 3,
};

// The rounds until the castle falls, the attacker gives up or the rounds run out.
void RunSiegeRounds(BattleClient* window);
SiegeOrder ChooseSiegeAction(BattleClient* window);
void PerformSiegeAction(BattleClient* window, SiegeOrder order);
void CheckCastleFall(BattleClient* window, SiegeOrder order);
// 1 when the encirclement cannot starve the castle in the rounds left.
int EncirclementFallsShort();
