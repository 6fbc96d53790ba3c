#include "data/castle_relations.h"

#include "data/game_records.h"

namespace {

bool IsHouse(uint8_t house) {
    return house < kDaimCount;
}

// An ally's own vassals count as allied too.
void MarkAllyWithVassals(uint8_t ally) {
    MarkCastlesOfHouse(ally, kAllegianceAllied);
    const DaimData& daim = Daim[ally];
    for (int i = 0; i < 8; ++i)
        if (IsHouse(daim.treatyHouses[i]) && daim.treatyKinds[i] == kTreatySubordination)
            MarkCastlesOfHouse(daim.treatyHouses[i], kAllegianceAllied);
}

}  // namespace

void MarkCastlesOfHouse(uint8_t house, uint8_t value) {
    for (int c = 0; c < kSiroCount; ++c)
        if (Siro[c].owner == house) Siro[c].allegiance = value;
}

// Resets all marks, then lets later ones overwrite earlier ones. Say house 3 serves 5: the castles
// of 5 and of its other vassals become same camp, those of 5's ally 8 and of 8's vassals allied.
void MarkCastleRelations(uint8_t house) {
    for (int c = 0; c < kSiroCount; ++c) Siro[c].allegiance = kAllegianceOther;
    MarkCastlesOfHouse(house, kAllegianceOwn);
    if (!IsHouse(house)) return;

    // The camp is led by the house itself or by its overlord; the leader's allies (with
    // their vassals) are allied, its vassals other than the house are of the same camp.
    const uint8_t leader = Daim[house].overlord;
    if (!IsHouse(leader)) return;
    if (leader != house) MarkCastlesOfHouse(leader, kAllegianceSameCamp);
    const DaimData& lord = Daim[leader];
    for (int i = 0; i < 8; ++i) {
        const uint8_t partner = lord.treatyHouses[i];
        if (!IsHouse(partner)) continue;
        // The house is itself among its overlord's vassals; without the partner test its castles
        // would lose their own mark.
        if (lord.treatyKinds[i] == kTreatyAlliance)
            MarkAllyWithVassals(partner);
        else if (lord.treatyKinds[i] == kTreatySubordination && partner != house)
            MarkCastlesOfHouse(partner, kAllegianceSameCamp);
    }
}

int GetHouseStanding(uint8_t house) {
    const uint8_t player = SysDat.playerHouse;
    if (!IsHouse(player)) return 0;
    const uint8_t overlord = Daim[player].overlord;
    if (overlord == house) return 3;
    // The first castle found decides, as all castles of one owner get the same mark. A house
    // without castles stands at 0 unless it is the overlord.
    for (int c = 0; c < kSiroCount; ++c) {
        if (Siro[c].owner != house) continue;
        switch (Siro[c].allegiance) {
            case kAllegianceSameCamp:
                return 2;
            case kAllegianceAllied:
                return 1;
            case kAllegianceOwn:
                return overlord == player ? 3 : 2;
            default:
                return 0;
        }
    }
    return 0;
}

int GetAllianceKind(uint8_t house) {
    const uint8_t player = SysDat.playerHouse;
    if (!IsHouse(player)) return 0;
    if (Daim[player].overlord == house) return 3;
    if (!IsHouse(house)) return 0;  // 0xFF would match an empty treaty slot
    // Looks only at the player's own treaties. The stored kind is raised by 1, so alliance (0)
    // becomes 1 and 0 stays free for "no treaty".
    for (int i = 0; i < 8; ++i)
        if (Daim[player].treatyHouses[i] == house) return Daim[player].treatyKinds[i] + 1;
    return 0;
}
