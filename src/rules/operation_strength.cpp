/*
 * Estimates the fighting strength of castles and decides whether an attack is worth it.
 * GarrisonEstimate gathers the generals' strengths and the castle's guns, at full rate for a
 * defence and at CampaignRate for an attack. DecideAttack passes both estimates through WeighGuns,
 * which turns guns into extra strength, and compares the results by a margin that depends on
 * personality.
 */
#include "rules/operation_strength.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"

namespace {

constexpr int kFullStrength = 6;
constexpr int kCountedGenerals = 12;

int Fighting(uint16_t corps) {
    return 2 * GetCorpsIntellect(corps) + 2 * GetCorpsMilitary(corps) + Gun[corps].morale;
}

ForceEstimate GarrisonEstimate(uint16_t castle, int rate, int extraFatigue) {
    ForceEstimate e;
    if (castle >= kSiroCount) return e;
    e.guns = SumCastleGuns(castle);
    std::vector<int> strengths;
    for (uint16_t corps : Siro[castle].garrison) {
        if (corps >= kGunCount) continue;
        for (uint16_t g : Gun[corps].members)
            if (g < kBusyoCount)
                strengths.push_back(EstimateGeneralStrength(g, rate, extraFatigue));
    }
    // Sorted so the six strongest count in full and the next six at two thirds; further generals
    // add nothing. Eight of strength 30 give 180 + 40 = 220.
    std::sort(strengths.begin(), strengths.end(), std::greater<int>());
    for (size_t i = 0; i < strengths.size() && i < kCountedGenerals; ++i)
        e.strength += i < kFullStrength ? strengths[i] : strengths[i] * 2 / 3;
    return e;
}

// The side with more guns multiplies its strength by 0.9 to 1.25.
int GunEdge(int strength, int guns, int otherGuns) {
    // The caller passes the larger count first and a nonzero otherGuns. 30 guns against 20 give
    // 105 %; 3.5 times as many reach the top of 125 %.
    return strength * (90 + std::min(35, guns * 10 / otherGuns)) / 100;
}

}  // namespace

int EstimateGeneralStrength(uint16_t general, int rate, int extraFatigue) {
    if (general >= kBusyoCount || Busyo[general].corps >= kGunCount) return 0;
    const BusyoData& b = Busyo[general];
    const uint16_t corps = b.corps;
    const int fatigue = Gun[corps].fatigue + extraFatigue;
    // Keeps the fatigue factor from turning negative.
    if (fatigue >= 100) return 0;
    // Fatigue 20, a fighting value of 400 and 100 troops and guns give 80 * 400 * 100 / 10000 =
    // 320.
    return (100 - fatigue) * Fighting(corps) * (rate * b.soldiers / 100 + rate * b.guns / 100) /
           10000;
}

int EstimateCorpsStrength(uint16_t corps, int rate) {
    if (corps >= kGunCount) return 0;
    const int troops = rate * SumCorpsSoldiers(corps) / 100 + rate * SumCorpsGuns(corps) / 100;
    // Ignores fatigue and is a tenth of the scale of EstimateGeneralStrength, so the two results
    // cannot be compared directly.
    return troops * Fighting(corps) / 1000;
}

ForceEstimate EstimateCastleDefense(uint16_t castle) {
    return GarrisonEstimate(castle, 100, 0);
}

int CampaignRate(uint8_t house) {
    if (house >= kDaimCount) return 100;
    // From season 2 on, or when fully mobilised, the whole force marches; otherwise just the
    // mobilised percentage.
    if (Daim[house].fullMobilised || SysDat.season >= 2) return 100;
    return Daim[house].mobilisation;
}

ForceEstimate EstimateAttackStrength(uint16_t castle, int extraFatigue) {
    if (castle >= kSiroCount) return {};
    return GarrisonEstimate(castle, CampaignRate(Siro[castle].owner), extraFatigue);
}

bool NotAmongTargetProvinces(uint8_t house, uint8_t province) {
    if (house >= kDaimCount) return true;
    for (uint8_t p : Daim[house].aiTargetProvinces)
        if (p == province) return false;
    return true;
}

void WeighGuns(ForceEstimate attack, ForceEstimate defence, int& a, int& d) {
    a = attack.strength;
    d = defence.strength;
    // When one side alone has guns, a defender gains half his strength, but an attacker half his
    // gun count. This also keeps a zero divisor out of GunEdge.
    if (attack.guns == 0 && defence.guns > 0)
        d += d / 2;
    else if (attack.guns > 0 && defence.guns == 0)
        a += attack.guns / 2;
    else if (attack.guns > defence.guns)
        a = GunEdge(a, attack.guns, defence.guns);
    else if (defence.guns > attack.guns)
        d = GunEdge(d, defence.guns, attack.guns);
}

bool DecideAttack(ForceEstimate attack, ForceEstimate defence, uint8_t personality) {
    int a = 0, d = 0;
    WeighGuns(attack, defence, a, d);
    // Against a defence of 100, personality 0 attacks with more than 100, personality 1 with more
    // than 120 and the others with more than 140.
    switch (personality) {
        case 0:
            return d < a;
        case 1:
            return 6 * d < 5 * a;
        default:
            return 7 * d < 5 * a;
    }
}
