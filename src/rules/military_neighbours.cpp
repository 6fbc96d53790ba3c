/*
 * Picks the houses the current computer house will court by diplomacy, then marks the castles it
 * may attack. AssessNeighborHousesAI rates other houses in Daim[].scratchMark, fills a list from
 * subordination partners, allies and remaining candidates in that order, and stores it in
 * aiDiplomacyHouses. MarkHostileCastles reads that list to spare those houses' castles, so it has
 * to run afterwards. Its result, Siro[].aiTarget, is what the recruiting code looks at.
 */
#include <algorithm>
#include <vector>

#include "data/castle_relations.h"
#include "data/province_rules.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"

namespace {

constexpr uint8_t kNoThreat = 0;  // scratchMark of a house that is no candidate

// Treaty slots can hold a number outside the house table, so the range test has to come before the
// Daim lookup.
bool Living(uint8_t house) {
    return house < kDaimCount && Daim[house].head != kNoGeneral;
}

// The houses owning a castle in or next to the provinces where `house` holds a share.
std::vector<bool> NearbyHouses(uint8_t house) {
    // Kuni[].aiScratch is working space that RecruitSoldiersAI overwrites as well, so these marks
    // hold only within this call. The result can include `house` itself; the caller filters it
    // out.
    for (auto& k : Kuni) k.aiScratch = 0;
    for (int p = 0; p < kKuniCount; ++p) {
        if (GetProvinceShare(uint8_t(p), house) <= 0) continue;
        Kuni[p].aiScratch = 1;
        for (uint8_t n : Kuni[p].neighbours)
            if (n < kKuniCount) Kuni[n].aiScratch = 1;
    }
    std::vector<bool> near(kDaimCount, false);
    for (int p = 0; p < kKuniCount; ++p)
        if (Kuni[p].aiScratch)
            ForEachProvinceCastle(uint8_t(p), [&](uint16_t c) {
                if (Siro[c].owner < kDaimCount) near[Siro[c].owner] = true;
            });
    return near;
}

// 1 (far stronger) to 7 (far weaker) by kokudaka, shifted toward the middle by soldiers.
uint8_t ThreatClass(uint8_t house, uint8_t other) {
    const uint32_t own = Daim[house].kokudaka;
    if (own == 0) return 1;  // a house with nothing fears everybody
    // With 100 kokudaka against 160, e is 160, the first bound reached is 150 and the class is 3;
    // fewer soldiers on the other side then make it 4. Class 7 can become 6 through soldiers
    // alone, which makes a poor but well-armed house a candidate.
    const uint32_t e = uint32_t(Daim[other].kokudaka) * 100 / own;
    const uint32_t bounds[] = {300, 200, 150, 100, 67, 34};
    uint8_t cls = 7;
    for (int i = 0; i < 6; ++i)
        if (e >= bounds[i]) {
            cls = uint8_t(i + 1);
            break;
        }
    const uint32_t theirs = SumDaimyoSoldiers(other), ours = SumDaimyoSoldiers(house);
    if (cls > 4 && theirs > ours)
        --cls;
    else if (cls <= 4 && theirs < ours)
        ++cls;
    return cls;
}

bool HasOtherAlly(uint8_t ally, uint8_t house) {
    const DaimData& d = Daim[ally];
    for (int i = 0; i < 8; ++i)
        if (d.treatyHouses[i] < kDaimCount && d.treatyHouses[i] != house &&
            d.treatyKinds[i] == kTreatyAlliance)
            return true;
    return false;
}

void SortLargestFirst(std::vector<uint8_t>& houses) {
    std::stable_sort(houses.begin(), houses.end(),
                     [](uint8_t a, uint8_t b) { return Daim[a].kokudaka > Daim[b].kokudaka; });
}

// How the house courts the remaining candidates, by the strongest class among them and its
// personality: 0 not at all, 1 largest first, 2 largest first but the largest, 3 smallest first.
int CourtingMode(int strongest, int personality) {
    // Rows go by class 1 to 7, columns by personality, with 2 and above sharing the last.
    // Strongest class 5 gives mode 0 for personality 0, mode 3 for 1 and mode 1 for 2.
    static constexpr uint8_t kModes[7][3] = {
        {1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {2, 2, 2}, {0, 3, 1}, {0, 0, 1}, {0, 0, 0},
    };
    return kModes[strongest - 1][std::min(personality, 2)];
}

}  // namespace

void AssessNeighborHousesAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    const size_t wanted = d.aiCpPools[kCpDiplomacy];
    if (wanted == 0) return;

