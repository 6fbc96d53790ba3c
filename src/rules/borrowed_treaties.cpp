/*
 * Keeps relations, treaty slots, overlords and corps ownership in step when houses deal with each
 * other. A relation is written on both sides at once, but a treaty slot belongs to one house, so
 * each side must be emptied separately. A subordination is entered in the overlord's slots, while
 * the subordinate carries the overlord field. A house released from its overlord gets its own
 * number there.
 */
#include "rules/borrowed_treaties.h"

#include <algorithm>

#include "data/castle_relations.h"
#include "data/game_records.h"
#include "data/slot_lookups.h"

namespace {

constexpr uint8_t kTreatySubordination = 1;
constexpr uint8_t kNoTreaty = 0xFF;
constexpr uint8_t kStatusFamily = 1;

void SetRelation(uint8_t a, uint8_t b, int value) {
    Daim[a].relations[b] = Daim[b].relations[a] = uint8_t(value);
}

void EmptyTreaty(uint8_t house, int slot) {
    Daim[house].treatyHouses[slot] = kNoHouse;
    Daim[house].treatyKinds[slot] = kNoTreaty;
}

// Only the slots of the first house are emptied; the partner's entry stays until a second call
// with the houses exchanged.
void EmptyTreatyWith(uint8_t house, uint8_t partner) {
    for (int i = 0; i < 8; ++i)
        if (Daim[house].treatyHouses[i] == partner) EmptyTreaty(house, i);
}

void SwapCorpsRecords(uint16_t a, uint16_t b) {
    std::swap(Gun[a], Gun[b]);
}

}  // namespace

void LowerRelation(uint8_t a, uint8_t b, int amount) {
    const int current = Daim[a].relations[b];
    // The relation stops at 1: 20 lowered by 25, or by exactly 20, gives 1.
    SetRelation(a, b, amount < current ? current - amount : 1);
}

void RaiseRelation(uint8_t a, uint8_t b, int amount) {
    SetRelation(a, b, std::min(Daim[a].relations[b] + amount, 100));
}

int LargestHouseFactor() {
    // With no living house the value stays -1 and the factor is 5.
    int largest = -1;
    for (const DaimData& d : Daim)
        if (d.head != kNoGeneral) largest = std::max<int>(largest, d.kokudaka);
    if (largest <= 1000) return 5;
    if (largest <= 3000) return 4;
    if (largest <= 5000) return 3;
    if (largest <= 10000) return 2;
    return 1;
}

void MakeSubordinate(uint8_t overlord, uint8_t house) {
    // An older treaty between the two goes first, which also frees a slot for the new entry.
    EmptyTreatyWith(overlord, house);
    DaimData& s = Daim[house];
    for (int i = 0; i < 8; ++i) {
        const uint8_t partner = s.treatyHouses[i];
        if (partner < kDaimCount) {
            // The house's own subordinates become independent, while its other partners lose their
            // matching entry.
            if (s.treatyKinds[i] == kTreatySubordination)
                Daim[partner].overlord = partner;
            else
                EmptyTreatyWith(partner, house);
        }
        EmptyTreaty(house, i);
    }
    DaimData& o = Daim[overlord];
    for (int i = 0; i < 8; ++i)
        if (o.treatyHouses[i] == kNoHouse) {
            o.treatyHouses[i] = house;
            o.treatyKinds[i] = kTreatySubordination;
            break;
        }
    s.overlord = overlord;
    MarkCastleRelations(SysDat.playerHouse);
}

void MergeVassalHouse(uint8_t overlord, uint8_t vassal) {
    DaimData& o = Daim[overlord];
    DaimData& v = Daim[vassal];
    for (int i = 0; i < 64; ++i) {
        const uint16_t corps = v.corpsList[i];
        if (corps >= kGunCount) continue;
        const uint16_t slot = FindDaimyoCorpsSlot(overlord, kNoCorps);
        const uint16_t fresh = AllocateCorps(overlord);
        if (slot == kNotFound || fresh == kNotFound) continue;
        // The corps gets a new number in the overlord's range of records, so the garrison entry
        // and each member's corps number must follow.
        SwapCorpsRecords(corps, fresh);
        o.corpsList[slot] = fresh;
        v.corpsList[i] = kNoCorps;
        GunData& gun = Gun[fresh];
        if (gun.castle < kSiroCount)
            for (uint16_t& g : Siro[gun.castle].garrison)
                if (g == corps) g = fresh;
        gun.flags = 0x81;  // acted, and a vassal corps
        gun.targetCastle = kNoCastle;
        for (uint16_t m : gun.members) {
            if (m >= kBusyoCount) continue;
            BusyoData& b = Busyo[m];
            if (b.status == kStatusFamily) {
                // Family of the vassal become paid retainers: a sum of 350 under a level 2
                // overlord gives 350 * 3 / 20 = 52.
                const int worth = b.military + b.intellect + b.politics + b.soldiers + b.guns;
                b.stipend = uint8_t(std::min(250, worth * (o.level + 1) / 20));
                b.status = 0;
            }
            b.corps = fresh;
        }
    }
    for (auto& s : Siro)
        if (s.owner == vassal) s.owner = overlord;
    EmptyTreatyWith(overlord, vassal);
    v.overlord = vassal;
    // A house without a head counts as ended; LargestHouseFactor, for one, skips it.
    v.head = kNoGeneral;
    for (int h = 0; h < kDaimCount; ++h) SetRelation(vassal, uint8_t(h), 1);
    MarkCastleRelations(overlord);
}
