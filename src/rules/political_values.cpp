/*
 * Supplies the figures and tests by which the computer house's political steps weigh corps,
 * castles and provinces, plus the one routine here that changes state, MarchCorpsAI. Most are
 * computed afresh from the game records, and several take the acting house from CurrentHouse()
 * instead of a parameter, so that must be set first.
 */
#include <algorithm>
#include <iterator>

#include "data/castle_relations.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "rules/house_corps.h"
#include "rules/house_cost_tables.h"
#include "rules/ikko_provinces.h"
#include "rules/mission_rules.h"
#include "rules/political_plan.h"

namespace {

// The 2 gives even a castle with level and terrain 0 some weight in its province.
int Weight(const SiroData& siro) {
    return siro.level + siro.terrain + 2;
}

}  // namespace

int CorpsCombatValue(uint16_t corps, int extraFatigue) {
    if (corps >= kGunCount) return 0;
    const GunData& gun = Gun[corps];
    // Capped at 100, so the freshness factor below cannot turn negative.
    const int fatigue = std::min(100, gun.fatigue + extraFatigue);
    const int64_t troops = SumCorpsSoldiers(corps) + SumCorpsGuns(corps);
    const int fighting = 2 * GetCorpsIntellect(corps) + 2 * GetCorpsMilitary(corps) + gun.morale;
    // 1000 troops at fatigue 20 with intellect 60, military 70 and morale 80 give 80 * 1000 * 340
    // / 10000 = 2720. The 64-bit troops keep the product from overflowing.
    return int((100 - fatigue) * troops * fighting / 10000);
}

int CastleDefenseValue(uint16_t castle) {
    const SiroData& siro = Siro[castle];
    const uint8_t province = GetCastleProvince(castle);
    const int64_t morale = province < kKuniCount ? Kuni[province].recruitMorale : 0;
    // Terrain counts twice, so a castle with terrain 0 is worth 0, and provisions above 50 add
    // nothing. Level 4, terrain 6, provisions 50 and morale 60 make 9000000; a divisor of 50
    // leaves 180. The divisor is drawn anew, so two calls for one castle may differ.
    const int64_t v = int64_t(siro.level + siro.terrain) * siro.terrain *
                      std::min<int>(siro.provisions, 50) * morale * 50;
    return int(v / (RandomUpTo(20) + 40) / 1000);
}

int OwnCastleShareOfProvince(uint8_t province) {
    int own = 0, camp = 0, total = 0;
    ForEachProvinceCastle(province, [&](uint16_t c) {
        total += Weight(Siro[c]);
        if (Siro[c].allegiance == kAllegianceOwn) own += Weight(Siro[c]);
        if (Siro[c].allegiance == kAllegianceSameCamp) camp += Weight(Siro[c]);
    });
    if (total == 0) return 0;
    // Same-camp castles count as own only while they weigh less than half the province: of 40 in
    // all, own 10 and camp 15 give 62, but camp 20 leaves it at 25.
    if (camp * 2 < total) own += camp;
    return own * 100 / total;
}

int HouseCastleLevelRatio(uint8_t province, uint8_t house) {
    int level = 0, levelMax = 0;
    ForEachProvinceCastle(province, [&](uint16_t c) {
        if (Siro[c].owner != house) return;
        level += Siro[c].level;
        levelMax += Siro[c].levelMax;
    });
    return levelMax == 0 ? 0 : level * 100 / levelMax;
}

int MinOwnCastleProvisions(uint8_t province) {
    // Stays at 0xFFFF when the house owns no castle there, so a caller must rule that case out
    // itself.
    int lowest = 0xFFFF;
    ForEachProvinceCastle(province, [&](uint16_t c) {
        if (Siro[c].owner == CurrentHouse()) lowest = std::min<int>(lowest, Siro[c].provisions);
    });
    return lowest;
}

int StrongestOtherCorpsInProvince(uint8_t province, uint16_t corps) {
    // Remains 0 when no other corps of the house is there, so any corps with some strength beats
    // it.
    int strongest = 0;
    ForEachHouseGarrison(CurrentHouse(), province, [&](uint16_t other) {
        if (other != corps) strongest = std::max(strongest, CorpsStrength(other));
    });
    return strongest;
}

int MinCorpsMemberSoldiers(uint16_t corps) {
    // A corps without members yields 0xFFFF, not 0.
    int fewest = 0xFFFF;
    for (uint16_t g : Gun[corps].members)
        if (g < kBusyoCount) fewest = std::min<int>(fewest, Busyo[g].soldiers);
    return fewest;
}

bool IsIkkoProvince(uint8_t province) {
    return std::find(std::begin(IkkoProvincesA), std::end(IkkoProvincesA), province) !=
               std::end(IkkoProvincesA) ||
           std::find(std::begin(IkkoProvincesB), std::end(IkkoProvincesB), province) !=
               std::end(IkkoProvincesB);
}

bool IsProvinceFreeTarget(uint8_t province) {
    return SysDat.year < kIkkoFirstYear || SysDat.year > kIkkoLastYear || !IsIkkoProvince(province);
}

bool IsTargetProvince(uint8_t province) {
    const DaimData& d = Daim[CurrentHouse()];
    return province < kKuniCount &&
           std::find(std::begin(d.aiTargetProvinces), std::end(d.aiTargetProvinces), province) !=
               std::end(d.aiTargetProvinces);
}

bool MarchCorpsAI(uint16_t corps, uint16_t to, int marchCost) {
    GunData& gun = Gun[corps];
    // Staying in its own castle costs nothing, but the corps has had its move.
    if (gun.castle == to) {
        gun.flags |= kCorpsActed;
        return false;
    }
    // A move that fails leaves fatigue and the acted flag as they were, so the corps can still be
    // tried elsewhere.
    if (!MoveCorpsBetweenCastles(corps, gun.castle, to)) return false;
    // Added as int and capped at 100 before the cast, so the byte cannot wrap.
    gun.fatigue = uint8_t(std::min(100, gun.fatigue + marchCost));
    gun.flags |= kCorpsActed;
    return true;
}

bool IsFrontCastle(uint16_t castle) {
    if (Siro[castle].owner != CurrentHouse()) return false;
    for (uint16_t link : Siro[castle].links) {
        const uint16_t t = GetLinkedCastle(link);
        if (t < kSiroCount && Siro[t].aiTarget) return true;
    }
    return false;
}

int MoveCost() {
    return CostForLevel(MoveCostTable, Daim[CurrentHouse()].level);
}
