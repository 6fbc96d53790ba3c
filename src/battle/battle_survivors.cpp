/*
 * Writes the result of a battle back from the battle units to the generals, corps and castle
 * lists. Each group is settled in turn, troops first and then the corps itself, and the castle's
 * lists are closed up at the end.
 */
#include "battle/battle_survivors.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/random.h"
#include "data/slot_lookups.h"

namespace {

void ReturnUnit(const BattleUnit& u) {
    BusyoData& b = Busyo[u.general];
    b.soldiers = uint16_t(b.soldiers + u.soldiers);
    // Guns are capped at the soldiers just added, so the soldiers must be updated first.
    b.guns = std::min<uint16_t>(uint16_t(b.guns + u.guns), b.soldiers);
    if (u.fate == 1) {
        const int w = 1 + RandomUpTo(4);
        // Lifespan stops at 1: from 3, a loss of 2 or more leaves 1.
        b.lifespan = w < b.lifespan ? uint8_t(b.lifespan - w) : 1;
    } else if (u.fate == 2) {
        RemoveGeneralFromCorps(uint16_t(u.general));
    }
}

}  // namespace

void ReturnBattleSurvivors(BattleView*) {
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k) {
            const BattleUnit* group = &Battle.units[side][4 * k];
            if (group[0].general == -1) continue;
            // Read before the units are returned, because a killed leader is taken out of his
            // corps there.
            const uint16_t corps = Busyo[group[0].general].corps;
            for (int m = 0; m < 4; ++m)
                if (group[m].general != -1) ReturnUnit(group[m]);
            if (corps >= kGunCount) continue;
            // The members are put in order before the first one is tested for a missing commander.
            ReorderCorpsMembers(corps);
            if (Gun[corps].members[0] == kNoGeneral)
                DisbandCorps(Battle.sides[side].house, corps, Battle.castle);
        }
    CompactCastleCorpsLists(Battle.castle);
}
