/*
 * Settles each house's gold and command points for the season. PayIncome takes SeasonIncome, bends
 * it by difficulty and adds it up to kGoldMax; PayAutumnUpkeep subtracts AutumnUpkeep in season 2.
 * Sums are built in 64 bits and clamped before being narrowed, so large houses do not wrap around.
 */
#include "rules/season_economy.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/province_rules.h"
#include "rules/game_view.h"

const uint8_t CpLevelBonus[6] = {1, 2, 5, 8, 11, 15};

namespace {

// Skips empty corps entries and empty member places, so f sees only existing generals.
template <typename F>
void ForHouseCorpsMembers(uint8_t house, F f) {
    for (uint16_t corps : Daim[house].corpsList) {
        if (corps >= kGunCount) continue;
        for (uint16_t g : Gun[corps].members)
            if (g < kBusyoCount) f(Busyo[g]);
    }
}

}  // namespace

uint32_t SeasonIncome(uint8_t house) {
    uint64_t towns = 0;
    for (const SiroData& s : Siro)
        if (s.owner == house) towns += s.town;
    uint64_t mines = 0, harvest = 0;
    for (int p = 0; p < kKuniCount; ++p) {
        const uint64_t share = GetProvinceShare(static_cast<uint8_t>(p), house);
        mines += share * Kuni[p].mine / 100;
        // The harvest counts in autumn alone. Both rate and share are percentages, hence the
        // 10000: kokudaka 200 at rate 100 and share 50 gives 100, which the final sum doubles.
        if (SysDat.season == 2)
            harvest += uint64_t(Kuni[p].kokudaka) * Kuni[p].harvestRate * share / 10000;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(towns + 2 * mines + 2 * harvest, UINT32_MAX));
}

// Difficulties 0 and 2 mirror each other: an income of 1000 becomes 1200 for the player and 800
// for the others at 0, and the reverse at 2. Other values leave it unchanged.
uint32_t AdjustIncomeForDifficulty(uint32_t income, uint8_t difficulty, bool player) {
    const uint64_t v = income;
    if (difficulty == 0) return static_cast<uint32_t>(player ? v * 6 / 5 : v * 4 / 5);
    if (difficulty == 2) return static_cast<uint32_t>(player ? v * 4 / 5 : v * 6 / 5);
    return income;
}

uint32_t AutumnUpkeep(uint8_t house) {
    const DaimData& d = Daim[house];
    uint64_t stipends = 0, soldiers = 0;
    ForHouseCorpsMembers(house, [&](const BusyoData& b) {
        // Stipends are owed to generals of status 0 only, while the soldiers of every member
        // count.
        if (b.status == 0) stipends += b.stipend;
        soldiers += b.soldiers;
    });
    uint64_t levels = 0;
    for (const SiroData& s : Siro)
        if (s.owner == house) levels += s.level;
    // The soldiers' part for 2000 units at mobilisation 40 is 2000 * 40 * 25 / 10000 = 200.
    const uint64_t upkeep = uint64_t(d.kokudaka) * d.prestige / 100 + stipends +
                            soldiers * d.mobilisation * 25 / 10000 + levels / 10;
    return static_cast<uint32_t>(std::min<uint64_t>(upkeep, UINT32_MAX));
}

void PayIncome() {
    for (int h = 0; h < kDaimCount; ++h) {
        const uint8_t house = static_cast<uint8_t>(h);
        const uint64_t income = AdjustIncomeForDifficulty(SeasonIncome(house), SysDat.difficulty,
                                                          house == SysDat.playerHouse);
        Daim[h].gold = static_cast<uint32_t>(std::min<uint64_t>(Daim[h].gold + income, kGoldMax));
    }
    View().RefreshDaimPalette();
}

void PayAutumnUpkeep() {
    if (SysDat.season != 2) return;
    for (int h = 0; h < kDaimCount; ++h) {
        const uint32_t upkeep = AutumnUpkeep(static_cast<uint8_t>(h));
        // A house that cannot pay ends at 0 gold; the rest is not carried over as a debt.
        Daim[h].gold = upkeep >= Daim[h].gold ? 0 : Daim[h].gold - upkeep;
    }
}

void RegenerateCp() {
    for (int h = 0; h < kDaimCount; ++h) {
        DaimData& d = Daim[h];
        if (d.head >= kBusyoCount) continue;
        // Politics 85 at level 2 gives 8 + 5 = 13. The player gains 13 and another house 16, but
        // both stop at twice the base, 26.
        const int inc = Busyo[d.head].politics / 10 + CpLevelBonus[std::min<int>(d.level, 5)];
        const int gain = h == SysDat.playerHouse ? inc : inc * 5 / 4;
        d.cp = static_cast<uint8_t>(std::min(d.cp + gain, 2 * inc));
    }
    View().RefreshDaimPalette();
}
