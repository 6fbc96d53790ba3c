/*
 * Spends the current house's military points on its retainers, one point for each stipend raise or
 * successful retirement. Both routines copy the candidates into a list, filter and rank them, and
 * stop when the pool in Daim runs dry, so whichever runs first leaves less for the other.
 */
#include <algorithm>
#include <vector>

#include "data/random.h"
#include "data/regeneration.h"
#include "rules/house_cost_tables.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"

namespace {

constexpr uint8_t kStipendMax = 250;

int BestAbility(const BusyoData& b) {
    return std::max({b.military, b.intellect, b.politics});
}

// Works on a copied list, so callers may change corps while going through it.
std::vector<uint16_t> RetainersInCorps(uint8_t house, bool vassalCorpsToo) {
    std::vector<uint16_t> generals;
    ForEachHouseCorps(house, [&](uint16_t corps) {
        if (!vassalCorpsToo && (Gun[corps].flags & kCorpsVassal)) return;
        for (uint16_t g : Gun[corps].members)
            if (g < kBusyoCount && Busyo[g].status == kStatusRetainer) generals.push_back(g);
    });
    return generals;
}

bool DeservesRaise(uint16_t general, uint16_t kokudaka) {
    const BusyoData& b = Busyo[general];
    // Rejecting a lifespan below the age first keeps the years left in the next test from being
    // negative.
    if (b.loyalty >= 100 || b.lifespan < b.age) return false;
    // Generals with under three years left need an ability of 90 or more.
    if (b.lifespan - b.age < 3 && BestAbility(b) <= 89) return false;
    if (BestAbility(b) <= 50 && GeneralCommandSoldiers(general) < SysDat.soldierCap / 10)
        return false;
    // With kokudaka 1000 a stipend above 50 gets no raise. This is tested once per general, before
    // his first raise.
    return b.stipend < kStipendMax && b.stipend <= kokudaka / 20;
}

}  // namespace

int StipendCandidateScore(uint16_t general) {
    const BusyoData& b = Busyo[general];
    return b.military + b.intellect + b.politics / 2;
}

int GeneralCommandSoldiers(uint16_t general) {
    const BusyoData& b = Busyo[general];
    // A commander counts for his whole corps, any other general for his own men.
    if (b.corps < kGunCount && Gun[b.corps].members[0] == general) return SumCorpsSoldiers(b.corps);
    return b.soldiers;
}

int GeneralAbilitySum(uint16_t general) {
    const BusyoData& b = Busyo[general];
    return b.military + b.intellect + b.politics;
}

void RaiseStipendsAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    // A reference, so every point spent is taken from the house record at once.
    uint8_t& pool = d.aiCpPools[kCpMilitary];
    if (pool == 0) return;
    const uint16_t kokudaka = UpdateDaimyoKokudaka(house);
    std::vector<uint16_t> candidates = RetainersInCorps(house, true);
    std::erase_if(candidates, [&](uint16_t g) { return !DeservesRaise(g, kokudaka); });
    std::stable_sort(candidates.begin(), candidates.end(), [](uint16_t a, uint16_t b) {
        if (StipendCandidateScore(a) != StipendCandidateScore(b))
            return StipendCandidateScore(a) > StipendCandidateScore(b);
        return GeneralCommandSoldiers(a) > GeneralCommandSoldiers(b);
    });
    const int step = CostForLevel(StipendStepTable, d.level);
    for (uint16_t g : candidates) {
        BusyoData& b = Busyo[g];
        // Each raise adds 10 to 30 loyalty, so a general at 62 needs two to four raises. The best
        // candidate is brought to 100 before the next gets a point.
        while (b.loyalty < 100) {
            if (pool == 0) return;
            b.stipend = uint8_t(std::min(b.stipend + step, int(kStipendMax)));
            b.loyalty = uint8_t(std::min(b.loyalty + RandomUpTo(20) + 10, 200));
            --pool;
        }
    }
}

void RetireGeneralsAI() {
    const uint8_t house = CurrentHouse();
    uint8_t& pool = Daim[house].aiCpPools[kCpMilitary];
    if (pool == 0) return;
    std::vector<uint16_t> candidates = RetainersInCorps(house, false);
    std::erase_if(candidates, [](uint16_t g) {
        const BusyoData& b = Busyo[g];
        if (b.age < 45) return true;
        // Able generals are left out: abilities 72, 30 and 20 give 7 + 3 + 2 = 12 and stay in
        // service, while 72, 15 and 15 give 9 and remain a candidate.
        return BestAbility(b) >= 70 && b.military / 10 + b.intellect / 10 + b.politics / 10 > 10;
    });
    std::stable_sort(candidates.begin(), candidates.end(), [](uint16_t a, uint16_t b) {
        return GeneralAbilitySum(a) > GeneralAbilitySum(b);
    });
    for (uint16_t g : candidates) {
        if (pool == 0) return;
        // A failed attempt costs nothing, and the next candidate is tried.
        if (RegenerateGeneral(g)) --pool;
    }
}

void ClearCorpsActedFlags() {
    ForEachHouseCorps(CurrentHouse(),
                      [](uint16_t corps) { Gun[corps].flags &= uint8_t(~kCorpsActed); });
}
