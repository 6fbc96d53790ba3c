/*
 * Prices encirclement by one side's strength and treachery by the levels of both houses.
 */
#include "battle/siege_costs.h"

#include "battle/battle_state.h"
#include "data/game_records.h"

const uint16_t SiegeValueTable[7] = {10, 10, 20, 40, 60, 100, 200};

namespace {

uint16_t TableEntry(uint8_t house) {
    if (house >= kDaimCount) return SiegeValueTable[0];
    // Level 2 reads entry 3 (40); levels above 5 stay at the last entry (200).
    const int i = Daim[house].level + 1;
    return i < 7 ? SiegeValueTable[i] : SiegeValueTable[6];
}

}  // namespace

uint16_t SiegeCost(int side) {
    const uint8_t house = Battle.sides[side].house;
    if (house >= kDaimCount) return 0;
    int generals = 0;
    for (const BattleUnit& u : Battle.units[side])
        if (u.general != -1) ++generals;
    // The halving comes first and drops the remainder: 5 generals at level 3 cost 2 * 3 = 6.
    return uint16_t(generals / 2 * Daim[house].level);
}

uint16_t SiegeTableValue() {
    return uint16_t(TableEntry(AttackerSide().house) + TableEntry(DefenderSide().house));
}
