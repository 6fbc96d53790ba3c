/*
 * Chooses between a field battle and a siege and leaves the answer in Battle.outcome. DecideSortie
 * asks the player or weighs both sides' ratings for the computer; CheckFieldBattleRefusal belongs
 * after it, since it acts on a field battle already chosen. The sides and units must be filled in
 * before either runs.
 */
#include "battle/battle_sortie.h"

#include <cstdio>
#include <string>
#include <utility>

#include "battle/battle_retreat.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/random.h"

namespace {

// Soldiers and guns are in tens and the divisions drop fractions. With 100 soldiers, 20 guns,
// corps values 70 and 60, morale 80 and fatigue 20, skill is 340 and the rating is 120 * 340 * 80
// / 100 / 1000 = 32. A fatigue of 100 gives 0.
int RateUnit(const BattleUnit& u, uint16_t corps) {
    const GunData& gun = Gun[corps];
    const int skill = 2 * (GetCorpsMilitary(corps) + GetCorpsIntellect(corps)) + gun.morale;
    return (u.soldiers + u.guns) * skill * (100 - gun.fatigue) / 100 / 1000;
}

// A group counts by its first slot, the leader's; RateBattleSide skips leaderless groups by the
// same test.
int CountCorpsGroups(int side) {
    int groups = 0;
    for (int k = 0; k < 3; ++k)
        if (Battle.units[side][4 * k].general != -1) ++groups;
    return groups;
}

}  // namespace

int RateBattleSide(int side) {
    int ratings[kUnitSlots] = {};
    for (int k = 0; k < 3; ++k) {
        const BattleUnit* group = &Battle.units[side][4 * k];
        if (group[0].general == -1) continue;
        const uint16_t corps = Busyo[group[0].general].corps;
        if (corps >= kGunCount) continue;
        for (int m = 0; m < 4; ++m)
            if (group[m].general != -1) ratings[4 * k + m] = RateUnit(group[m], corps);
    }
    // Sorts the ratings from high to low, zeros last, so that the first six entries are the best
    // six when the sum below weights them.
    for (int i = 0; i < kUnitSlots; ++i)
        for (int j = i + 1; j < kUnitSlots; ++j)
            if (ratings[j] != 0 && ratings[j] > ratings[i]) std::swap(ratings[i], ratings[j]);
    // Starting at 1 keeps the division in DecideComputerSortie away from zero, and a result of
    // exactly 1 tells it that nothing on the side had a rating.
    int strength = 1;
    for (int i = 0; i < kUnitSlots; ++i) strength += i < 6 ? ratings[i] : ratings[i] * 2 / 3;
    return strength;
}

void DecideSortie(BattleView* view) {
    if (DefenderSide().house == SysDat.playerHouse)
        AskPlayerSortie(view);
    else
        DecideComputerSortie(view);
}

void AskPlayerSortie(BattleView* view) {
    // Two means twenty men. Below that the question is still shown, but the outcome is a siege
    // whatever the answer.
    const bool canFight = DefenderSide().soldiers >= 2;
    std::string lines[4];
    char text[160];
    std::snprintf(text, sizeof text, "%6s城が%8sに攻め込まれました", BattleCastleName(),
                  AttackerSide().name);
    lines[0] = text;
    std::snprintf(text, sizeof text, "%8sの戦力", AttackerSide().name);
    lines[1] = text;
    const BattleSide* forces[2] = {&AttackerSide(), &DefenderSide()};
    for (int i = 0; i < 2; ++i) {
        std::snprintf(text, sizeof text, "武将%2u人、兵士%5u人、鉄砲%5u丁",
                      unsigned(forces[i]->unitCount), unsigned(forces[i]->soldiers) * 10,
                      unsigned(forces[i]->guns) * 10);
        lines[2 + i] = text;
    }
    const int answer = view->AskSortie(canFight, lines);
    Battle.outcome = canFight && answer == 1 ? OutcomeFieldBattle : OutcomeSiege;
}

void DecideComputerSortie(BattleView* view) {
    const int attacker = RateBattleSide(Battle.attackerSide);
    int defender = RateBattleSide(Battle.defenderSide);
    if (defender != 1) {
        // A garrison with too few places to retreat to, or a house with more soldiers than its
        // limit, counts double and so comes out more readily; both together count four times.
        if (CountRetreatSlots(Battle.castle) < CountCorpsGroups(Battle.defenderSide)) defender *= 2;
        const uint8_t house = DefenderSide().house;
        if (house != kNoHouse &&
            SumDaimyoSoldiers(house) > uint32_t(ComputeDaimyoSoldierLimit(house)))
            defender *= 2;
    }
    // With ratings 300 against 200 the ratio is 150, so the defenders stay when the random part is
    // below 25. If the 200 is doubled, the ratio is 75, under the base of 125, and they come out.
    const bool stay =
        DefenderSide().soldiers < 2 || 125 + RandomUpTo(75) < attacker * 100 / defender;
    Battle.outcome = stay ? OutcomeSiege : OutcomeFieldBattle;
    if (Battle.watchMode == WatchNone) return;
    const char* format = !stay                          ? "%8sは、城から出てきました"
                         : DefenderSide().soldiers == 0 ? "%8sの城には、軍団がいません"
                                                        : " %8sは、城から出てきません";
    char text[160];
    std::snprintf(text, sizeof text, format, DefenderSide().name);
    view->ShowBattleSideMessage(Battle.defenderSide, text);
}

void CheckFieldBattleRefusal(BattleView* view) {
    // Sieges pass through unchanged, as do attackers with at least twenty men. For the rest the
    // withdrawal is recorded even when nobody watches and no message appears.
    if (Battle.outcome != OutcomeFieldBattle || AttackerSide().soldiers >= 2) return;
    if (AttackerSide().house == SysDat.playerHouse) {
        view->ShowNoFieldBattleNotice();
    } else if (Battle.watchMode != WatchNone) {
        char text[160];
        std::snprintf(text, sizeof text, "%8sは、退却しました", AttackerSide().name);
        view->ShowBattleSideMessage(Battle.attackerSide, text);
    }
    Battle.outcome = OutcomeAttackerWithdrew;
}
