/*
 * Picks a corps a house can spare and moves it into another house's corps range as a loan. A
 * kNoCorps result from CorpsToLend must be ruled out before LendCorps, which indexes Gun with its
 * corps argument unchecked.
 */
#include "rules/corps_lending.h"

#include <utility>

#include "rules/house_corps.h"

namespace {

}  // namespace

uint16_t CorpsToLend(uint8_t lender) {
    uint16_t best = kNoCorps;
    ForEachHouseCorps(lender, [&](uint16_t corps) {
        const uint16_t commander = Gun[corps].members[0];
        if (commander >= kBusyoCount || Busyo[commander].status != kStatusRetainer) return;
        if (best == kNoCorps || SumCorpsSoldiers(corps) > SumCorpsSoldiers(best)) best = corps;
    });
    return best;
}

uint16_t LendCorps(uint8_t borrower, uint8_t lender, uint16_t corps, uint16_t castle) {
    const uint16_t entry = FindDaimyoCorpsSlot(lender, corps);
    if (entry != kNotFound) Daim[lender].corpsList[entry] = kNoCorps;
    GunData& old = Gun[corps];
    if (old.castle < kSiroCount) {
        for (uint16_t& g : Siro[old.castle].garrison)
            if (g == corps) g = kNoCorps;
        CompactCastleCorpsLists(old.castle);
    }
    const uint16_t n = AllocateCorps(borrower);
    // The whole record moves to the slot AllocateCorps gave, and the old slot is left with that
    // slot's former contents. The lender's list and old garrison are cleared beforehand, while
    // Gun[corps] still names the old castle.
    std::swap(Gun[corps], Gun[n]);
    Daim[borrower].corpsList[FindDaimyoCorpsSlot(borrower, kNoCorps)] = n;
    GunData& gun = Gun[n];
    Siro[castle].garrison[2] = n;
    CompactCastleCorpsLists(castle);
    gun.castle = castle;
    gun.flags &= uint8_t(~kCorpsActed);
    gun.lentBy = lender;
    gun.targetCastle = kNoCastle;
    for (uint16_t g : gun.members)
        if (g < kBusyoCount) Busyo[g].corps = n;
    return n;
}
