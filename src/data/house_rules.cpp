/*
 * Derives totals and ratings by following ids from house to corps to general through the record
 * arrays. Ids out of range, such as the 0xFFFF of an empty slot, are skipped or give 0. The
 * results are worked out afresh on each call; only the house's kokudaka is stored, by
 * UpdateDaimyoKokudaka, and ComputeDaimyoSoldierLimit reads that stored value, so it has to be
 * refreshed first when castles change hands.
 */
#include "data/house_rules.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/naming_tables.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"

namespace {

template <typename Field>
uint16_t SumMembers(uint16_t corps, Field field) {
    if (corps >= kGunCount) return 0;
    uint16_t sum = 0;
    for (int i = 0; i < 4; ++i) {
        const uint16_t g = Gun[corps].members[i];
        if (g < kBusyoCount) sum += field(Busyo[g]);
    }
    return sum;
}

// (the best value among the members + the commander's own) / 20.
template <typename Field>
int CorpsAbility(uint16_t corps, Field field) {
    if (corps >= kGunCount) return 0;
    const uint16_t commander = Gun[corps].members[0];
    // Without a commander in slot 0 the corps rates 0, even if other slots are filled.
    if (commander >= kBusyoCount) return 0;
    int best = 0;
    for (int i = 0; i < 4; ++i) {
        const uint16_t g = Gun[corps].members[i];
        if (g < kBusyoCount) best = std::max<int>(best, field(Busyo[g]));
    }
    // With a best value of 90 and a commander at 70 this is 160 / 20 = 8. A commander who is
    // himself the best counts twice: 180 / 20 = 9.
    return (best + field(Busyo[commander])) / 20;
}

}  // namespace

uint16_t SumCorpsSoldiers(uint16_t corps) {
    return SumMembers(corps, [](const BusyoData& b) { return b.soldiers; });
}

uint16_t SumCorpsGuns(uint16_t corps) {
    return SumMembers(corps, [](const BusyoData& b) { return b.guns; });
}

uint32_t SumDaimyoSoldiers(uint8_t house) {
    if (house >= kDaimCount) return 0;
    uint32_t sum = 0;
    for (int i = 0; i < 64; ++i) {
        // Empty entries are skipped rather than ending the scan, so the list may have gaps.
        const uint16_t corps = Daim[house].corpsList[i];
        if (corps >= kGunCount) continue;
        for (int m = 0; m < 4; ++m) {
            const uint16_t g = Gun[corps].members[m];
            if (g < kBusyoCount) sum += Busyo[g].soldiers;
        }
    }
    return sum;
}

uint16_t UpdateDaimyoKokudaka(uint8_t house) {
    if (house >= kDaimCount) return 0;
    uint16_t sum = 0;
    // Each province is rounded down before it is added: kokudaka 155 at a share of 33 gives 51.
    for (int p = 0; p < kKuniCount; ++p)
        sum += static_cast<uint16_t>(Kuni[p].kokudaka * GetProvinceShare(p, house) / 100);
    Daim[house].kokudaka = sum;
    return sum;
}

int ComputeDaimyoSoldierLimit(uint8_t house) {
    if (house >= kDaimCount) return 0;
    const int level = Daim[house].level, mobilisation = Daim[house].mobilisation;
    // Level 2 and mobilisation 50 give 66 + 60 + 200 = 326, so a kokudaka of 300 allows 978.
    const int perThousand = (6 - level) * 33 * (100 - mobilisation) / 100 + (5 - level) * 20 + 200;
    return Daim[house].kokudaka * perThousand / 100;
}

int GetTitleRank(uint8_t titleCode) {
    for (int r = 0; r < 18; ++r)
        for (uint8_t code : CourtTitleRanks[r])
            if (code == titleCode) return 8 + r;
    return 0;
}

int GetCorpsMilitary(uint16_t corps) {
    return CorpsAbility(corps, [](const BusyoData& b) { return b.military; });
}

int GetCorpsIntellect(uint16_t corps) {
    return CorpsAbility(corps, [](const BusyoData& b) { return b.intellect; });
}

int GetCorpsPolitics(uint16_t corps) {
    return CorpsAbility(corps, [](const BusyoData& b) { return b.politics; });
}

int RateCorps(uint16_t corps) {
    if (corps >= kGunCount) return 0;
    // Politics does not enter the rating.
    return GetCorpsMilitary(corps) + GetCorpsIntellect(corps) + CountCorpsMembers(corps);
}
