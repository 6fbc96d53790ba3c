#pragma once

#include <cstdint>

#include "battle/battle_state.h"

// A side's corps groups during the siege: slots 4k..4k+3, the commander in 4k, whose morale
// holds the corps' will to fight.
inline BattleUnit* Group(int side, int k) {
    return &Battle.units[side][4 * k];
}
inline bool GroupPresent(int side, int k) {
    return Group(side, k)[0].general != -1;
}
// The commander's corps.
uint16_t GroupCorps(int side, int k);
// Soldiers of the group's slots that hold a general.
int32_t GroupSoldiers(int side, int k);
// Present and still willing to fight.
bool GroupWilling(int side, int k);
// Out of his corps' member list while the siege runs; restored when it ends.
void TakeOutOfMembers(int general);
// The highest GetCorpsIntellect among the side's present groups.
int HighestGroupIntellect(int side, bool willingOnly);
bool PlayerAttacks();
