/*
 * Spends the military CP pool of the current computer house on its castles and on its mobilisation
 * rate. DevelopCastlesAI clears the scores, picks a keep, lets ScoreCastles rate the house's
 * castles, and passes them to Develop from the highest score down. RaiseMobilizationAI draws on
 * the same pool, so whichever runs first leaves less for the other.
 */
#include <algorithm>

#include "data/province_rules.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"

namespace {

// Links of the castle that lead to a castle of another owner.
uint8_t ForeignLinks(uint16_t castle) {
    uint8_t n = 0;
    for (uint16_t link : Siro[castle].links) {
        if (link == kNoLink) continue;
        const uint16_t other = GetLinkedCastle(link);
        if (other < kSiroCount && Siro[other].owner != Siro[castle].owner) ++n;
    }
    return n;
}

void ScoreCastles(uint8_t house, uint16_t keep) {
    for (int p = 0; p < kKuniCount; ++p) {
        if (NoHouseCorpsInProvince(uint8_t(p), house)) continue;
        ForEachProvinceCastle(uint8_t(p), [&](uint16_t c) {
            SiroData& s = Siro[c];
            if (s.owner != house) return;
            s.tempMark = ForeignLinks(c);
            // Castles without a foreign link are left at score 0, as are finished, well-stocked
            // ones; the keep is exempt from both tests.
            if (c != keep && ((s.level >= s.levelMax && s.provisions >= 90) || s.tempMark == 0))
                return;
            // A castle at level 3 of 10 with provisions 15, two foreign links and no march mark
            // scores 1000 + 2000 + 1000 + 2 - 30 = 3972.
            const int score = 1000 + (s.marchScratch == 1 ? 4000 : 0) +
                              (s.provisions < 20 ? 2000 : 0) +
                              (s.level < s.levelMax / 2 ? 1000 : 0) + s.tempMark - 10 * s.level;
            s.aiScore = uint16_t(score);
        });
    }
}

void Develop(uint8_t house, SiroData& s) {
    DaimData& d = Daim[house];
    uint8_t& pool = d.aiCpPools[kCpMilitary];
    const uint64_t purse = uint64_t(d.gold) * (d.personality + 4) / 10;
    const uint32_t provisionCost = uint32_t(s.level + s.terrain) * (d.level + 1);
    // The caller guarantees at least one CP here. Provisions may use it up, hence the second pool
    // check before building.
    if (s.provisions < 90 && purse >= provisionCost) {
        --pool;
        d.gold -= provisionCost;
        s.provisions = uint8_t(std::min(s.provisions + 10, 100));
    }
    if (pool == 0) return;
    if (s.level > d.level * 6 + 6 || s.level >= s.levelMax) return;
    const int wanted =
        std::min(1 + (SysDat.gameStage >= 1 ? 1 : 0) + (s.level < s.levelMax / 2 ? 1 : 0),
                 s.levelMax - s.level);
    // Worked out again because provisions may have lowered the gold.
    const uint64_t budget = uint64_t(d.gold) * (d.personality + 4) / 10;
    for (int n = wanted; n >= 1; --n) {
        // At level 5 and terrain 5, three levels cost 90, two 50 and one 20; the loop takes the
        // largest step the budget covers.
        const uint32_t cost = uint32_t(n * (n + 3) * (s.level + s.terrain + 10) / 4);
        if (budget < cost) continue;
        --pool;
        d.gold -= cost;
        s.level = uint8_t(s.level + n);
        return;
    }
}

}  // namespace

void DevelopCastlesAI() {
    const uint8_t house = CurrentHouse();
    int keep = -1;
    for (int c = 0; c < kSiroCount; ++c) {
        Siro[c].tempMark = 0;
        Siro[c].aiScore = 0;
        if (Siro[c].owner == house && (keep < 0 || Siro[c].levelMax > Siro[keep].levelMax))
            keep = c;
    }
    if (keep < 0) return;
    ScoreCastles(house, uint16_t(keep));
    while (Daim[house].aiCpPools[kCpMilitary] > 0) {
        int best = -1;
        for (int c = 0; c < kSiroCount; ++c)
            if (Siro[c].aiScore > 0 && (best < 0 || Siro[c].aiScore > Siro[best].aiScore)) best = c;
        if (best < 0) return;
        // Cleared before Develop, which may spend nothing, so the loop still ends and each castle
        // gets one turn.
        Siro[best].aiScore = 0;
        Develop(house, Siro[best]);
    }
}

void RaiseMobilizationAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (d.mobilisation >= 100 || d.mobilisationStep == 0 || d.aiCpPools[kCpMilitary] < 5) return;
    if (d.kokudaka == 0) return;  // a house without land has no farmers to draft
    uint32_t largest = 0;
    for (const DaimData& other : Daim)
        if (other.head != kNoGeneral) largest = std::max<uint32_t>(largest, other.kokudaka);
    // With the largest house at 600 and this one at 200, e is 900. In 1560 with personality 2 that
    // gives 30000 / 1400 = 21, so mobilisation rises only from 21 or less.
    const uint32_t e = largest * 300 / d.kokudaka;
    const int years = std::max(SysDat.year - 1500, 0);
    if (years * 500 / int(std::min<uint32_t>(e, 1500) + d.personality * 100 + 300) < d.mobilisation)
        return;
    d.aiCpPools[kCpMilitary] = uint8_t(d.aiCpPools[kCpMilitary] - 5);
    d.mobilisation = uint8_t(std::min(d.mobilisation + d.mobilisationStep, 100));
}
