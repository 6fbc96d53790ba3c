/*
 * Supplies the steps by which a corps becomes independent and holds a castle.
 * ExchangeIntoIndependent moves it into another record, GarrisonIndependent ties such a record to
 * a castle, and StandCorps and ArmIndependent set the condition of the corps and its generals.
 * Corps, castles and generals refer to each other by number, so a change to one must be carried to
 * the others.
 */
#include "rules/independent_corps.h"

#include <algorithm>
#include <utility>

#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"
#include "rules/event_rules.h"

namespace {

constexpr int kMostSoldiers = 500;

}  // namespace

bool CastleHasGarrison(uint16_t castle) {
    for (uint16_t corps : Siro[castle].garrison)
        if (corps != kNoCorps) return true;
    return false;
}

// A free slot is a precondition: with a full garrison the corps is not entered.
void AddToGarrison(uint16_t corps, uint16_t castle) {
    CompactCastleCorpsLists(castle);
    for (uint16_t& slot : Siro[castle].garrison)
        if (slot == kNoCorps) {
            slot = corps;
            return;
        }
}

uint16_t BestEmptyCastle(uint8_t province, int owner) {
    uint16_t best = kNoCastle;
    int bestValue = -1;
    ForCastles(province, [&](uint16_t c) {
        if ((owner != kAnyOwner && Siro[c].owner != owner) || CastleHasGarrison(c)) return;
        const int value = Siro[c].level + Siro[c].terrain;
        if (value > bestValue) {
            best = c;
            bestValue = value;
        }
    });
    return best;
}

void StandCorps(uint16_t corps, uint16_t castle) {
    GunData& g = Gun[corps];
    const uint8_t province = GetCastleProvince(castle);
    g.morale = province < kKuniCount ? Kuni[province].recruitMorale : 0;
    g.fatigue = 0;
    g.castle = castle;
    g.targetCastle = kNoCastle;
    g.flags = 0;
}

void ArmIndependent(uint16_t general, uint8_t province, int minGuns) {
    BusyoData& b = Busyo[general];
    const int kokudaka = province < kKuniCount ? Kuni[province].kokudaka : 0;
    // With 100 soldiers of his own, a cap of 400 and a kokudaka of 900 he gets the largest of 100,
    // 200 and 300.
    const int soldiers = std::max({int(b.soldiers), SysDat.soldierCap / 2, kokudaka / 3});
    b.soldiers = static_cast<uint16_t>(std::min(soldiers, kMostSoldiers));
    b.guns = static_cast<uint16_t>(std::min(std::max<int>(b.guns, minGuns), int(b.soldiers)));
    b.stipend = 0;
}

int RebelGuns() {
    // 1560 gives 14 / 5 + 1 = 3; the lower bound matters for years well before 1546.
    return std::max((SysDat.year - 1546) / 5 + 1, 0);
}

void ExchangeIntoIndependent(uint16_t corps, uint16_t into) {
    const uint16_t castle = Gun[corps].castle;
    for (DaimData& d : Daim)
        for (uint16_t& slot : d.corpsList)
            if (slot == corps) slot = kNoCorps;
    DisbandCorps(kNoHouse, corps, castle);
    if (castle < kSiroCount) CompactCastleCorpsLists(castle);
    std::swap(Gun[corps], Gun[into]);
    // The swap moved the member list, but the generals still carry the old corps number.
    for (uint16_t g : Gun[into].members)
        if (g < kBusyoCount) Busyo[g].corps = into;
}

void GarrisonIndependent(uint16_t corps, uint16_t castle) {
    SiroData& s = Siro[castle];
    s.owner = kNoHouse;
    // The id counts from the first independent record, so corps must not lie below it.
    s.independentId = static_cast<uint8_t>(corps - kIndependentCorpsFirst);
    AddToGarrison(corps, castle);
    Gun[corps].castle = castle;
}

int CountFreeIndependentCorps() {
    int n = 0;
    for (int c = kIndependentCorpsFirst; c < kGunCount; ++c) n += Gun[c].members[0] == kNoGeneral;
    return n;
}
