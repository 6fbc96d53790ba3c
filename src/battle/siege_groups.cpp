/*
 * Answers questions about a side's three corps groups by reading their slots in the battle state.
 */
#include "battle/siege_groups.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/house_rules.h"

// The group must be present: an empty slot's -1 is no index into Busyo.
uint16_t GroupCorps(int side, int k) {
    return Busyo[Group(side, k)[0].general].corps;
}

int32_t GroupSoldiers(int side, int k) {
    int32_t sum = 0;
    for (int m = 0; m < 4; ++m)
        if (Group(side, k)[m].general != -1) sum += Group(side, k)[m].soldiers;
    return sum;
}

bool GroupWilling(int side, int k) {
    return GroupPresent(side, k) && Group(side, k)[0].morale != 0;
}

// Clears only the corps' side of the link; Busyo keeps the corps number, so GroupCorps still finds
// the corps.
void TakeOutOfMembers(int general) {
    const uint16_t corps = Busyo[general].corps;
    if (corps >= kGunCount) return;
    for (uint16_t& member : Gun[corps].members)
        if (member == uint16_t(general)) member = kNoGeneral;
}

// With no matching group the result is 0.
int HighestGroupIntellect(int side, bool willingOnly) {
    int best = 0;
    for (int k = 0; k < 3; ++k)
        if (willingOnly ? GroupWilling(side, k) : GroupPresent(side, k))
            best = std::max(best, GetCorpsIntellect(GroupCorps(side, k)));
    return best;
}

bool PlayerAttacks() {
    return AttackerSide().house == SysDat.playerHouse;
}
