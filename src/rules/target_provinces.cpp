/*
 * Reorders a house's three goal provinces in place, so the set stays the same; invalid house
 * numbers are ignored.
 */
#include "rules/target_provinces.h"

#include <utility>

#include "data/game_records.h"
#include "data/random.h"

void ShuffleTargetProvinces(uint8_t house) {
    if (house >= kDaimCount) return;
    uint8_t* goals = Daim[house].goalProvinces;
    for (int i = 1; i <= 3; ++i) {
        const int j = RandomUpTo(2);
        std::swap(goals[i - 1], goals[j]);
    }
}
