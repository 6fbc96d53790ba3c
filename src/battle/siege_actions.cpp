/*
 * Carries out the attacker's siege orders: storming, encircling and inciting treachery. They wear
 * down the castle's level and provisions in Siro and cost the attacker soldiers, gold and the will
 * held in each commander's morale. A storm first settles the order of the corps, then sends them
 * in one by one; treachery runs on into an encirclement while the castle still has level and
 * provisions. None of these orders ends the siege: a level or provisions at zero is left for
 * CheckCastleFall to judge afterwards.
 */
#include "battle/siege_actions.h"

#include <algorithm>

#include "battle/battle_history.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "battle/siege_costs.h"
#include "battle/siege_groups.h"
#include "battle/siege_layout.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/palette_text.h"
#include "data/random.h"

namespace {

constexpr int kSoundStorm = 8;
constexpr int kSoundEncircle = 9;
constexpr int kSoundSuccess = 10;
constexpr int kSoundFailure = 11;
constexpr uint8_t kFateKilled = 2;
// Must differ from the other values of a commander's acted field here: 0 is free to be picked, 1
// already picked.
constexpr uint8_t kNotEligible = 255;
const char* const kPickNumerals[3] = {"壱", "弐", "参"};

// Scales a result by chance: a draw of 50 gives 100, the middle value that EncirclementFallsShort
// assumes in its forecast.
int Dice() {
    return RandomUpTo(100) + 50;
}

std::string Name(int general) {
    return BattleGeneralName(general);
}

// A corps whose will is gone says so.
void LoseWill(BattleView* view, int side, int k, int64_t loss) {
    BattleUnit& commander = Group(side, k)[0];
    // Will stops at zero. Callers pass only corps that still have some, so the message below marks
    // the moment it runs out.
    commander.morale = int16_t(std::max<int64_t>(commander.morale - loss, 0));
    view->PaintCorpsBoxBand(CorpsBoxX(side), CorpsBoxY(side, k), side);
    if (commander.morale == 0)
        view->TellSiege(
            FormatFieldLine(kSiegeLineBytes, "%12s軍団は、", Name(commander.general).c_str()),
            "戦意を失いました");
}

// The storm order: the player's picks, else the willing corps in corps order.
int StormOrder(BattleView* view, int order[3]) {
    const int att = Battle.attackerSide;
    int count = 0;
    if (PlayerAttacks()) {
        // Every corps gets a fresh mark, because PickStormCorps accepts a click only on a corps
        // whose commander has acted at 0.
        for (int k = 0; k < 3; ++k) {
            const bool eligible = GroupWilling(att, k);
            Group(att, k)[0].acted = eligible ? 0 : kNotEligible;
            if (eligible) ++count;
        }
        // Asks once per eligible corps; one request more would wait for a click that no box could
        // satisfy.
        for (int i = 0; i < count; ++i) {
            view->SetSiegeLines("強襲の順番を決めます",
                                FormatFieldLine(kSiegeLineBytes, "第%2s軍団は、どの軍団にしますか",
                                                kPickNumerals[i]));
            order[i] = PickStormCorps(view);
            // A quit ends the choosing, but the i corps picked so far still storm.
            if (order[i] < 0) return i;
        }
        return count;
    }
    for (int k = 0; k < 3; ++k)
        if (GroupWilling(att, k)) order[count++] = k;
    return count;
}

// X soldiers go one at a time round the corps' slots; a slot left empty loses its general.
void TakeStormLosses(BattleView* view, int k, int64_t losses) {
    const int att = Battle.attackerSide;
    BattleUnit* group = Group(att, k);
    int m = 0;
    while (losses > 0) {
        // Without this check a corps with no soldiers left would skip slots forever, since
        // skipping uses up no loss.
        bool any = false;
        for (int i = 0; i < 4; ++i)
            if (group[i].general != -1 && group[i].soldiers > 0) any = true;
        if (!any) return;
        BattleUnit& u = group[m];
        m = (m + 1) % 4;
        if (u.general == -1 || u.soldiers == 0) continue;
        // A hit counts even when a last soldier survives it. With slots of 8, 1 and 1, 7 losses
        // and nobody falling, the first slot takes 3 hits and ends at 5, while the other two take
        // 2 each.
        --losses;
        // A last soldier goes only on a roll of 20 or less, and a general of status 1 keeps his
        // whatever the roll.
        if (u.soldiers > 1)
            --u.soldiers;
        else if (Busyo[u.general].status != 1 && RandomUpTo(99) <= 20)
            u.soldiers = 0;
        // Guns never outnumber the soldiers left in the slot.
        u.guns = std::min(u.guns, u.soldiers);
        if (u.soldiers != 0) continue;
        const int status = Busyo[u.general].status;
        view->TellSiege(FormatFieldLine(
            kSiegeLineBytes,
            status == 2 || status == 9 ? "%12sは、退散しました" : "%12s様、討ち死に",
            Name(u.general).c_str()));
        // The fate is the same whichever message was shown.
        u.fate = kFateKilled;
        TakeOutOfMembers(u.general);
        AddBattleReportName(att, u.general);
    }
}

// The slot is the corps' place in the storm order, not its number: the first to storm meets
// defender group 0, the second group 1. Soldiers, guns and will are read before any loss, so those
// who fall in this storm still count in the damage to the castle.
void StormWith(BattleView* view, int k, int slot) {
    const int att = Battle.attackerSide, def = Battle.defenderSide;
    SiroData& siro = Siro[Battle.castle];
    view->SetSiegeLines(FormatFieldLine(kSiegeLineBytes, "%12s軍団が、強襲しました",
                                        Name(Group(att, k)[0].general).c_str()));
    view->PlayBattleSound(kSoundStorm);
    view->ShowBattlePause();
    int64_t sa = 0, ga = 0, na = 0, sd = 0, gd = 0;
    for (int m = 0; m < 4; ++m) {
        const BattleUnit& u = Group(att, k)[m];
        if (u.general == -1) continue;
        sa += u.soldiers, ga += u.guns, ++na;
    }
    // With no group in that slot, the castle's level and terrain and the province's recruitMorale
    // still resist.
    const bool defended = GroupPresent(def, slot);
    if (defended)
        for (int m = 0; m < 4; ++m) {
            const BattleUnit& u = Group(def, slot)[m];
            if (u.general != -1) sd += u.soldiers, gd += u.guns;
        }
    const int64_t will = Group(att, k)[0].morale;
    // 1000 defenders with 100 guns behind level 5 and terrain 3 give 1400 / 10 + 8 * 30 = 380.
    const int64_t v = (4 * gd + sd) / 10 + int64_t(siro.level + siro.terrain) * 30;
    const int64_t q = (defended ? GetCorpsIntellect(GroupCorps(def, slot)) : 0) +
                      Kuni[Battle.province].recruitMorale;
    // The cap leaves one soldier per general in the total: 10 soldiers under 3 generals lose at
    // most 7. With q 60, v 380 and dice 100 the loss is 45, and 1000 attackers lose 4 will by the
    // next formula.
    const int64_t lost = std::min(q * v * Dice() / 50000, std::max<int64_t>(sa - na, 0));
    // Without soldiers the corps has nothing left to storm with.
    const int64_t willLost = sa > 0 ? std::min(q * v * Dice() / (sa * 500), will) : will;
    const uint16_t corps = GroupCorps(att, k);
    int64_t levelLost = 0;
    const int64_t dice = Dice();
    // A level above zero also keeps the divisor from being zero. Abilities summing to 20, 1000
    // soldiers with 100 guns, will 10 and dice 100 against level 5 and terrain 3 take 240000000 /
    // 80000000 = 3 levels.
    if (siro.level > 0)
        levelLost = std::min<int64_t>(int64_t(GetCorpsMilitary(corps) + GetCorpsIntellect(corps)) *
                                          (2 * ga + sa) * will * dice * 10 /
                                          (int64_t(siro.level + siro.terrain) * 10000000),
                                      siro.level);
    siro.level = uint8_t(siro.level - levelLost);
    view->InvalidateCastleStatusBox();
    TakeStormLosses(view, k, lost);
    if (Group(att, k)[0].morale != 0) LoseWill(view, att, k, willLost);
}

}  // namespace

