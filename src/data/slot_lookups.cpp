/*
 * Searches the fixed-length id lists in the house, corps and castle records, and puts some of them
 * in order. The searches change nothing and range-check an id before indexing a table with it. A
 * free entry holds kNoCorps or kNoGeneral and may stand between used ones, so the scans cover the
 * full list instead of stopping at the first gap.
 */
#include "data/slot_lookups.h"

#include "data/game_records.h"

// Record fields are packed, so the lists are walked by index rather than by reference.

int CountDaimyoCorps(uint8_t house) {
    if (house >= kDaimCount) return 0;
    int n = 0;
    for (int i = 0; i < 64; ++i)
        if (Daim[house].corpsList[i] != kNoCorps) ++n;
    return n;
}

// Passing kNoCorps for a real house gives its first free entry.
uint16_t FindDaimyoCorpsSlot(uint8_t house, uint16_t corps) {
    if (house == kNoHouse) return corps;
    if (house >= kDaimCount) return kNotFound;
    for (int i = 0; i < 64; ++i)
        if (Daim[house].corpsList[i] == corps) return static_cast<uint16_t>(i);
    return kNotFound;
}

// A record counts as free when members[0] is kNoGeneral, so a corps in use must have its first
// place filled, as ReorderCorpsMembers arranges. Repeated calls give the same id until that place
// is filled.
uint16_t AllocateCorps(uint8_t house) {
    int first = kHouseCorpsFirst, end = kIndependentCorpsFirst;
    // Tested before the player's house, because playerHouse is also 0xFF until a house is chosen.
    if (house == kNoHouse) {
        first = kIndependentCorpsFirst;
        end = kGunCount;
    } else if (house == SysDat.playerHouse) {
        first = kPlayerCorpsFirst;
        end = kHouseCorpsFirst;
    }
    for (int c = first; c < end; ++c)
        if (Gun[c].members[0] == kNoGeneral) return static_cast<uint16_t>(c);
    return kNotFound;
}

// Goes through the general's own corps field, so a corps that lists him without that field
// pointing back is not found.
uint16_t FindCorpsMemberSlot(uint16_t general) {
    if (general >= kBusyoCount) return kNotFound;
    const uint16_t corps = Busyo[general].corps;
    if (corps >= kGunCount) return kNotFound;
    for (int i = 0; i < 4; ++i)
        if (Gun[corps].members[i] == general) return static_cast<uint16_t>(i);
    return kNotFound;
}

uint16_t FindCorpsGarrisonSlot(uint16_t corps) {
    if (corps >= kGunCount) return kNotFound;
    const uint16_t castle = Gun[corps].castle;
    if (castle >= kSiroCount) return kNotFound;
    for (int i = 0; i < 3; ++i)
        if (Siro[castle].garrison[i] == corps) return static_cast<uint16_t>(i);
    return kNotFound;
}

uint16_t FindAttackerSlot(uint16_t castle, uint16_t corps) {
    if (castle >= kSiroCount) return kNotFound;
    for (int i = 0; i < 3; ++i)
        if (Siro[castle].attackers[i] == corps) return static_cast<uint16_t>(i);
    return kNotFound;
}

namespace {

// Works in place: n never passes i, so no entry is overwritten before it is read. {kNoCorps, 5, 7}
// becomes {5, 7, kNoCorps}.
void CompactList(uint16_t* list) {
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (list[i] != kNoCorps) list[n++] = list[i];
    while (n < 3) list[n++] = kNoCorps;
}

}  // namespace

void CompactCastleCorpsLists(uint16_t castle) {
    if (castle >= kSiroCount) return;
    SiroData& siro = Siro[castle];
    // The record's fields are packed and may be misaligned for a plain uint16_t pointer, so
    // CompactList gets copies.
    uint16_t garrison[3] = {siro.garrison[0], siro.garrison[1], siro.garrison[2]};
    uint16_t attackers[3] = {siro.attackers[0], siro.attackers[1], siro.attackers[2]};
    CompactList(garrison);
    CompactList(attackers);
    for (int i = 0; i < 3; ++i) {
        siro.garrison[i] = garrison[i];
        siro.attackers[i] = attackers[i];
    }
}

void ReorderCorpsMembers(uint16_t corps) {
    if (corps >= kGunCount) return;
    GunData& gun = Gun[corps];
    uint16_t head = kNoGeneral;
    if (gun.castle < kSiroCount && Siro[gun.castle].owner < kDaimCount)
        head = Daim[Siro[gun.castle].owner].head;

    uint16_t order[4] = {kNoGeneral, kNoGeneral, kNoGeneral, kNoGeneral};
    bool placed[4] = {};
    int n = 0;
    // Each call appends the matching members not yet placed, in their present order; the placed
    // flags keep a later, wider pass from taking someone twice.
    auto take = [&](auto wanted) {
        for (int i = 0; i < 4; ++i) {
            const uint16_t g = gun.members[i];
            if (placed[i] || g == kNoGeneral || !wanted(g)) continue;
            order[n++] = g;
            placed[i] = true;
        }
    };
    // With no valid castle or owner, head stays kNoGeneral and this pass takes nobody. Members
    // {12, 30, none, 7} with head 7 and 30 of status 1 end as {7, 30, 12, none}.
    take([&](uint16_t g) { return g == head; });
    take([](uint16_t g) { return g < kBusyoCount && Busyo[g].status == 1; });
    take([](uint16_t) { return true; });
    for (int i = 0; i < 4; ++i) gun.members[i] = order[i];
}

uint16_t FindAllySlot(uint8_t house, uint8_t other) {
    if (house >= kDaimCount) return kNotFound;
    for (int i = 0; i < 8; ++i)
        if (Daim[house].treatyHouses[i] == other) return static_cast<uint16_t>(i);
    return kNotFound;
}

int CountCorpsMembers(uint16_t corps) {
    if (corps >= kGunCount) return 0;
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (Gun[corps].members[i] != kNoGeneral) ++n;
    return n;
}
