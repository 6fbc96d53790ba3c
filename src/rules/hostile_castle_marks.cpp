/*
 * Sets aiTarget afresh on every castle for one house, after MarkCastleRelations has refreshed the
 * allegiance that the loop reads.
 */
#include "rules/hostile_castle_marks.h"

#include "data/castle_relations.h"
#include "data/game_records.h"

namespace {

bool GuardedByDormantMonto(const SiroData& siro) {
    const uint16_t corps = siro.garrison[0];
    if (corps >= kGunCount) return false;
    const uint16_t g = Gun[corps].members[0];
    // The first general of the first garrison corps stands for the whole castle.
    return g < kBusyoCount && Busyo[g].status == kStatusDormantMonto;
}

bool Courted(const DaimData& house, uint8_t other) {
    for (uint8_t h : house.aiDiplomacyHouses)
        if (h == other) return true;
    return false;
}

}  // namespace

void MarkHostileCastlesByRelation(uint8_t house) {
    if (house >= kDaimCount) return;
    MarkCastleRelations(house);
    const DaimData& h = Daim[house];
    for (SiroData& siro : Siro) {
        // Cleared before the allegiance test, so a mark from an earlier run does not survive on a
        // castle that is no longer a target.
        siro.aiTarget = 0;
        if (siro.allegiance != kAllegianceOther) continue;
        if (siro.owner == kNoHouse)
            siro.aiTarget = GuardedByDormantMonto(siro) ? 0 : 1;
        else if (siro.owner < kDaimCount)
            siro.aiTarget =
                h.relations[siro.owner] < h.hostilityThreshold && !Courted(h, siro.owner);
    }
}