void StormCastle(BattleView* view) {
    int order[3];
    const int count = StormOrder(view, order);
    // Only the first count entries of the order are filled.
    for (int slot = 0; slot < count; ++slot) StormWith(view, order[slot], slot);
}

// Waits for a click on a free corps and marks that corps as picked. Returns -1 when PumpInput ends
// the wait. At least one commander must have acted at 0 beforehand, or no click can end the loop.
int PickStormCorps(BattleView* view) {
    const int att = Battle.attackerSide;
    view->leftCapture = 1;
    view->leftPoint = {-1, -1};
    int picked = -1;
    while (picked < 0 && view->PumpInput()) {
        const TPoint p = view->leftPoint;
        // Clearing the point at once keeps one click from being tested again on the next pass.
        view->leftPoint = {-1, -1};
        // These bounds repeat the attacker's boxes from CorpsBoxX and CorpsBoxY and must move with
        // them. A click at (100, 290) lies between 277 and 329 and picks k = 1.
        for (int k = 0; k < 3; ++k)
            if (p.x >= 10 && p.x <= 366 && p.y >= 217 + 60 * k && p.y <= 269 + 60 * k &&
                Group(att, k)[0].acted == 0)
                picked = k;
    }
    view->leftCapture = 0;
    if (picked < 0) return -1;
    Group(att, picked)[0].acted = 1;
    view->ShadeStormCorpsBox(picked);
    return picked;
}

