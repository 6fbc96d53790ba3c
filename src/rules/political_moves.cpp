/*
 * Moves the computer house's corps between castles for four purposes: to get guns, to post strong
 * corps in rich provinces, to develop neglected provinces and to close in on the main target. Each
 * step picks a corps, has ComputeMarchDistances fill Siro[].marchScratch from its castle, chooses
 * a castle by that and hands the move to MarchCorpsAI. Gold and CP are taken only when that call
 * returns true. The steps share the scratch fields of Kuni and Siro and overwrite each other's
 * values, so nothing in them may be relied on from one step to the next.
 */
#include <algorithm>
#include <vector>

#include "data/march_distances.h"
#include "data/province_rules.h"
#include "rules/gun_supply_table.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"
#include "rules/political_plan.h"
#include "rules/season_economy.h"

namespace {

// March distances from this value up count as out of reach.
constexpr int kReach = 100;
// Marks in Kuni[].aiScratch for the province value step: 1 is a province that wants a corps, 2 one
// that already has an idle corps in it.
constexpr uint8_t kWanted = 1;
constexpr uint8_t kServed = 2;

// A corps with a march target or with its move used is left alone.
bool Idle(const GunData& gun) {
    return gun.targetCastle == kNoCastle && !(gun.flags & kCorpsActed);
}

void PayMove(uint8_t& cpSource) {
    DaimData& d = Daim[CurrentHouse()];
    const uint32_t cost = MoveCost();
    if (cpSource > 0) --cpSource;
    if (d.gold > cost) d.gold -= cost;
}

// Of the province's castles the corps can reach and enter, the one `better` prefers.
template <typename Better>
uint16_t ReachableCastle(uint8_t province, Better better) {
    // Relies on marchScratch from the latest ComputeMarchDistances call, so that call must be for
    // the corps about to move. A castle whose third garrison place is taken is passed over;
    // kNoCastle means that none qualifies.
    uint16_t best = kNoCastle;
    ForEachProvinceCastle(province, [&](uint16_t c) {
        if (Siro[c].marchScratch >= kReach || Siro[c].garrison[2] != kNoCorps) return;
        if (best == kNoCastle || better(c, best)) best = c;
    });
    return best;
}

// Scales a province value by the house's percentage there: 250 at a share of 40 gives 100, with
// fractions dropped.
int HeldShareOf(int value, uint8_t province) {
    return value * GetProvinceShare(province, CurrentHouse()) / 100;
}

}  // namespace

void MoveCorpsToGunProvinceAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    const uint32_t cost = MoveCost();
    if (d.cp == 0 || d.gold < cost) return;
    uint8_t g = kNoProvince;
    for (int p = 0; p < kKuniCount; ++p) {
        const KuniData& k = Kuni[p];
        // Target provinces are left out, as are those where the house holds nothing. Among equal
        // gun levels the lowest province number stays, because only a higher level replaces it.
        if (k.gunLevel < 2 || GetProvinceShare(uint8_t(p), house) <= 0 ||
            IsTargetProvince(uint8_t(p)))
            continue;
        if (g == kNoProvince || k.gunLevel > Kuni[g].gunLevel) g = uint8_t(p);
    }
    if (g == kNoProvince) return;
    const int level = std::min<int>(d.level, 5);
    const int purchase = GunSupplyTable[std::min<int>(Kuni[g].gunLevel, kGunLevelMax)].cp;
    // The move is made only if the CP estimated from the head's politics and the house level
    // exceeds the gun purchase by more than 5. With a purchase of 4 and politics of 80, the sum is
    // 8 plus the bonus, so the bonus must be at least 2.
    if (purchase + 5 >= Busyo[d.head].politics / 10 + CpLevelBonus[level]) return;
    uint16_t corps = kNoCorps;
    ForEachHouseCorps(house, [&](uint16_t c) {
        if (!(Gun[c].flags & kCorpsFitForCampaign)) return;
        bool unarmed = false;
        // One member without guns is enough; the range check skips empty member slots.
        for (uint16_t m : Gun[c].members) unarmed |= m < kBusyoCount && Busyo[m].guns == 0;
        if (unarmed && (corps == kNoCorps || SumCorpsSoldiers(c) > SumCorpsSoldiers(corps)))
            corps = c;
    });
    // If the strongest unarmed corps already stands in the gun province the step ends, and no
    // other corps is sent in its place.
    if (corps == kNoCorps || GetCastleProvince(Gun[corps].castle) == g) return;
    ComputeMarchDistances(Gun[corps].castle, house);
    const uint16_t to = ReachableCastle(
        g, [](uint16_t a, uint16_t b) { return Siro[a].marchScratch < Siro[b].marchScratch; });
    if (to == kNoCastle || !MarchCorpsAI(corps, to, Siro[to].marchScratch)) return;
    --d.cp;
    d.gold -= cost;
}

void MoveCorpsByStrengthAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    const uint32_t cost = MoveCost();
    if (d.gold < cost || d.aiCpPools[kCpPolitical] == 0) return;
    // The corps are gathered before any of them marches, so the loop below does not walk the
    // house's corps while moving them. Strongest go first, and equals keep their listed order.
    std::vector<uint16_t> order;
    ForEachHouseCorps(house, [&](uint16_t c) {
        if ((Gun[c].flags & kCorpsCommitted) && !(Gun[c].flags & kCorpsActed)) order.push_back(c);
    });
    std::stable_sort(order.begin(), order.end(),
                     [](uint16_t a, uint16_t b) { return CorpsStrength(a) > CorpsStrength(b); });
    for (uint16_t corps : order) {
        if (d.aiCpPools[kCpPolitical] == 0 || d.gold < cost) return;
        const uint8_t home = GetCastleProvince(Gun[corps].castle);
        if (home >= kKuniCount) continue;
        // Limits the choice to the home province, its neighbours and their neighbours; the marks
        // are rebuilt for each corps.
        for (KuniData& k : Kuni) k.aiScratch = 0;
        Kuni[home].aiScratch = 1;
        for (uint8_t n : Kuni[home].neighbours) {
            if (n >= kKuniCount) continue;
            Kuni[n].aiScratch = 1;
            for (uint8_t m : Kuni[n].neighbours)
                if (m < kKuniCount) Kuni[m].aiScratch = 1;
        }
        ComputeMarchDistances(Gun[corps].castle, house);
        const int strength = CorpsStrength(corps);
        uint8_t bestProvince = kNoProvince;
        uint16_t bestCastle = kNoCastle;
        // Starting at -1 lets a province with a score of 0 still be chosen when nothing better is
        // open.
        int bestScore = -1;
        for (int p = 0; p < kKuniCount; ++p) {
            if (!Kuni[p].aiScratch) continue;
            // A province worth 400 with half of it held scores 200, or 100 if it is an Ikko
            // province.
            int score = HeldShareOf(Kuni[p].kokudaka, uint8_t(p));
            if (IsIkkoProvince(uint8_t(p))) score /= 2;
            // A province already holding one of the house's corps of equal or greater strength is
            // skipped, which spreads the strong corps out. The castle search comes last, so a
            // province without an open castle never displaces the best one found.
            if (score <= bestScore || StrongestOtherCorpsInProvince(uint8_t(p), corps) >= strength)
                continue;
            // Prefers the castle whose town has the most room left to grow.
            const uint16_t castle = ReachableCastle(uint8_t(p), [](uint16_t a, uint16_t b) {
                return Siro[a].townMax - Siro[a].town > Siro[b].townMax - Siro[b].town;
            });
            if (castle == kNoCastle) continue;
            bestProvince = uint8_t(p);
            bestCastle = castle;
            bestScore = score;
        }
        if (bestProvince == kNoProvince) continue;
        if (MarchCorpsAI(corps, bestCastle, Siro[bestCastle].marchScratch))
            PayMove(d.aiCpPools[kCpPolitical]);
    }
}

void MoveCorpsByProvinceValueAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (d.gold < uint32_t(MoveCost()) || d.aiCpPools[kCpPolitical] == 0) return;
    int held[kKuniCount];
    std::vector<uint8_t> byHeld, byPotential;
    for (int p = 0; p < kKuniCount; ++p) {
        KuniData& k = Kuni[p];
        held[p] = HeldShareOf(k.kokudaka, uint8_t(p));
        k.aiScore = uint16_t(HeldShareOf(k.kokudakaMax, uint8_t(p)));
        // Three ways to become wanted: more than 300 held now, more than 500 possible, or a place
        // among the top three of either list below.
        k.aiScratch = held[p] > 300 || k.aiScore > 500;
        if (held[p] > 0) byHeld.push_back(uint8_t(p));
        if (k.aiScore > 0) byPotential.push_back(uint8_t(p));
    }
    std::stable_sort(byHeld.begin(), byHeld.end(),
                     [&](uint8_t a, uint8_t b) { return held[a] > held[b]; });
    std::stable_sort(byPotential.begin(), byPotential.end(),
                     [](uint8_t a, uint8_t b) { return Kuni[a].aiScore > Kuni[b].aiScore; });
    for (size_t i = 0; i < 3; ++i) {
        if (i < byHeld.size()) Kuni[byHeld[i]].aiScratch = kWanted;
        if (i < byPotential.size()) Kuni[byPotential[i]].aiScratch = kWanted;
    }
    // Provinces already built up to 90 % with provisions of 80 or more in each own castle need no
    // corps. MinOwnCastleProvisions gives 0xFFFF where the house has no castle, but the level
    // ratio is then 0 and the test fails.
    for (int p = 0; p < kKuniCount; ++p)
        if (HouseCastleLevelRatio(uint8_t(p), house) >= 90 &&
            MinOwnCastleProvisions(uint8_t(p)) >= 80)
            Kuni[p].aiScratch = 0;
    std::vector<uint16_t> idle;
    ForEachHouseCorps(house, [&](uint16_t c) {
        if (!Idle(Gun[c])) return;
        const uint8_t p = GetCastleProvince(Gun[c].castle);
        // An idle corps standing in a marked province stays and serves it, so only corps outside
        // those provinces can be sent.
        if (p < kKuniCount && Kuni[p].aiScratch)
            Kuni[p].aiScratch = kServed;
        else
            idle.push_back(c);
    });
    uint16_t corps = kNoCorps;
    for (uint16_t c : idle) {
        const uint8_t p = GetCastleProvince(Gun[c].castle);
        if (p < kKuniCount && Kuni[p].aiScratch) continue;
        if (corps == kNoCorps || GetCorpsPolitics(c) > GetCorpsPolitics(corps)) corps = c;
    }
    if (corps == kNoCorps) return;
    std::vector<uint8_t> wanted;
    // Keeps the order of byPotential, so the province with the highest possible yield is tried
    // first.
    for (uint8_t p : byPotential)
        if (Kuni[p].aiScratch == kWanted) wanted.push_back(uint8_t(p));
    ComputeMarchDistances(Gun[corps].castle, house);
    for (uint8_t p : wanted) {
        const uint16_t to = ReachableCastle(p, [](uint16_t a, uint16_t b) {
            return Siro[a].levelMax + Siro[a].terrain > Siro[b].levelMax + Siro[b].terrain;
        });
        if (to == kNoCastle) continue;
        // The gate above left a pool above 0 and gold of at least c.
        if (MarchCorpsAI(corps, to, Siro[to].marchScratch)) {
            --d.aiCpPools[kCpPolitical];
            d.gold -= uint32_t(MoveCost());
        }
        // At most one corps marches per call: the first wanted province with an open castle
        // settles it, even if the march fails.
        return;
    }
}

void MoveCorpsTowardMainTargetAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    const uint32_t cost = MoveCost();
    const uint8_t main = d.aiTargetProvinces[0];
    if (d.cp == 0 || d.gold < cost || main >= kKuniCount) return;
    uint16_t c = kNoCastle;
    // The anchor is the house's own castle in the main target province with the highest level plus
    // terrain; without one there the step does nothing.
    ForEachProvinceCastle(main, [&](uint16_t k) {
        if (Siro[k].owner != house) return;
        if (c == kNoCastle || Siro[k].level + Siro[k].terrain > Siro[c].level + Siro[c].terrain)
            c = k;
    });
    if (c == kNoCastle) return;
    ComputeMarchDistances(c, house);
    // The distances from the anchor are copied to actionFlag because the ComputeMarchDistances
    // call for each corps below overwrites marchScratch. The front marks are set here once for all
    // corps.
    for (int k = 0; k < kSiroCount; ++k) {
        Siro[k].actionFlag = Siro[k].marchScratch;
        Siro[k].tempMark = IsFrontCastle(uint16_t(k));
    }
    ForEachHouseCorps(house, [&](uint16_t corps) {
        const GunData& gun = Gun[corps];
        // Checked for each corps, since every paid march lowers both.
        if (d.cp == 0 || d.gold < cost) return;
        if (!Idle(gun) || !(gun.flags & kCorpsFitForCampaign) ||
            GetCastleProvince(gun.castle) == main)
            return;
        ComputeMarchDistances(gun.castle, house);
        // A corps within 49 of the anchor is near enough and keeps its move.
        if (Siro[c].marchScratch <= 49) return;
        uint16_t to = kNoCastle;
        for (int k = 0; k < kSiroCount; ++k) {
            const SiroData& s = Siro[k];
            if (s.marchScratch > 99 || s.garrison[2] != kNoCorps) continue;
            // A front castle more than 50 from the anchor is no stopping place; other castles have
            // no such limit.
            if (s.tempMark && s.actionFlag > 50) continue;
            // The castle nearest the anchor wins, not the one nearest the corps. If that is the
            // castle it stands in, MarchCorpsAI uses up its move and returns false, so nothing is
            // paid.
            if (to == kNoCastle || s.actionFlag < Siro[to].actionFlag) to = uint16_t(k);
        }
        if (to != kNoCastle && MarchCorpsAI(corps, to, Siro[to].marchScratch)) PayMove(d.cp);
    });
}
