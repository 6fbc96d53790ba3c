/*
 * Prepares the computer house's corps before they move: it wipes their flags, asks vassal houses
 * for a corps and marks the corps fit for a campaign. The marks stay in Gun[].flags, where the gun
 * province and main target moves look for kCorpsFitForCampaign. Targets have to be chosen first,
 * because the request for help needs a first target and the marking is more lenient in target
 * provinces.
 */
#include <algorithm>

#include "data/province_rules.h"
#include "data/random.h"
#include "rules/corps_lending.h"
#include "rules/game_view.h"
#include "rules/house_corps.h"
#include "rules/house_relations.h"
#include "rules/military_planner.h"
#include "rules/political_plan.h"
#include "rules/political_step_messages.h"
#include "rules/season_announcement.h"

void ResetCorpsFlagsAI() {
    ForEachHouseCorps(CurrentHouse(), [](uint16_t corps) { Gun[corps].flags &= kCorpsVassal; });
}

void DemandReinforcementsAI() {
    const uint8_t house = CurrentHouse();
    const DaimData& d = Daim[house];
    if (d.aiStance == kStanceRest || d.level < 2 || d.aiTargetProvinces[0] == kNoProvince) return;
    for (uint8_t lender : d.aiDiplomacyHouses) {
        if (lender >= kDaimCount || lender == house) continue;
        // Read again for each lender, so a garrison place or corps slot used up by an earlier loan
        // is noticed before the next request.
        const uint16_t castle = Gun[Busyo[d.head].corps].castle;
        if (castle >= kSiroCount || Siro[castle].garrison[2] != kNoCorps) continue;
        if (FindDaimyoCorpsSlot(house, kNoCorps) == kNotFound || AllocateCorps(house) == kNotFound)
            continue;
        if (Daim[lender].overlord != house || d.relations[lender] < 45) continue;
        const uint16_t corps = CorpsToLend(lender);
        if (corps == kNoCorps || HousesNotAdjacent(house, lender) == 1) continue;
        bool lends = true;
        if (lender == SysDat.playerHouse)
            lends = View().ConfirmDeclined(
                        FormatText("%8s家が、援軍の要請をして来ました\n%14s軍団を送りますか？",
                                   HouseNameText(house).c_str(),
                                   BusyoNameText(Gun[corps].members[0]).c_str())) == 0;
        if (lends) LendCorps(house, lender, corps, castle);
        // The relation drops by at least 5 once a request is made, even when the player refuses to
        // send the corps.
        LowerRelation(house, lender, RandomUpTo(5) + 5);
    }
}

void MarkCorpsToKeepAI() {
    const uint8_t house = CurrentHouse();
    const DaimData& d = Daim[house];
    const int cap = SysDat.soldierCap;
    int points = 0;
    ForEachHouseCorps(house, [&](uint16_t corps) {
        GunData& gun = Gun[corps];
        gun.flags &= uint8_t(~kCorpsFitForCampaign);
        const int members = CountCorpsMembers(corps);
        const int soldiers = SumCorpsSoldiers(corps);
        const int fewest = MinCorpsMemberSoldiers(corps);
        const bool target = IsTargetProvince(GetCastleProvince(gun.castle));
        // May run up to three times for one corps, so points counts passed tests and not corps.
        auto keep = [&] {
            gun.flags |= kCorpsFitForCampaign;
            ++points;
        };
        if (gun.lentBy != kNoHouse) keep();
        if (fewest >= 100 && fewest > cap / 2) keep();
        // With a cap of 100 and 5 members, a corps needs 75 % of full strength and no member below
        // 70; in a target province 65 % and 50 are enough. The first two checks keep the division
        // from a zero divisor.
        if (members > 0 && cap > 0 &&
            soldiers * 100 / (members * cap) >= (target ? 90 : 100) - 5 * members &&
            fewest >= cap * (target ? 5 : 7) / 10)
            keep();
    });
    const int wanted = d.level * 2 + 3;
    // Weaker corps fill the remaining places only when the house is above 90 % of its soldier
    // limit: with a limit of 10000, 9000 soldiers stop here and 9001 go on.
    if (int64_t(SumDaimyoSoldiers(house)) * 10 <= int64_t(ComputeDaimyoSoldierLimit(house)) * 9)
        return;
    for (int marked = 0; marked < wanted - points; ++marked) {
        uint16_t best = kNoCorps;
        ForEachHouseCorps(house, [&](uint16_t corps) {
            if (Gun[corps].flags & (kCorpsFitForCampaign | kCorpsActed)) return;
            if (best == kNoCorps || SumCorpsSoldiers(corps) > SumCorpsSoldiers(best)) best = corps;
        });
        if (best == kNoCorps) return;
        Gun[best].flags |= kCorpsFitForCampaign;
    }
}