// Changes nothing, so it serves both the encirclement itself and the forecast in
// EncirclementFallsShort. Present corps count here even when their will is gone.
Encirclement MeasureEncirclement() {
    const int att = Battle.attackerSide, def = Battle.defenderSide;
    const SiroData& siro = Siro[Battle.castle];
    int64_t pressure = 0, garrison = 0;
    for (int k = 0; k < 3; ++k) {
        if (GroupPresent(att, k)) {
            const uint16_t corps = GroupCorps(att, k);
            // Each soldier weighs by his corps: intellect 10, morale 70 and fatigue 25 give 80 *
            // 75 / 100 = 60, so 3000 soldiers add 180000.
            pressure +=
                int64_t(GroupSoldiers(att, k)) *
                ((GetCorpsIntellect(corps) + Gun[corps].morale) * (100 - Gun[corps].fatigue) / 100);
        }
        if (GroupPresent(def, k)) garrison += GroupSoldiers(def, k);
    }
    // The floor of 1 keeps the next division valid at level 0. A garrison of 1000 at level 5 loses
    // 1000 / 150 = 6, and an empty castle still loses 1.
    const int64_t level = std::max<int>(siro.level, 1);
    const int64_t baseLoss = std::max<int64_t>(garrison / (30 * level), 1);
    const int64_t resistance =
        int64_t(siro.level + siro.terrain) * siro.level *
        (Kuni[Battle.province].recruitMorale + HighestGroupIntellect(def, false));
    // Both users divide by the resistance, which would be zero at level 0.
    return {pressure, baseLoss, std::max<int64_t>(resistance, 1)};
}

