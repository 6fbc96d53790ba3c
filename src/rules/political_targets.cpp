/*
 * Chooses the provinces the computer house will attack and stores them in aiTargetProvinces, in
 * order of preference. Castles with aiTarget set that are linked to the house's own mark their
 * provinces in Kuni[].aiScratch, the eligible ones get a score in aiScore, and PickTarget is then
 * called until the quota is full or nothing is left. If no province was even a candidate, the
 * house worsens its relation with its weakest neighbour instead. The aiTarget flags must be up to
 * date before this runs.
 */
#include <algorithm>
#include <iterator>
#include <climits>

#include "data/province_rules.h"
#include "data/random.h"
#include "rules/house_corps.h"
#include "rules/house_relations.h"
#include "rules/military_planner.h"
#include "rules/political_plan.h"

namespace {

// Candidate means within reach but without a firm base to attack from; only eligible provinces can
// become targets.
constexpr uint8_t kCandidate = 1;
constexpr uint8_t kEligible = 2;

// H holds the province firmly enough to strike out from it.
bool StrongBase(uint8_t province, uint8_t house) {
    const KuniData& k = Kuni[province];
    const int p = Daim[house].personality;
    const int ratio = HouseCastleLevelRatio(province, house);
    const bool whole = GetProvinceShare(province, house) >= 100;
    // The demands rise with personality. At 2 the castle share must exceed 90, sentiment 70 (50 in
    // a free target province), yield 50 % of its maximum, and castle levels 60 % (30 if the whole
    // province is held). The test of kokudakaMax has to precede the division.
    return OwnCastleShareOfProvince(province) > p * 10 + 70 &&
           k.sentiment > p * 5 + (IsProvinceFreeTarget(province) ? 40 : 60) && k.kokudakaMax > 0 &&
           k.kokudaka * 100 / k.kokudakaMax > p * 5 + 40 &&
           ratio > (whole ? p * 5 + 20 : p * 10 + 40);
}

void MarkCandidates(uint8_t house) {
    for (KuniData& k : Kuni) k.aiScratch = 0;
    for (int c = 0; c < kSiroCount; ++c) {
        if (Siro[c].owner != house) continue;
        const uint8_t j = GetCastleProvince(uint16_t(c));
        for (uint16_t link : Siro[c].links) {
            const uint16_t t = GetLinkedCastle(link);
            if (t >= kSiroCount || !Siro[t].aiTarget) continue;
            const uint8_t u = GetCastleProvince(t);
            if (u >= kKuniCount) continue;
            // A target in the same province needs no base, nor does any target for a house below
            // level 2. Once eligible, a province is not lowered to candidate by a weaker link.
            if (u == j || Daim[house].level < 2 || (j < kKuniCount && StrongBase(j, house)))
                Kuni[u].aiScratch = kEligible;
            else if (Kuni[u].aiScratch != kEligible)
                Kuni[u].aiScratch = kCandidate;
        }
    }
}

int RawScore(uint8_t province, uint8_t house) {
    int hv = 0, soldiers = 0, own = 0, others = 0, towns = 0;
    ForEachProvinceCastle(province, [&](uint16_t c) {
        const SiroData& s = Siro[c];
        towns += s.townMax;
        if (s.aiTarget) {
            hv += s.level + s.terrain;
            soldiers += SumCastleSoldiers(c);
        } else {
            others += s.level + s.terrain;
        }
        if (s.owner == house) own += s.level + s.terrain;
    });
    // For example, 400 of yield, mine and towns with hv 10, own 10 and others 30 gives 400 * 20 /
    // 40 = 200. With 2000 soldiers and a recruitMorale of 50, (10 + 50) * 50 / 50 = 60 is taken
    // off, leaving 10140 plus the random part.
    const KuniData& k = Kuni[province];
    const int value =
        hv + others == 0 ? 0 : (k.kokudaka + k.mine + towns) * (hv + own) / (hv + others);
    return 10000 + RandomUpTo(99) + value - (hv + soldiers / 40) * k.recruitMorale / 50;
}

void ScoreEligible(uint8_t house) {
    int scores[kKuniCount] = {};
    int lowest = INT_MAX;
    for (int p = 0; p < kKuniCount; ++p) {
        Kuni[p].aiScore = 0;
        if (Kuni[p].aiScratch != kEligible) continue;
        scores[p] = RawScore(uint8_t(p), house);
        lowest = std::min(lowest, scores[p]);
    }
    // Takes the base of 10000 off again, or more if a score fell to it or below, so that the
    // lowest becomes 1: a lowest of 9500 lowers all by 9499, one of 10100 by 10000 and stays at
    // 100.
    const int lowering = lowest > 10000 ? 10000 : lowest - 1;
    for (int p = 0; p < kKuniCount; ++p)
        if (Kuni[p].aiScratch == kEligible)
            Kuni[p].aiScore = uint16_t(std::clamp(scores[p] - lowering, 0, 0xFFFF));
}

// Not divided by 100: the hundredths decide between goals that hold the same whole units.
int HeldKokudaka(uint8_t province, uint8_t house) {
    return Kuni[province].kokudaka * GetProvinceShare(province, house);
}

uint8_t PickTarget(uint8_t house) {
    const DaimData& d = Daim[house];
    const uint8_t wishes[4] = {d.homeProvince, d.goalProvinces[0], d.goalProvinces[1],
                               d.goalProvinces[2]};
    auto eligible = [](uint8_t p) { return p < kKuniCount && Kuni[p].aiScratch == kEligible; };
    // In stage 0 the wishes count in their listed order, home province first; later the wish with
    // the largest holding wins.
    if (SysDat.gameStage == 0)
        for (uint8_t p : wishes)
            if (eligible(p)) return p;
    uint8_t best = kNoProvince;
    for (uint8_t p : wishes)
        if (eligible(p) &&
            (best == kNoProvince || HeldKokudaka(p, house) > HeldKokudaka(best, house)))
            best = p;
    if (best != kNoProvince) return best;
    // Without a wish, provinces are tried in tiers by share held: 80 and up, 20 and up, above 0,
    // then any. The score decides only within a tier, so a large foothold beats a better score.
    for (int above : {79, 19, 0, -1}) {
        for (int p = 0; p < kKuniCount; ++p)
            if (eligible(uint8_t(p)) && GetProvinceShare(uint8_t(p), house) > above &&
                (best == kNoProvince || Kuni[p].aiScore > Kuni[best].aiScore))
                best = uint8_t(p);
        if (best != kNoProvince) return best;
    }
    return kNoProvince;
}

// With nothing to attack the house picks a quarrel with its weakest neighbour.
void ProvokeWeakestNeighbour(uint8_t house) {
    DaimData& d = Daim[house];
    uint8_t weakest = kNoHouse;
    for (int c = 0; c < kSiroCount; ++c) {
        if (Siro[c].owner != house) continue;
        for (uint16_t link : Siro[c].links) {
            const uint16_t t = GetLinkedCastle(link);
            if (t >= kSiroCount) continue;
            const uint8_t o = Siro[t].owner;
            if (o == house || o >= kDaimCount) continue;
            // Equal yields go to the lower house number, whatever order the castles are visited
            // in.
            if (weakest == kNoHouse || Daim[o].kokudaka < Daim[weakest].kokudaka ||
                (Daim[o].kokudaka == Daim[weakest].kokudaka && o < weakest))
                weakest = o;
        }
    }
    if (weakest == kNoHouse) return;
    const int step = 5 - d.personality;
    const int stage = SysDat.gameStage;
    // With personality 2 in stage 1 a poorer neighbour costs 6 points of relation and another one
    // 3. In stage 0 a neighbour that is not poorer costs 0.
    LowerRelation(house, weakest,
                  Daim[weakest].kokudaka < d.kokudaka ? step * (stage + 1) : step * stage);
    // The neighbour is struck from the list that DemandReinforcementsAI reads for lenders.
    for (uint8_t& h : d.aiDiplomacyHouses)
        if (h == weakest) h = kNoHouse;
}

}  // namespace

void ChooseStrategicTargets() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    // Cleared before the stance is tested, so a resting house keeps no old targets.
    std::fill(std::begin(d.aiTargetProvinces), std::end(d.aiTargetProvinces), kNoProvince);
    if (d.aiStance == kStanceRest) return;
    MarkCandidates(house);
    // The quota grows with yield, up to 5: personality 2 divides by 1200, so a yield of 3000 gives
    // 3.
    const int n = std::min(5, d.kokudaka / (d.personality * 200 + 800) + 1);
    ScoreEligible(house);
    int chosen = 0;
    for (; chosen < n; ++chosen) {
        const uint8_t p = PickTarget(house);
        if (p == kNoProvince) break;
        // Unmarking the chosen province keeps PickTarget from returning it again.
        Kuni[p].aiScratch = 0;
        Kuni[p].aiScore = 0;
        d.aiTargetProvinces[chosen] = p;
    }
    if (chosen > 0) return;
    // Nothing was eligible here, so any mark left is a plain candidate, and that is enough to hold
    // back the quarrel.
    for (const KuniData& k : Kuni)
        if (k.aiScratch) return;
    ProvokeWeakestNeighbour(house);
}
