/*
 * Concentrates the generals of a castle's independent corps into as few corps as will hold them.
 * The two public calls differ only in the test on the leader's status, which keeps regular and
 * monto corps apart. Regroup collects the generals, sorts them by soldiers, deals them out in
 * fours and disbands the corps that get none.
 */
#include "rules/independent_regroup.h"

#include <algorithm>
#include <vector>

#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/slot_lookups.h"

namespace {

// The former morale is kept beside the general because the corps records are overwritten while the
// dealing goes on.
struct Dealt {
    uint16_t general;
    uint8_t formerMorale;
};

bool LedByRegular(uint16_t corps) {
    const uint16_t g = Gun[corps].members[0];
    return g < kBusyoCount && Busyo[g].status == 0;
}

bool LedByMonto(uint16_t corps) {
    const uint16_t g = Gun[corps].members[0];
    return g < kBusyoCount && (Busyo[g].status == 2 || Busyo[g].status == 9);
}

// The soldier-weighted mean of the morale the generals bring; the plain mean when none of
// them has soldiers.
uint8_t MeanMorale(const Dealt* first, const Dealt* last) {
    // 300 soldiers at morale 80 and 100 at 40 give 28000 / 400 = 70. The range must not be empty,
    // or the plain mean would divide by zero.
    uint32_t weighted = 0, soldiers = 0, plain = 0;
    for (const Dealt* d = first; d != last; ++d) {
        weighted += uint32_t(Busyo[d->general].soldiers) * d->formerMorale;
        soldiers += Busyo[d->general].soldiers;
        plain += d->formerMorale;
    }
    if (soldiers > 0) return uint8_t(weighted / soldiers);
    return uint8_t(plain / uint32_t(last - first));
}

void Regroup(uint16_t castle, bool (*led)(uint16_t)) {
    if (castle >= kSiroCount) return;
    std::vector<uint16_t> corps;
    for (uint16_t c : Siro[castle].garrison)
        if (c < kGunCount && led(c)) corps.push_back(c);
    if (corps.size() < 2) return;

    std::vector<Dealt> generals;
    for (uint16_t c : corps)
        for (uint16_t g : Gun[c].members)
            if (g < kBusyoCount) generals.push_back({g, Gun[c].morale});
    std::stable_sort(generals.begin(), generals.end(), [](const Dealt& a, const Dealt& b) {
        return Busyo[a.general].soldiers > Busyo[b.general].soldiers;
    });

    for (size_t k = 0; k < corps.size(); ++k) {
        GunData& gun = Gun[corps[k]];
        // With three corps and five generals the first gets four and the second one; for the
        // third, first and last are both 5, so it is disbanded.
        const size_t first = std::min(k * 4, generals.size());
        const size_t last = std::min(first + 4, generals.size());
        for (size_t m = 0; m < 4; ++m) {
            const bool dealt = first + m < last;
            gun.members[m] = dealt ? generals[first + m].general : kNoGeneral;
            if (dealt) Busyo[gun.members[m]].corps = corps[k];
        }
        if (first == last) {
            DisbandCorps(kNoHouse, corps[k], castle);
            gun.targetCastle = kNoCastle;
            gun.morale = 0;
        } else {
            // last may equal the vector's size, so the end is formed by pointer arithmetic and not
            // by indexing.
            gun.morale = MeanMorale(&generals[first], &generals[0] + last);
        }
    }
    CompactCastleCorpsLists(castle);
}

}  // namespace

void RegroupIndependentCorps(uint16_t castle) {
    Regroup(castle, LedByRegular);
}

void RegroupMontoCorps(uint16_t castle) {
    Regroup(castle, LedByMonto);
}
