/*
 * Buys guns for the current house, at most one province per call, and hands them to its corps
 * there. Generals are counted per province in aiScratch, the best province is chosen from that
 * count, and the purchase goes through if CP and gold suffice. The first buy of a round clears
 * gunsBoughtFlag; the later ones rely on it to avoid provinces already used.
 */
#include <algorithm>
#include <vector>

#include "data/province_rules.h"
#include "rules/gun_supply_table.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"

namespace {

constexpr int kGunBuyers = 30;

const GunSupplyRow& SupplyOf(uint8_t province) {
    // Levels above the table's last row use that row.
    return GunSupplyTable[std::min<int>(Kuni[province].gunLevel, kGunLevelMax)];
}

void CountGeneralsByProvince(uint8_t house) {
    // aiScratch also carries the independents' may-act mark, so the count is made anew before each
    // purchase.
    for (auto& k : Kuni) k.aiScratch = 0;
    ForEachHouseCorps(house, [](uint16_t corps) {
        const uint8_t p = GetCastleProvince(Gun[corps].castle);
        if (p < kKuniCount)
            Kuni[p].aiScratch = uint8_t(Kuni[p].aiScratch + CountCorpsMembers(corps));
    });
}

// The best gun province not bought from yet where the house has generals; 0xFF none.
uint8_t ChooseGunProvince() {
    int best = -1;
    for (int p = 0; p < kKuniCount; ++p) {
        const KuniData& k = Kuni[p];
        if (k.aiScratch == 0 || k.gunLevel < 2 || k.gunsBoughtFlag) continue;
        // Gun level decides first and the number of own generals second; on a full tie the lower
        // province number stays.
        if (best < 0 || k.gunLevel > Kuni[best].gunLevel ||
            (k.gunLevel == Kuni[best].gunLevel && k.aiScratch > Kuni[best].aiScratch))
            best = p;
    }
    return best < 0 ? kNoProvince : uint8_t(best);
}

// Buys at the chosen province when the CP source covers `cpFactor` x CP + `cpExtra` and the
// gold exceeds `goldFactor` x its price.
void BuyAtChosen(uint8_t& cpSource, int cpFactor, int cpExtra, uint32_t goldFactor) {
    // Only the single best province is considered; if it is too expensive, nothing is bought in
    // this call.
    const uint8_t province = ChooseGunProvince();
    if (province == kNoProvince) return;
    const GunSupplyRow& row = SupplyOf(province);
    if (row.cp == kNoGunSupply) return;
    // For a row costing 3 CP the first buy of a round needs 3 + 2 = 5, the later ones 2 * 3 = 6.
    // The gold must exceed its bound, not just equal it.
    if (cpSource >= cpFactor * row.cp + cpExtra &&
        Daim[CurrentHouse()].gold > goldFactor * row.gold)
        DistributeGunsAI(province, cpSource);
}

// The 100 puts generals without guns ahead: military 80 and intellect 70 rate 22, or 122 without a
// gun.
int GunRating(const BusyoData& b) {
    return b.military / 10 + b.intellect / 10 * 2 + (b.guns == 0 ? 100 : 0);
}

std::vector<uint16_t> MembersByRating(uint16_t corps) {
    std::vector<uint16_t> members;
    for (uint16_t g : Gun[corps].members)
        if (g < kBusyoCount) members.push_back(g);
    std::stable_sort(members.begin(), members.end(),
                     [](uint16_t a, uint16_t b) { return Busyo[a].aiRating > Busyo[b].aiRating; });
    return members;
}

}  // namespace

void DistributeGunsAI(uint8_t province, uint8_t& cpSource) {
    const uint8_t house = CurrentHouse();
    KuniData& k = Kuni[province];
    const GunSupplyRow& row = SupplyOf(province);
    int units = row.guns;
    // Marked even if no corps takes a gun, so the province is not chosen again this round.
    k.gunsBoughtFlag = 1;

    struct Buyer {
        uint16_t corps;
        int score;
    };
    std::vector<Buyer> buyers;
    ForEachHouseGarrison(house, province, [&](uint16_t corps) {
        if (buyers.size() >= kGunBuyers) return;
        int score = 2 * GetCorpsMilitary(corps) + CountCorpsMembers(corps);
        bool gunless = false;
        for (uint16_t g : Gun[corps].members)
            if (g < kBusyoCount) {
                // Ratings are fixed before guns are handed out, so those who began without one
                // still come first when the rest is shared.
                Busyo[g].aiRating = uint8_t(GunRating(Busyo[g]));
                gunless |= Busyo[g].guns == 0;
            }
        buyers.push_back({corps, score + (gunless ? 100 : 0)});
    });
    std::stable_sort(buyers.begin(), buyers.end(),
                     [](const Buyer& a, const Buyer& b) { return a.score > b.score; });

    // A first gun for everybody without one, then the best corps evens out in fives.
    for (const Buyer& buyer : buyers) {
        // A corps with a gunless member has 100 added to its score, so lower scores can be
        // skipped; the guns test still decides for each member.
        if (buyer.score < 100) continue;
        for (uint16_t g : MembersByRating(buyer.corps))
            if (Busyo[g].guns == 0 && units > 0) {
                Busyo[g].guns = 1;
                --units;
            }
    }
    if (units > 0 && !buyers.empty()) {
        const std::vector<uint16_t> members = MembersByRating(buyers.front().corps);
        // The ceiling rises by five per pass. With 12 units and two members holding one gun each,
        // the first pass makes 6 and 6, the second gives the last two to the first member.
        for (int step = 1; step <= 50 && units > 0; ++step)
            for (uint16_t g : members) {
                BusyoData& b = Busyo[g];
                if (b.guns >= 5 * step || b.guns >= b.soldiers) continue;
                // No general gets more guns than he has soldiers, nor more than are left.
                const int add = std::min({5, b.soldiers - b.guns, units});
                b.guns = uint16_t(b.guns + add);
                units -= add;
                if (units == 0) break;
            }
    }
    // The full price is charged even when units remain undistributed. cpSource refers to the
    // caller's field, so the CP leaves the right pool, and both amounts stop at 0.
    cpSource = uint8_t(cpSource >= row.cp ? cpSource - row.cp : 0);
    DaimData& d = Daim[house];
    d.gold = d.gold >= row.gold ? d.gold - row.gold : 0;
}

void BuyProvinceGunsAI() {
    const uint8_t house = CurrentHouse();
    // Opens a new round; without it the provinces of the last one would stay barred.
    for (auto& k : Kuni) k.gunsBoughtFlag = 0;
    CountGeneralsByProvince(house);
    BuyAtChosen(Daim[house].cp, 1, 2, 1);
}

void BuyMoreProvinceGunsAI() {
    const uint8_t house = CurrentHouse();
    CountGeneralsByProvince(house);
    BuyAtChosen(Daim[house].cp, 2, 0, 2);
}

void BuyGunsAI() {
    const uint8_t house = CurrentHouse();
    CountGeneralsByProvince(house);
    // This purchase draws on the military pool, which still holds CP after the split has set the
    // house's own cp to 0.
    BuyAtChosen(Daim[house].aiCpPools[kCpMilitary], 2, 0, 2);
}
