/*
 * Decides by chance whether a general leaves no successor, and spreads soldiers and guns over a
 * house's corps. DecideNoHeir changes no general, corps or house record. DistributeTroops sorts a
 * copy of the corps list by RateCorps, then hands out all the soldiers before the guns, because a
 * member's room for guns depends on his soldier count.
 */
#include "data/succession.h"

#include <utility>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"

namespace {

bool ServesInCastleOf(uint16_t general, uint8_t house) {
    if (general >= kBusyoCount) return false;
    const uint16_t corps = Busyo[general].corps;
    if (corps >= kGunCount) return false;
    const uint16_t castle = Gun[corps].castle;
    return castle < kSiroCount && Siro[castle].owner == house;
}

// Passes over the corps' members, one unit to each member that may take one,
// until a pass places nothing or nothing is left.
template <typename Room>
void FillCorps(uint16_t corps, int& left, uint16_t BusyoData::*field, Room hasRoom) {
    bool placed = true;
    while (left > 0 && placed) {
        placed = false;
        // The caller's count goes down with each unit, so the rest carries over to the next corps.
        // Five units over three members with room end as 2, 2 and 1.
        for (int i = 0; i < 4 && left > 0; ++i) {
            const uint16_t g = Gun[corps].members[i];
            if (g >= kBusyoCount || !hasRoom(Busyo[g])) continue;
            Busyo[g].*field += 1;
            --left;
            placed = true;
        }
    }
}

}  // namespace

int DecideNoHeir(uint8_t house, uint16_t general) {
    // A castle's owner may be the independents (0xFF): no house, so no heir question,
    // but the draw is still made.
    if (house >= kDaimCount) {
        RandomUpTo(100);
        return 0;
    }
    const DaimData& daim = Daim[house];
    int generals = 0;
    for (int i = 0; i < 64; ++i) generals += CountCorpsMembers(daim.corpsList[i]);
    // At level 3, five generals make a result of 1 possible and four do not.
    int candidate = generals > daim.level + 1 ? 1 : 0;
    if (general == daim.head) {
        bool heirServes = false;
        // For the head, a result of 1 also needs one of family[1] to family[5] serving in a castle
        // the house owns.
        for (int i = 1; i < 6; ++i)
            heirServes = heirServes || ServesInCastleOf(daim.family[i], house);
        if (!heirServes) candidate = 0;
    }
    // The draw is made even when candidate is already 0.
    return RandomUpTo(100) >= 80 ? candidate : 0;
}

void DistributeTroops(uint8_t house, int soldiers, int guns) {
    if (house >= kDaimCount) return;
    uint16_t order[64];
    for (int i = 0; i < 64; ++i) order[i] = Daim[house].corpsList[i];
    for (int k = 0; k < 63; ++k)
        for (int m = k + 1; m < 64; ++m) {
            // Empty entries sink to the end, and RateCorps is not called for them.
            if (order[m] == kNoCorps) continue;
            if (order[k] == kNoCorps || RateCorps(order[k]) < RateCorps(order[m]))
                std::swap(order[k], order[m]);
        }

    const uint16_t cap = SysDat.soldierCap;
    for (uint16_t corps : order) {
        if (corps >= kGunCount) continue;
        FillCorps(corps, soldiers, &BusyoData::soldiers,
                  [cap](const BusyoData& b) { return b.soldiers < cap; });
    }
    for (uint16_t corps : order) {
        if (corps >= kGunCount) continue;
        FillCorps(corps, guns, &BusyoData::guns,
                  [](const BusyoData& b) { return b.guns < 250 && b.guns < b.soldiers; });
    }
}
