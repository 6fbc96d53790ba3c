/*
 * Changes how houses stand to one another: relation values, treaties, overlordship and the
 * absorbing of a vassal. Relations are written to both houses' records. An alliance also sits in
 * both treaty lists, while a subordination sits in the overlord's list and in the vassal's
 * overlord field. House numbers out of range make the public functions return without effect. A
 * merger moves corps first, then castles, and closes the vassal's record last.
 */
#include "rules/house_relations.h"

#include <algorithm>

#include "data/castle_relations.h"
#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"

namespace {

constexpr int kStipendMax = 250;

bool IsHouse(uint8_t house) {
    return house < kDaimCount;
}

void SetRelation(uint8_t a, uint8_t b, uint8_t value) {
    Daim[a].relations[b] = value;
    Daim[b].relations[a] = value;
}

void EmptyTreaty(uint8_t house, int slot) {
    Daim[house].treatyHouses[slot] = kTreatyEmpty;
    Daim[house].treatyKinds[slot] = kTreatyEmpty;
}

void EmptyTreatyWith(uint8_t house, uint8_t other) {
    const uint16_t slot = FindAllySlot(house, other);
    if (slot != kNotFound) EmptyTreaty(house, slot);
}

// A corps the overlord has no room for ends with its house: its generals go free and its
// castle, which passes to the overlord, no longer holds it.
void ReleaseCorps(uint8_t vassal, uint16_t corps) {
    GunData& gun = Gun[corps];
    // Kept aside because it is still needed after the corps has been disbanded.
    const uint16_t castle = gun.castle;
    for (uint16_t& g : gun.members) {
        if (g < kBusyoCount) Busyo[g].corps = kNoCorps;
        g = kNoGeneral;
    }
    gun.targetCastle = kNoCastle;
    DisbandCorps(vassal, corps, castle);
    if (castle < kSiroCount) CompactCastleCorpsLists(castle);
}

// The vassal's corps moves into a record of the overlord's range.
void TakeOverCorps(uint8_t overlord, uint8_t vassal, int entry) {
    const uint16_t corps = Daim[vassal].corpsList[entry];
    const uint16_t free = FindDaimyoCorpsSlot(overlord, kNoCorps);
    // The list slot is looked for first, so no corps record is allocated that the overlord could
    // not list. Lacking either one, the corps is released.
    const uint16_t n = free == kNotFound ? kNotFound : AllocateCorps(overlord);
    if (n == kNotFound) {
        ReleaseCorps(vassal, corps);
        return;
    }
    // The swap moves the whole corps to number n and leaves the newly allocated contents under the
    // old number. Everything that refers to the corps by number has to follow: both houses' lists,
    // the castle's garrison and each general.
    std::swap(Gun[corps], Gun[n]);
    Daim[overlord].corpsList[free] = n;
    Daim[vassal].corpsList[entry] = kNoCorps;
    GunData& gun = Gun[n];
    if (gun.castle < kSiroCount)
        for (int i = 0; i < 3; ++i)
            if (Siro[gun.castle].garrison[i] == corps) Siro[gun.castle].garrison[i] = n;
    gun.flags = uint8_t(kCorpsActed | kCorpsVassal);
    gun.targetCastle = kNoCastle;
    const int level = Daim[overlord].level;
    for (int m = 0; m < 4; ++m) {
        const uint16_t g = gun.members[m];
        if (g >= kBusyoCount) continue;
        BusyoData& b = Busyo[g];
        // A general with status 1, as a head has, becomes an ordinary retainer and needs a
        // stipend. Abilities, soldiers and guns adding up to 300 under a level 3 overlord give 300
        // * 4 / 20 = 60.
        if (b.status == 1) {
            const int sum = b.military + b.intellect + b.politics + b.soldiers + b.guns;
            b.stipend = uint8_t(std::min(kStipendMax, sum * (level + 1) / 20));
            b.status = 0;
        }
        b.corps = n;
    }
}

}  // namespace

