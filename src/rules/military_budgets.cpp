/*
 * Divides the current house's CP and gold into pools for later spending, guided by a stance chosen
 * from soldiers, season and mobilisation. Each reservation takes its amount out of cp and gold at
 * once, so whatever runs later sees only the rest. The reset must come first because it clears the
 * pools, the stance and the hostility threshold. The stance must be known before mobilisation,
 * moves and campaign funds are reserved, diplomacy must precede moves, and the split comes last
 * since it leaves cp at 0.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "data/province_rules.h"
#include "data/random.h"
#include "rules/house_cost_tables.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"

namespace {

bool SpringOrSummer() {
    return SysDat.season < 2;
}

uint32_t GeneralsInCorps(uint8_t house) {
    uint32_t n = 0;
    ForEachHouseCorps(house, [&](uint16_t corps) { n += CountCorpsMembers(corps); });
    return n;
}

// Some province it holds has a poor harvest for its share.
bool HouseUnsettled(uint8_t house) {
    // A larger share demands a better harvest: a share of 80 with harvest 69 counts as unsettled,
    // a share of 79 with harvest 50 does not. Provinces without a share are passed over.
    for (int p = 0; p < kKuniCount; ++p) {
        const int share = GetProvinceShare(uint8_t(p), house);
        if (share <= 0) continue;
        const int harvest = Kuni[p].harvestRate;
        if ((share >= 80 && harvest < 70) || (share <= 79 && harvest < 50)) return true;
    }
    return false;
}

}  // namespace

uint32_t SumHouseSoldiersByCorps(uint8_t house) {
    uint32_t sum = 0;
    ForEachHouseCorps(house, [&](uint16_t corps) { sum += SumCorpsSoldiers(corps); });
    return sum;
}

void ResetMilitaryScratchAI() {
    DaimData& d = Daim[CurrentHouse()];
    d.hostilityThreshold = 0;
    std::memset(d.aiGoldPools, 0, sizeof d.aiGoldPools);  // packed: no references to the fields
    std::fill(std::begin(d.aiCpPools), std::end(d.aiCpPools), uint8_t(0));
    std::fill(std::begin(d.aiDiplomacyHouses), std::end(d.aiDiplomacyHouses), kNoHouse);
    std::fill(std::begin(d.aiTargetProvinces), std::end(d.aiTargetProvinces), kNoProvince);
    d.aiStance = kStanceMobilise;
    // CP grows by a quarter and is capped to fit its byte: 100 becomes 125, and from 204 on the
    // result is 255. Each further call would raise it again.
    d.cp = uint8_t(std::min(d.cp * 5 / 4, 255));
}

void RollHostilityThresholdAI() {
    Daim[CurrentHouse()].hostilityThreshold = uint8_t(61 + RandomUpTo(19));
}

void ChooseMilitaryStanceAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    const int64_t limit = ComputeDaimyoSoldierLimit(house);
    const int64_t soldiers = SumDaimyoSoldiers(house);
    const int64_t capacity = int64_t(GeneralsInCorps(house)) * SysDat.soldierCap;
    const bool autumnOrWinter = !SpringOrSummer();
    // Two ceilings apply, the house's soldier limit and what its generals can lead. Passing 90 %
    // of either ends the build-up: with a limit of 1000, 901 soldiers are enough.
    if (limit * 9 / 10 < soldiers || capacity * 9 / 10 < soldiers) {
        d.aiStance = autumnOrWinter || d.mobilisation > 79 ? kStanceSteady : kStanceMobilise;
    } else if (autumnOrWinter) {
        d.aiStance = kStanceSteady;
    } else if (SysDat.gameStage == 0) {
        d.aiStance = kStanceMobilise;
    } else {
        // Personality sets how small an army must be for the house to rest. With personality 2 the
        // factor is 5, so it rests while the soldiers are at most half of both ceilings.
        const int f = d.personality + 3;
        if (limit * f / 10 >= soldiers && capacity * f / 10 >= soldiers)
            d.aiStance = kStanceRest;
        else
            d.aiStance = d.mobilisation >= 80 ? kStanceSteady : kStanceMobilise;
    }
}

void ReserveMobilizationCpAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (SysDat.difficulty == 0 || d.aiStance != kStanceMobilise || !SpringOrSummer()) return;
    // The cost falls as mobilisation rises: 0 costs 6 CP, 60 costs 57 / 18 = 3, and 79 costs 2.
    // The next test demands more CP than the cost, so at least one is left.
    const int cost = (117 - d.mobilisation) / 18;
    if (d.cp <= cost || d.mobilisation >= 80) return;
    // With poor harvests the house mobilises only if it is rich: kokudaka 100 at level 2 requires
    // 100 * 3 * 2 = 600 gold.
    if (HouseUnsettled(house) && d.gold < uint32_t(d.kokudaka) * (d.level + 1) * 2) return;
    d.aiCpPools[kCpOperations] = uint8_t(cost);
    d.cp = uint8_t(d.cp - cost);
}

void ReserveDiplomacyBudgetAI() {
    DaimData& d = Daim[CurrentHouse()];
    const uint32_t unit = SysDat.gameStage == 0 ? 50 : SysDat.gameStage * 100u;
    // The scarcest of three bounds counts. At stage 1 a unit is 100 gold, so personality 2, 20 CP
    // and 250 gold give min(3, 20, 2) = 2.
    const uint32_t count =
        std::min({uint32_t(SysDat.gameStage + d.personality), uint32_t(d.cp), d.gold / unit});
    if (count == 0) return;
    const uint8_t envoys = uint8_t(std::min(count, 10u));
    d.aiCpPools[kCpDiplomacy] = envoys;
    d.cp = uint8_t(d.cp - envoys);
    d.aiGoldPools[kGoldDiplomacy] = unit * count;
    d.gold -= unit * count;
}

void ReserveCorpsMoveBudgetAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (d.aiStance == kStanceRest) return;
    const uint32_t cost = CostForLevel(MoveCostTable, d.level);
    // The last bound adds the diplomacy CP back to find half of what there was before that
    // reservation: 10 CP left and 4 reserved allow at most 7 moves.
    const uint32_t moves = std::min(
        {uint32_t(d.kokudaka / (d.personality * 200 + 800) + 4), uint32_t(CountDaimyoCorps(house)),
         uint32_t(d.cp), d.gold / cost, uint32_t(d.cp + d.aiCpPools[kCpDiplomacy]) / 2});
    d.aiCpPools[kCpMoves] = uint8_t(moves);
    d.cp = uint8_t(d.cp - moves);
    d.aiGoldPools[kGoldMoves] = moves * cost;
    d.gold -= moves * cost;
}

void ReserveCampaignFundsAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (d.aiStance == kStanceRest) return;
    const int wanted =
        std::min(d.kokudaka / (d.personality * 200 + 800) + 2, CountDaimyoCorps(house));
    // Corps strong for their size: above 80 % of a general's cap for one member, 140 % for two...
    std::vector<uint16_t> strong;
    ForEachHouseCorps(house, [&](uint16_t corps) {
        const int members = CountCorpsMembers(corps);
        // The share demanded per member falls as the corps grows. With a cap of 500, one member
        // needs over 400 soldiers and four need over 1000 together. An empty corps fails, as 0 is
        // not above 0.
        if (SumCorpsSoldiers(corps) * 10 > members * SysDat.soldierCap * (9 - members))
            strong.push_back(corps);
    });
    std::stable_sort(strong.begin(), strong.end(), [](uint16_t a, uint16_t b) {
        return SumCorpsSoldiers(a) > SumCorpsSoldiers(b);
    });
    int funded = 0;
    for (uint16_t corps : strong) {
        if (funded >= wanted) break;
        // A corps of 1000 soldiers at house level 2 costs 1000 * 2 / 50 = 40 gold.
        const uint32_t funds = uint32_t(SumCorpsSoldiers(corps)) * d.level / 50;
        // Twice the sum must be at hand, so one corps takes at most half the remaining gold. The
        // loop goes on after a refusal because a smaller corps may still be affordable.
        if (d.gold < 2 * funds) continue;
        d.aiGoldPools[kGoldCampaign] += funds;
        d.gold -= funds;
        ++funded;
    }
}

void SplitCpIntoPoolsAI() {
    DaimData& d = Daim[CurrentHouse()];
    d.aiCpPools[kCpPolitical] = uint8_t(d.cp / 2);
    // The odd point goes to the military pool: 7 CP split into 3 political and 4 military.
    d.aiCpPools[kCpMilitary] = uint8_t(d.cp - d.cp / 2);
    d.cp = 0;
}
