/*
 * Runs the siege round by round until Battle.outcome leaves OutcomeSiege or the rounds run out.
 * Each round takes an order from the player's buttons or the computer's estimate, carries it out
 * and then checks whether the castle has fallen. Battle.round is shared state: it counts down here
 * and also tells the computer how long an encirclement can still last.
 */
#include "battle/siege_rounds.h"

#include <algorithm>

#include "battle/battle_history.h"
#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "battle/siege_actions.h"
#include "battle/siege_costs.h"
#include "battle/siege_groups.h"
#include "battle/siege_layout.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/random.h"

namespace {

int CountGenerals(int side) {
    int n = 0;
    for (const BattleUnit& u : Battle.units[side])
        if (u.general != -1) ++n;
    return n;
}

// Each general on the field cools the two houses towards each other.
void CoolRelations() {
    const uint8_t a = AttackerSide().house, d = DefenderSide().house;
    // Independents have no Daim record to index.
    if (a >= kDaimCount || d >= kDaimCount) return;
    const int fall = CountGenerals(0) + CountGenerals(1);
    // Both directions fall alike and stop at 1: with 12 generals on the field, 30 becomes 18 and
    // 12 becomes 1.
    for (uint8_t* r : {&Daim[a].relations[d], &Daim[d].relations[a]})
        *r = *r <= fall ? 1 : uint8_t(*r - fall);
}

bool AnyWilling(int side) {
    for (int k = 0; k < 3; ++k)
        if (GroupWilling(side, k)) return true;
    return false;
}

SiegeOrder ChoosePlayerOrder(BattleView* view) {
    const uint32_t gold = Daim[AttackerSide().house].gold;
    uint8_t* flags = Battle.siegeFlags;
    // A flag of 1 marks an order that cannot be given. Without a willing corps only giving up
    // stays open, and lack of gold closes encirclement and treachery separately.
    flags[0] = AnyWilling(Battle.attackerSide) ? 0 : 1;
    flags[1] = flags[2] = flags[0];
    if (gold < SiegeCost(Battle.attackerSide)) flags[1] = 1;
    if (gold < SiegeTableValue()) flags[2] = 1;
    flags[3] = 0;
    view->EnableSiegeButtons(flags);
    view->InvalidateSiegeMoneyBoxes();
    view->siegeOrder = -1;
    // A program told to quit stops waiting: the attacker gives up.
    while (view->siegeOrder == -1 && view->PumpInput()) {
    }
    const int32_t order = view->siegeOrder == -1 ? SiegeGiveUp : view->siegeOrder;
    view->DisableSiegeButtons();
    return SiegeOrder(order);
}

// Tries the orders from most to least promising: an encirclement that can starve the castle in
// time, a storm with a wide margin, treachery, any affordable encirclement, a storm with a
// narrower margin, then giving up.
SiegeOrder ChooseComputerOrder() {
    const int att = Battle.attackerSide;
    int64_t a = 0;
    for (int k = 0; k < 3; ++k) {
        if (!GroupWilling(att, k)) continue;
        const uint16_t corps = GroupCorps(att, k);
        int32_t soldiers = 0;
        for (int m = 0; m < 4; ++m) soldiers += Group(att, k)[m].soldiers;
        a += int64_t(GetCorpsMilitary(corps) + GetCorpsIntellect(corps)) * Gun[corps].morale *
             soldiers;
    }
    const SiroData& siro = Siro[Battle.castle];
    // With recruitMorale 50 and level 5 this is 375000. At personality 1 the first storm test
    // needs more than 1125000, the later one more than 750000; abilities of 20, morale 60 and 1000
    // soldiers make 1200000 and pass the first.
    const int64_t d = int64_t(Kuni[Battle.province].recruitMorale) * siro.level * 1500;
    const uint8_t house = AttackerSide().house;
    const bool independent = house >= kDaimCount;
    const int64_t p = independent ? 1 : Daim[house].personality;
    const uint32_t gold = independent ? 0 : Daim[house].gold;
    const bool mayEncircle = independent || gold >= SiegeCost(att);
    if (a == 0) return SiegeGiveUp;
    if (!EncirclementFallsShort() && mayEncircle) return SiegeEncircle;
    if (siro.level < 10 && (p + 2) * d < a) return SiegeStorm;
    if (!independent && gold >= SiegeTableValue()) return SiegeTreachery;
    if (mayEncircle) return SiegeEncircle;
    if (siro.level < 10 && (p + 1) * d < a) return SiegeStorm;
    return SiegeGiveUp;
}

}  // namespace