void LowerRelation(uint8_t a, uint8_t b, int amount) {
    if (!IsHouse(a) || !IsHouse(b)) return;
    const int current = Daim[a].relations[b];
    // Compared before subtracting, so the byte cannot wrap: 30 lowered by 10 is 20, lowered by 30
    // or more it is 1.
    SetRelation(a, b, uint8_t(amount < current ? current - amount : 1));
}

void RaiseRelation(uint8_t a, uint8_t b, int amount) {
    if (!IsHouse(a) || !IsHouse(b)) return;
    SetRelation(a, b, uint8_t(std::min(100, Daim[a].relations[b] + amount)));
}

int LargestHouseFactor() {
    // With no living house this stays at -1 and the factor is 5.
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
    if (!IsHouse(overlord) || !IsHouse(house)) return;
    // Ends any treaty the overlord already has with the house, which also frees that slot for the
    // subordination entered below.
    EmptyTreatyWith(overlord, house);
    DaimData& s = Daim[house];
    for (int i = 0; i < 8; ++i) {
        const uint8_t partner = s.treatyHouses[i];
        if (IsHouse(partner)) {
            // A house that is its own overlord is independent. For an alliance the partner's
            // matching entry has to go too, or it would still point at this house.
            if (s.treatyKinds[i] == kTreatySubordination) Daim[partner].overlord = partner;
            if (s.treatyKinds[i] == kTreatyAlliance) EmptyTreatyWith(partner, house);
        }
        EmptyTreaty(house, i);
    }
    const uint16_t slot = FindAllySlot(overlord, kTreatyEmpty);
    if (slot != kNotFound) {
        Daim[overlord].treatyHouses[slot] = house;
        Daim[overlord].treatyKinds[slot] = kTreatySubordination;
    }
    s.overlord = overlord;
    MarkCastleRelations(SysDat.playerHouse);
}

void MergeVassalHouse(uint8_t overlord, uint8_t vassal) {
    if (!IsHouse(overlord) || !IsHouse(vassal)) return;
    for (int i = 0; i < 64; ++i)
        if (Daim[vassal].corpsList[i] < kGunCount) TakeOverCorps(overlord, vassal, i);
    // Castles change owner after the corps loop, so a corps released there is disbanded while its
    // castle still belongs to the vassal.
    for (SiroData& siro : Siro)
        if (siro.owner == vassal) siro.owner = overlord;
    EmptyTreatyWith(overlord, vassal);
    Daim[vassal].overlord = vassal;
    Daim[vassal].head = kNoGeneral;
    // Resets the ended house to the lowest relation with every house, in both directions.
    for (int h = 0; h < kDaimCount; ++h) SetRelation(uint8_t(h), vassal, 1);
    MarkCastleRelations(overlord);
}

void LowerRelationAfterAgitation(uint16_t corps, uint8_t province) {
    if (corps >= kGunCount || province >= kKuniCount || Gun[corps].castle >= kSiroCount) return;
    const uint8_t agitator = Siro[Gun[corps].castle].owner;
    const uint8_t ruler = Kuni[province].ruler;
    if (!IsHouse(agitator) || !IsHouse(ruler)) return;
    // A viewed share of 50 with a sentiment of 6 costs 50 * 6 / 10 = 30 points.
    LowerRelation(agitator, ruler, Kuni[province].viewedShare * Kuni[province].sentiment / 10);
}

void ImproveRelationByEnvoy(uint8_t house, uint8_t other, uint16_t envoyCorps) {
    if (!IsHouse(house) || !IsHouse(other)) return;
    const uint16_t head = Daim[house].head;
    const int headPolitics = head < kBusyoCount ? Busyo[head].politics : 0;
    const int worth = GetCorpsPolitics(envoyCorps) + headPolitics / 10 + Daim[house].prestige;
    // The random draw makes the divisor larger and the gain smaller: a worth of 60 with a draw of
    // 10 gives 600 / 40 = 15. The clamp below grants at least 1 and at most 20.
    const int gain = worth * 10 / (RandomUpTo(30) + 30);
    RaiseRelation(house, other, std::clamp(gain, 1, 20));
}
