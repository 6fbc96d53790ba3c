/*
 * Spends the current computer house's CP and gold on recruits, one province at a time.
 * RecruitSoldiersAI marks the provinces worth recruiting in, scores them by the strength of corps
 * with room, and draws a pool for each; RecruitIn then pays for the best province and hands its
 * pool to the corps there. aiScratch, aiScore and recruitPool in Kuni carry the state between
 * these steps. HasAttackTarget reads Siro[].aiTarget, so MarkHostileCastles must have run first.
 */
#include <algorithm>
#include <vector>

#include "data/province_rules.h"
#include "data/random.h"
#include "rules/house_corps.h"
#include "rules/ikko_provinces.h"
#include "rules/military_planner.h"
#include "rules/recruit_losses.h"

namespace {

bool HasAttackTarget(uint8_t province) {
    bool found = false;
    ForEachProvinceCastle(province, [&](uint16_t c) { found |= Siro[c].aiTarget == 1; });
    return found;
}

// The house's generals there hold nearly all the soldiers the cap allows.
bool GarrisonsFull(uint8_t house, uint8_t province) {
    const int cap = SysDat.soldierCap;
    int generals = 0, held = 0;
    ForEachHouseGarrison(house, province, [&](uint16_t corps) {
        for (uint16_t g : Gun[corps].members)
            if (g < kBusyoCount) {
                ++generals;
                held += std::min<int>(Busyo[g].soldiers, cap);
            }
    });
    // Three generals need more than 94 % of their combined cap to count as full: with a cap of
    // 100, held must exceed 282. Troops above the cap are cut off in `held`, so one oversized unit
    // cannot hide an empty one.
    return std::min(2 * generals + 88, 100) * generals * cap / 100 < held;
}

// The order matters: a province with an attack target gets recruits even when its garrisons are
// full. The sentiment test applies only from a share of 80 up; an Ikko strength of 2 there asks
// for a sentiment of at least 60.
bool NeedsRecruits(uint8_t house, uint8_t province) {
    if (HasAttackTarget(province)) return true;
    if (GarrisonsFull(house, province)) return false;
    if (GetProvinceShare(province, house) < 80) return true;
    // Stirring up an Ikko province by recruiting there is not worth it.
    return Kuni[province].sentiment >= IkkoStrengthIn(province, SysDat.year) * 10 + 40;
}

bool HasRoom(uint16_t corps) {
    for (uint16_t g : Gun[corps].members)
        if (g < kBusyoCount && Busyo[g].soldiers < SysDat.soldierCap) return true;
    return false;
}

// Brings the corps' members up level by level (ten soldiers a step) toward the cap;
// returns the tens handed out.
int LevelCorps(uint16_t corps, int tens, uint8_t recruitMorale) {
    GunData& gun = Gun[corps];
    const int before = SumCorpsSoldiers(corps);
    int lowest = SysDat.soldierCap;
    for (uint16_t g : gun.members)
        if (g < kBusyoCount) lowest = std::min<int>(lowest, Busyo[g].soldiers);
    int added = 0;
    // The weakest are filled first: members at 3, 5 and 5 given 4 tens end at 6, 6 and 5 if the
    // cap allows. A corps without members starts at the cap, so the loop does not run and 0 comes
    // back.
    for (int level = lowest + 1; level <= SysDat.soldierCap && added < tens; ++level)
        for (uint16_t g : gun.members)
            if (g < kBusyoCount && Busyo[g].soldiers < level && added < tens) {
                ++Busyo[g].soldiers;
                ++added;
            }
    // Morale becomes the average weighted by soldiers: 30 at morale 80 joined by 10 at 40 give 70.
    // The test also keeps the divisor above zero.
    if (added > 0)
        gun.morale = uint8_t((gun.morale * before + recruitMorale * added) / (before + added));
    return added;
}

void RecruitIn(uint8_t house, uint8_t province) {
    KuniData& k = Kuni[province];
    DaimData& d = Daim[house];
    int tens = k.recruitPool;
    k.recruitPool = 0;
    // A score of zero takes the province out of the caller's search, which is what makes that loop
    // end.
    k.aiScore = 0;
    TakeRecruitsFromProvince(province, tens);
    --d.cp;
    // The price is rounded up, so 25 tens cost 3 gold. With only 2 gold, 20 tens are handed out.
    const uint32_t price = uint32_t(tens + 9) / 10;
    if (d.gold >= price) {
        d.gold -= price;
    } else {
        tens = int(d.gold * 10);
        d.gold = 0;
    }
    while (tens > 0) {
        uint16_t best = kNoCorps;
        int bestStrength = -1;
        ForEachHouseGarrison(house, province, [&](uint16_t corps) {
            if (Gun[corps].flags & kCorpsActed) return;
            const int strength = CorpsStrength(corps);
            if (strength > bestStrength) best = corps, bestStrength = strength;
        });
        if (best == kNoCorps) break;
        // Set even if the corps had no room, so each pass uses up one corps and the loop ends;
        // tens left over by then are dropped.
        Gun[best].flags |= kCorpsActed;
        tens -= LevelCorps(best, tens, k.recruitMorale);
    }
}

}  // namespace

void RecruitSoldiersAI() {
    const uint8_t house = CurrentHouse();
    DaimData& d = Daim[house];
    if (d.cp == 0 || d.gold == 0) return;
    if (int64_t(SumHouseSoldiersByCorps(house)) > ComputeDaimyoSoldierLimit(house)) return;

    for (auto& k : Kuni) k.aiScratch = 0;
    ForEachHouseCorps(house, [](uint16_t corps) {
        const uint8_t p = GetCastleProvince(Gun[corps].castle);
        if (p < kKuniCount) Kuni[p].aiScratch = 1;
    });
    for (int p = 0; p < kKuniCount; ++p)
        if (Kuni[p].aiScratch && !NeedsRecruits(house, uint8_t(p))) Kuni[p].aiScratch = 0;

    for (int p = 0; p < kKuniCount; ++p) {
        KuniData& k = Kuni[p];
        k.aiScore = 0;
        if (!k.aiScratch) continue;
        int score = 0;
        ForEachHouseGarrison(house, uint8_t(p), [&](uint16_t corps) {
            if (HasRoom(corps)) score += CorpsStrength(corps);
        });
        k.aiScore = uint16_t(score);
        k.recruitPool = DrawRecruitPool(k, GetProvinceShare(uint8_t(p), house));
        if (k.recruitPool == 0) k.aiScore = 0;
    }

    // RecruitIn uses this flag to skip corps already served, so it must be cleared before the
    // first purchase.
    ForEachHouseCorps(house, [](uint16_t corps) { Gun[corps].flags &= uint8_t(~kCorpsActed); });
    while (d.cp > 0 && d.gold > 0) {
        int best = -1;
        for (int p = 0; p < kKuniCount; ++p) {
            const KuniData& k = Kuni[p];
            if (k.aiScore == 0) continue;
            if (best < 0 || k.aiScore > Kuni[best].aiScore ||
                (k.aiScore == Kuni[best].aiScore && k.recruitPool > Kuni[best].recruitPool))
                best = p;
        }
        if (best < 0) return;
        RecruitIn(house, uint8_t(best));
    }
}
