/*
 * Gathers corps of the current house in its castles next to a target castle and gives them that
 * castle as their target. MoveCorpsTowardTargetsAI goes through the target provinces, rates their
 * castles and has ReinforceCastlesFacingAI build a force of garrison and picked corps at one front
 * castle after another until WouldAttack agrees; SendTo then marches it. The steps share work
 * fields in Siro and the kCorpsCommitted flag. ComputeMarchDistances overwrites marchScratch, so
 * it has to run from the right castle just before the values are read.
 */
#include <algorithm>
#include <vector>

#include "data/march_distances.h"
#include "data/province_rules.h"
#include "rules/house_corps.h"
#include "rules/military_planner.h"
#include "rules/operation_strength.h"
#include "rules/political_plan.h"

namespace {

constexpr uint8_t kEmptyTarget = 1;
constexpr uint8_t kHeldTarget = 2;
constexpr int kNearReach = 30;
// Exclusive limits, so costs up to 50 and then up to 70 pass; kNearReach itself still passes,
// since its user adds 1.
constexpr int kFarReaches[2] = {51, 71};

// Free means no target yet, neither acted nor committed, and marked as fit for a campaign.
bool Free(const GunData& gun) {
    return gun.targetCastle == kNoCastle && !(gun.flags & (kCorpsActed | kCorpsCommitted)) &&
           (gun.flags & kCorpsFitForCampaign);
}

bool HasCampaignCorps(uint16_t castle) {
    for (uint16_t corps : Siro[castle].garrison)
        if (corps < kGunCount && (Gun[corps].flags & kCorpsFitForCampaign)) return true;
    return false;
}

bool LinkedToHouse(uint16_t castle, uint8_t house) {
    for (uint16_t link : Siro[castle].links) {
        const uint16_t t = GetLinkedCastle(link);
        if (t < kSiroCount && Siro[t].owner == house) return true;
    }
    return false;
}

// tempMark and aiScore of the province's target castles next to H: empty ones by how weakly
// they are held, garrisoned ones by the strength in them.
void RateTargetCastles(uint8_t province) {
    // Cleared for every castle, not just this province's, because BestRatedCastle scans the whole
    // map and would pick up old marks.
    for (SiroData& s : Siro) s.tempMark = 0;
    ForEachProvinceCastle(province, [](uint16_t c) {
        SiroData& s = Siro[c];
        if (!s.aiTarget || !LinkedToHouse(c, CurrentHouse())) return;
        if (s.garrison[0] == kNoCorps) {
            s.tempMark = kEmptyTarget;
            // Turned round so that a weak castle scores high: a defence value of 200 gives 65335.
            // Values above 0xFFFF give 0.
            s.aiScore = uint16_t(std::max(0, 0xFFFF - CastleDefenseValue(c)));
            return;
        }
        int sum = 0;
        for (uint16_t corps : s.garrison) sum += CorpsCombatValue(corps);
        s.tempMark = kHeldTarget;
        s.aiScore = uint16_t(std::min(sum, 0xFFFF));
    });
}

// With onlyMark 0 both kinds compete, and a garrisoned castle ranks above an empty one whatever
// their scores. Equal scores keep the lower index; kNoCastle means nothing is marked.
uint16_t BestRatedCastle(uint8_t onlyMark) {
    uint16_t best = kNoCastle;
    for (int c = 0; c < kSiroCount; ++c) {
        const SiroData& s = Siro[c];
        if (!s.tempMark || (onlyMark && s.tempMark != onlyMark)) continue;
        if (best == kNoCastle || s.tempMark > Siro[best].tempMark ||
            (s.tempMark == Siro[best].tempMark && s.aiScore > Siro[best].aiScore))
            best = uint16_t(c);
    }
    return best;
}

// Asks for at least two CP and more gold than one move costs. It is tested between targets, not
// between the corps of one force.
bool Affordable() {
    const DaimData& d = Daim[CurrentHouse()];
    return d.cp > 1 && d.gold > uint32_t(MoveCost());
}

// Sends at the rated castles of the province, best first, while the house can pay.
bool SendWhileAffordable(uint8_t province, int mode) {
    RateTargetCastles(province);
    bool sent = false;
    while (Affordable()) {
        const uint16_t t = BestRatedCastle(0);
        if (t == kNoCastle) break;
        // The call clears the tempMark of t before anything else, so each pass uses up one castle
        // and the loop ends even when nothing is sent.
        sent |= ReinforceCastlesFacingAI(t, mode);
    }
    return sent;
}

struct Attacker {
    uint16_t corps;
    int strength;
};

bool WouldAttack(const std::vector<Attacker>& attackers, uint16_t target, int mode) {
    ForceEstimate attack, defence;
    for (const Attacker& a : attackers) {
        attack.strength += a.strength;
        attack.guns += SumCorpsGuns(a.corps);
    }
    for (uint16_t corps : Siro[target].garrison) defence.strength += CorpsCombatValue(corps);
    defence.guns = SumCastleGuns(target);
    if (mode == 2) return true;
    if (mode == 0) return DecideAttack(attack, defence, Daim[CurrentHouse()].personality);
    // Mode 1 compares the values WeighGuns fills in: with d at 100, an a of 61 passes (300 < 305)
    // and 60 does not.
    int a = 0, d = 0;
    WeighGuns(attack, defence, a, d);
    return 3 * d < 5 * a;
}

void SendTo(const std::vector<Attacker>& attackers, uint16_t front, uint16_t target) {
    DaimData& d = Daim[CurrentHouse()];
    const uint32_t cost = MoveCost();
    // With the flag gone, PickReinforcementCorpsAI no longer spares this castle's corps in its
    // near pass.
    Siro[front].actionFlag = 0;
    for (const Attacker& a : attackers) {
        GunData& gun = Gun[a.corps];
        gun.targetCastle = target;
        // A corps already in the front castle gets the target but neither marches nor pays.
        if (gun.castle == front) continue;
        // Until now marchScratch held distances from the front castle; the march cost is taken
        // from the corps' own castle, so it is computed anew for each corps.
        ComputeMarchDistances(gun.castle, CurrentHouse());
        if (!MarchCorpsAI(a.corps, front, Siro[front].marchScratch)) continue;
        if (d.cp > 0) --d.cp;
        if (d.gold > cost) d.gold -= cost;
    }
}

}  // namespace