    const std::vector<bool> near =
        d.level >= 4 ? std::vector<bool>(kDaimCount, true) : NearbyHouses(house);
    for (int c = 0; c < kDaimCount; ++c) {
        // Reset before the tests, so a house that fails them does not keep a mark from an earlier
        // run.
        Daim[c].scratchMark = kNoThreat;
        if (!near[c] || !Living(uint8_t(c)) || c == house || d.relations[c] <= 40 ||
            Daim[c].overlord == house)
            continue;
        const uint8_t cls = ThreatClass(house, uint8_t(c));
        if (cls < 7) Daim[c].scratchMark = cls;
    }

    std::vector<uint8_t> chosen;
    auto take = [&](std::vector<uint8_t> houses) {
        for (uint8_t h : houses) {
            if (chosen.size() >= wanted) return;
            if (std::find(chosen.begin(), chosen.end(), h) == chosen.end()) chosen.push_back(h);
        }
    };
    std::vector<uint8_t> vassals, allies;
    for (int i = 0; i < 8; ++i) {
        const uint8_t partner = d.treatyHouses[i];
        if (!Living(partner)) continue;
        // Subordination partners need no candidate mark, so they come first whatever their class.
        if (d.treatyKinds[i] == kTreatySubordination) vassals.push_back(partner);
        // An ally that has another ally must be of class 5 or stronger to get in here. One that is
        // turned down keeps its mark and can still come up among the rest.
        if (d.treatyKinds[i] == kTreatyAlliance && Daim[partner].scratchMark != kNoThreat &&
            d.relations[partner] < d.hostilityThreshold &&
            (!HasOtherAlly(partner, house) || Daim[partner].scratchMark <= 5))
            allies.push_back(partner);
    }
    SortLargestFirst(vassals);
    take(vassals);
    SortLargestFirst(allies);
    take(allies);
    for (uint8_t a : allies) Daim[a].scratchMark = kNoThreat;

    std::vector<uint8_t> rest;
    int strongest = 7;
    for (int c = 0; c < kDaimCount; ++c)
        if (Daim[c].scratchMark != kNoThreat &&
            std::find(chosen.begin(), chosen.end(), uint8_t(c)) == chosen.end()) {
            rest.push_back(uint8_t(c));
            strongest = std::min<int>(strongest, Daim[c].scratchMark);
        }
    SortLargestFirst(rest);
    // An empty `rest` goes to mode 0; otherwise case 2 would step past the end with begin() + 1.
    // With a single candidate, case 2 courts nobody.
    switch (rest.empty() ? 0 : CourtingMode(strongest, d.personality)) {
        case 1:
            take(rest);
            break;
        case 2:
            take(std::vector<uint8_t>(rest.begin() + 1, rest.end()));
            break;
        case 3:
            take(std::vector<uint8_t>(rest.rbegin(), rest.rend()));
            break;
        default:
            break;
    }
    std::copy(chosen.begin(), chosen.end(), d.aiDiplomacyHouses);
}

void MarkHostileCastles() {
    const uint8_t house = CurrentHouse();
    const DaimData& d = Daim[house];
    MarkCastleRelations(house);
    for (auto& s : Siro) {
        s.aiTarget = 0;
        if (s.allegiance != kAllegianceOther) continue;
        // An ownerless castle is a target unless the first corps in its garrison is led by a
        // dormant Monto general.
        if (s.owner == kNoHouse) {
            const uint16_t corps = s.garrison[0];
            const uint16_t leader = corps < kGunCount ? Gun[corps].members[0] : kNoGeneral;
            if (leader < kBusyoCount && Busyo[leader].status == kStatusDormantMonto) continue;
        } else if (s.owner < kDaimCount) {
            // In game stage 2 good relations no longer protect a castle, but a place in the
            // diplomacy list still does.
            if (SysDat.gameStage != 2 && d.relations[s.owner] >= d.hostilityThreshold) continue;
            if (std::find(std::begin(d.aiDiplomacyHouses), std::end(d.aiDiplomacyHouses),
                          s.owner) != std::end(d.aiDiplomacyHouses))
                continue;
        }
        s.aiTarget = 1;
    }
}