void EncircleCastle(BattleView* view) {
    const uint8_t house = AttackerSide().house;
    const bool player = PlayerAttacks();
    const uint16_t cost = SiegeCost(Battle.attackerSide);
    // A house short of gold loses the order, and only the player is told why. Independents pay
    // nothing.
    if (house < kDaimCount && Daim[house].gold < cost) {
        if (player) view->TellSiege("包囲費用が足りません");
        return;
    }
    view->SetSiegeLines(
        player ? FormatFieldLine(kSiegeLineBytes, "%6s城を包囲しました", BattleCastleName())
               : FormatFieldLine(kSiegeLineBytes, "%8sは城を包囲しました", AttackerSide().name));
    view->PlayBattleSound(kSoundEncircle);
    view->ShowBattlePause();
    if (house < kDaimCount) {
        Daim[house].gold -= std::min(uint32_t(cost), uint32_t(Daim[house].gold));
        if (player)
            view->TellSiege("包囲の結果",
                            FormatFieldLine(kSiegeLineBytes, "包囲費用が %3d かかりました", cost));
    }
    SiroData& siro = Siro[Battle.castle];
    const Encirclement e = MeasureEncirclement();
    // Pressure 180000, resistance 2400, base loss 6 and dice 100 take 37 + 6 = 43, capped at the
    // provisions left so that the byte cannot wrap.
    const int64_t lost =
        std::min<int64_t>(e.pressure * Dice() / (e.resistance * 200) + e.baseLoss, siro.provisions);
    siro.provisions = uint8_t(siro.provisions - lost);
    view->InvalidateCastleStatusBox();
    if (player)
        view->TellSiege("包囲の結果",
                        FormatFieldLine(kSiegeLineBytes, "敵の兵糧が %3d 減りました", int(lost)));
    else
        view->TellSiege(FormatFieldLine(kSiegeLineBytes, "%6s城の兵糧が %3d 減りました",
                                        BattleCastleName(), int(lost)));
    const int att = Battle.attackerSide;
    // Waiting wears on the besiegers too: a willing corps of intellect 10 loses 5 will at dice
    // 100.
    for (int k = 0; k < 3; ++k)
        if (GroupWilling(att, k))
            LoseWill(view, att, k,
                     int64_t(Dice()) * (20 - GetCorpsIntellect(GroupCorps(att, k))) / 200);
}

void InciteTreachery(BattleView* view) {
    const uint8_t house = AttackerSide().house;
    const bool player = PlayerAttacks();
    // The price is paid whether or not the plot works, and is clamped so that the gold stops at
    // zero.
    if (house < kDaimCount)
        Daim[house].gold -= std::min(uint32_t(SiegeTableValue()), uint32_t(Daim[house].gold));
    const int ia = HighestGroupIntellect(Battle.attackerSide, true);
    const int id = HighestGroupIntellect(Battle.defenderSide, false);
    // Attacker intellect 15 against 10 gives 2 * (30 - 10) = 40; 4 against 10 gives 0, which the
    // test below raises to 20.
    const int chance = 2 * ia > id ? 2 * (2 * ia - id) : 0;
    SiroData& siro = Siro[Battle.castle];
    if (RandomUpTo(99) <= std::max(chance, 20)) {
        view->PlayBattleSound(kSoundSuccess);
        // One roll picks the damage: below 40 provisions, 40 to 79 level, from 80 both, where a
        // joint message replaces the single ones.
        const int roll = RandomUpTo(99);
        std::string line;
        if (roll < 40 || roll >= 80) {
            const int cut = std::min<int>(RandomUpTo(10) + 10, siro.provisions);
            siro.provisions = uint8_t(siro.provisions - cut);
            line = player
                       ? FormatFieldLine(kSiegeLineBytes, "敵の兵糧が %3d 減りました", cut)
                       : FormatFieldLine(kSiegeLineBytes, "米蔵を焼かれ %3d 減らされました", cut);
        }
        if (roll >= 40) {
            const int cut = std::min<int>(RandomUpTo(3) + 1, siro.level);
            siro.level = uint8_t(siro.level - cut);
            line = player ? FormatFieldLine(kSiegeLineBytes, "敵の城レベルが %2d さがりました", cut)
                          : FormatFieldLine(kSiegeLineBytes, "支城が陥落し %2d さがりました", cut);
        }
        if (roll >= 80)
            line = player ? "敵の兵糧と城レベルがさがりました" : "兵糧と城レベルがさがりました";
        view->InvalidateCastleStatusBox();
        view->TellSiege("内応の結果", line);
    } else {
        view->SetSiegeLines(player ? "内応は失敗しました" : "敵は内応に失敗しました");
        view->PlayBattleSound(kSoundFailure);
        view->ShowBattlePause();
    }
    // The encirclement follows a failed plot as well, with its own price checked against the gold
    // left. It is skipped once the castle has nothing left to lose.
    if (siro.level > 0 && siro.provisions > 0) EncircleCastle(view);
}