uint16_t PickReinforcementCorpsAI(int extra) {
    const uint8_t house = CurrentHouse();
    if (Daim[house].cp == 0) return kNoCorps;
    // Relies on marchScratch from the caller's last ComputeMarchDistances. The march cost counts
    // as extra fatigue, so a strong corps far away can lose to a weaker one nearby. On equal
    // values the first one found stays.
    auto pick = [&](bool keepFronts, int reachBelow) {
        uint16_t best = kNoCorps;
        int bestValue = -1;
        ForEachHouseCorps(house, [&](uint16_t corps) {
            const GunData& gun = Gun[corps];
            if (!Free(gun) || gun.castle >= kSiroCount) return;
            if (keepFronts && Siro[gun.castle].actionFlag == 1) return;
            const int cost = extra + Siro[gun.castle].marchScratch;
            if (cost >= reachBelow) return;
            const int value = CorpsCombatValue(corps, cost);
            if (value > bestValue) {
                best = corps;
                bestValue = value;
            }
        });
        return best;
    };
    // The near pass leaves corps in front castles where they are; the wider passes take them too,
    // and run only while nothing has been found.
    uint16_t corps = pick(true, kNearReach + 1);
    for (int reach : kFarReaches)
        if (corps == kNoCorps) corps = pick(false, reach);
    return corps;
}

bool ReinforceCastlesFacingAI(uint16_t target, int mode) {
    const uint8_t house = CurrentHouse();
    Siro[target].tempMark = 0;
    // Clears what an earlier target left behind. Corps already sent still have their targetCastle,
    // so Free keeps rejecting them.
    ForEachHouseCorps(house, [](uint16_t corps) { Gun[corps].flags &= uint8_t(~kCorpsCommitted); });
    struct Front {
        uint16_t castle;
        int order;
    };
    std::vector<Front> fronts;
    for (uint16_t link : Siro[target].links) {
        const uint16_t f = GetLinkedCastle(link);
        if (f >= kSiroCount || Siro[f].owner != house) continue;
        const int distance = (link >> kLinkDistanceShift) & kLinkDistanceMask;
        // Nearer fronts come first, but a front without a campaign corps pays 5: distance 4 with
        // one gives 8 and goes before distance 2 without one, which gives 9.
        fronts.push_back({f, distance * 2 + (HasCampaignCorps(f) ? 0 : 5)});
    }
    std::stable_sort(fronts.begin(), fronts.end(),
                     [](const Front& a, const Front& b) { return a.order < b.order; });
    for (const Front& front : fronts) {
        ComputeMarchDistances(front.castle, house);
        std::vector<Attacker> attackers;
        // The whole garrison joins whatever its flags, so corps are picked only for the places
        // left up to three.
        for (uint16_t corps : Siro[front.castle].garrison) {
            if (corps >= kGunCount) continue;
            Gun[corps].flags |= kCorpsCommitted;
            attackers.push_back({corps, CorpsCombatValue(corps)});
        }
        while (attackers.size() < 3) {
            const uint16_t corps = PickReinforcementCorpsAI(0);
            if (corps == kNoCorps) break;
            // Committed at once, or the next pick would return the same corps again.
            Gun[corps].flags |= kCorpsCommitted;
            attackers.push_back(
                {corps, CorpsCombatValue(corps, Siro[Gun[corps].castle].marchScratch)});
        }
        if (WouldAttack(attackers, target, mode)) {
            SendTo(attackers, front.castle, target);
            return true;
        }
        // Too weak here: the corps are released so that the next front can count on them.
        for (const Attacker& a : attackers) Gun[a.corps].flags &= uint8_t(~kCorpsCommitted);
    }
    return false;
}

void MoveCorpsTowardTargetsAI() {
    const uint8_t house = CurrentHouse();
    const DaimData& d = Daim[house];
    if (d.aiStance == kStanceRest || d.cp == 0 || d.gold < uint32_t(MoveCost())) return;
    // Marks the front castles for the near pass of PickReinforcementCorpsAI.
    for (int c = 0; c < kSiroCount; ++c) Siro[c].actionFlag = IsFrontCastle(uint16_t(c));
    for (uint8_t province : d.aiTargetProvinces) {
        if (province >= kKuniCount) continue;
        // The home province gets more tries when nothing was sent: first mode 1 on all its rated
        // castles, then mode 2 on one garrisoned castle.
        if (SendWhileAffordable(province, 0) || province != d.homeProvince) continue;
        if (SendWhileAffordable(province, 1)) continue;
        // The passes before have used up the marks, so the castles are rated again.
        RateTargetCastles(province);
        const uint16_t t = BestRatedCastle(2);
        if (t != kNoCastle && Affordable()) ReinforceCastlesFacingAI(t, 2);
    }
}