void RunSiegeRounds(BattleView* view) {
    CoolRelations();
    const uint8_t house = AttackerSide().house;
    const int mobilisation = house < kDaimCount ? Daim[house].mobilisation : 0;
    const int intellect = HighestGroupIntellect(Battle.attackerSide, false);
    // Mobilisation 50, intellect 10 and a draw of 40 give 2 + 1 + 240 / 40 = 9 rounds.
    Battle.round = int16_t(mobilisation / 25 + 1 + (RandomUpTo(100) + 20 * intellect) / 40);
    while (Battle.round > 0) {
        if (Battle.round == 1) view->TellSiege("最終ラウンドです");
        const SiegeOrder order = ChooseSiegeAction(view);
        PerformSiegeAction(view, order);
        CheckCastleFall(view, order);
        if (Battle.outcome != OutcomeSiege) break;
        // Counted down only after the order, so the forecast includes the round being played.
        --Battle.round;
    }
    if (Battle.outcome == OutcomeSiege) Battle.outcome = OutcomeAttackerWithdrew;
    if (Battle.outcome == OutcomeAttackerWithdrew) {
        view->TellSiege("城は落ちませんでした");
    } else {
        HistoryRecordBuffer.castleFell = 1;
        view->TellSiege("落城しました");
    }
}

SiegeOrder ChooseSiegeAction(BattleView* view) {
    return PlayerAttacks() ? ChoosePlayerOrder(view) : ChooseComputerOrder();
}

// Only giving up sets the outcome here; the other orders leave it to CheckCastleFall, which must
// run next.
void PerformSiegeAction(BattleView* view, SiegeOrder order) {
    switch (order) {
        case SiegeStorm:
            StormCastle(view);
            break;
        case SiegeEncircle:
            EncircleCastle(view);
            break;
        case SiegeTreachery:
            InciteTreachery(view);
            break;
        case SiegeGiveUp:
            Battle.outcome = OutcomeAttackerWithdrew;
            break;
    }
}

void CheckCastleFall(BattleView* view, SiegeOrder order) {
    SiroData& siro = Siro[Battle.castle];
    if (siro.level == 0) {
        Battle.outcome = OutcomeCastleFell;
        view->TellSiege("城レベルが０になりました");
    }
    if (siro.provisions == 0) {
        Battle.outcome = OutcomeCastleFell;
        view->TellSiege("兵糧が尽きました");
    }
    const int att = Battle.attackerSide;
    for (int k = 0; k < 3; ++k) {
        if (!GroupWilling(att, k)) continue;
        bool armed = false;
        for (int m = 0; m < 4; ++m)
            if (Group(att, k)[m].general != -1 && Group(att, k)[m].soldiers > 0) armed = true;
        // A corps without soldiers loses its will here, so it no longer counts as willing in the
        // next round.
        if (!armed) Group(att, k)[0].morale = 0;
        view->PaintCorpsBoxBand(CorpsBoxX(att), CorpsBoxY(att, k), att);
    }
    // Only a castle taken by storm suffers this: each defending general is left one soldier, and
    // the level's ceiling drops but stays at least 1.
    if (order == SiegeStorm && Battle.outcome == OutcomeCastleFell) {
        for (BattleUnit& u : Battle.units[Battle.defenderSide])
            if (u.general != -1) u.soldiers = 1;
        siro.levelMax = uint8_t(std::max(siro.levelMax - (RandomUpTo(3) + 1), 1));
    }
}

int EncirclementFallsShort() {
    const Encirclement e = MeasureEncirclement();
    // This is the loss in EncircleCastle with the dice at 100. At 37 + 6 = 43 a round, 3 rounds
    // starve 129 provisions but fall short of 130.
    const int64_t perRound = e.pressure / (2 * e.resistance) + e.baseLoss;
    return perRound * Battle.round < Siro[Battle.castle].provisions ? 1 : 0;
}
