/*
 * Runs a field battle from deployment to the generals' fate. Up to 20 rounds are played, in each
 * of which both sides move once in a drawn order, the player's by clicks and the other by the AI.
 * Battle.outcome steers everything: while it is OutcomeFieldBattle the fight goes on, and any
 * other value stops the rounds after the current side's turn. EndField sets it together with
 * Battle.playerTurn, so the player's click loop ends at the same moment.
 */
#include "battle/battle_field_rounds.h"

#include <cstdio>

#include "battle/battle_field_aftermath.h"
#include "battle/battle_field_ai.h"
#include "battle/battle_field_board.h"
#include "battle/battle_field_orders.h"
#include "battle/battle_field_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "data/game_records.h"
#include "data/random.h"

namespace {

constexpr int kRounds = 20;

void ShowSideMessage(BattleView* view, int side, const char* format) {
    if (Battle.watchMode == WatchNone) return;
    char text[160];
    std::snprintf(text, sizeof text, format, Battle.sides[side].name);
    view->ShowBattleSideMessage(side, text);
}

// Position 5, the detached unit, does not count: a side left with only that unit has lost its
// line.
bool HasFrontUnit(int side) {
    for (int p = 0; p < 5; ++p)
        if (UnitAt(side, p)) return true;
    return false;
}

// The detached unit is left out here too, so its reaching the far column is no breakthrough.
bool FrontUnitInColumn(int side, int column) {
    for (int p = 0; p < 5; ++p)
        if (UnitAt(side, p) && PositionColumn(side, p) == column) return true;
    return false;
}

void EndField(int outcome) {
    Battle.playerTurn = 0;
    Battle.outcome = int16_t(outcome);
}

// 曇天 and 雨天 turn between fine and rain, 朝霧 lifts once; the others stay.
void ChangeWeather(BattleView* view) {
    int chance = 0;
    if (Battle.weather == 1) chance = Battle.weatherClass == 0 ? 25 : 50;
    if (Battle.weather == 2) chance = Battle.weatherClass == 1 ? 25 : 50;
    if (Battle.weather == 4 && Battle.weatherClass == 2) chance = 10;
    if (chance == 0 || RandomUpTo(100) >= chance) return;
    Battle.weatherClass = Battle.weather == 4 ? 0 : uint8_t(1 - Battle.weatherClass);
    if (Battle.watchMode == WatchNone) return;
    view->LoadWeatherPicture(false, "ﾌｧｲﾙｴﾗｰ(天候2)");
    view->InvalidateBattle();
    view->ShowBattleMessage(Battle.weatherClass == 0 ? "  晴れました" : "雨が降りました");
    view->RedrawBattleBoard(true);
}

void ShowClosingMessage(BattleView* view) {
    const int outcome = Battle.outcome;
    // The side named is the one that leaves: the attacker for his two outcomes, the defender for
    // any other.
    const int side = outcome == OutcomeAttackerWithdrew || outcome == OutcomeAttackerRouted
                         ? Battle.attackerSide
                         : Battle.defenderSide;
    const bool routed = outcome == OutcomeAttackerRouted || outcome == OutcomeCastleFell;
    ShowSideMessage(view, side, routed ? "%8sは、敗走します" : "%8sは、退却します");
}

// A click on a unit shown on the board or on a panel row: the unit code there, or none.
uint8_t UnitCodeAtPoint(BattleView* view, TPoint p) {
    // The board is asked first. Otherwise y below 44 is side 1's panel row and y above 352 side
    // 0's, with panels 128 wide: x = 300 is position 2.
    if (const uint8_t code = view->HitTestBattleBoard(p.x, p.y); code != kNoUnitCode) return code;
    int side = -1;
    if (p.y < 44) side = 1;
    if (p.y > 352) side = 0;
    const int position = p.x / 128;
    if (side < 0 || position > 4 || !UnitAt(side, position)) return kNoUnitCode;
    return UnitCode(side, position);
}

}  // namespace

void RunFieldBattle(BattleView* view) {
    // Only a battle still marked as undecided is fought.
    if (Battle.outcome != OutcomeFieldBattle) return;
    ApplyFieldBattleFeelings();
    ChooseBattleWeather(view);
    SplitLoneUnits(view);
    DeployArmies(view);
    RunFieldRounds(view);
    // Undoes SplitLoneUnits before fates and experience are worked out.
    RejoinSplitUnits();
    DecideGeneralsFate(view);
    GainBattleExperience(view);
    RemoveFallenGenerals(view);
}

void RunFieldRounds(BattleView* view) {
    for (Battle.round = 0; Battle.round < kRounds; ++Battle.round) {
        if (Battle.watchMode != WatchNone) {
            char text[32];
            std::snprintf(text, sizeof text, "ＲＯＵＮＤ %2d", Battle.round + 1);
            view->ShowBattleMessage(text);
        }
        const int first = RandomUpTo(99) < 50 ? Battle.attackerSide : Battle.defenderSide;
        for (Battle.mover = 0; Battle.mover < 2; ++Battle.mover) {
            RunSideTurn(view, Battle.mover == 0 ? first : 1 - first);
            // Tested after each side, so the second does not move once the first has decided the
            // battle.
            if (Battle.outcome != OutcomeFieldBattle) {
                ShowClosingMessage(view);
                return;
            }
        }
        // No change after the last round, when nobody would move in the new weather.
        if (Battle.round < kRounds - 1) ChangeWeather(view);
    }
    // Reached only when all rounds pass undecided, which counts as the attacker giving up.
    Battle.outcome = OutcomeAttackerWithdrew;
    ShowClosingMessage(view);
}

void RunSideTurn(BattleView* view, int side) {
    if (Battle.sides[side].house == SysDat.playerHouse)
        RunPlayerBattleTurn(view, side);
    else
        RunAiBattleTurn(view, side);
}

// All four tests run, and a later one that holds replaces the outcome of an earlier one. Side 0
// breaks through at column 0 and side 1 at column 7; whether that takes the castle or routs the
// attacker depends on which side attacks.
void CheckFieldBattleEnd(BattleView* view) {
    const int attacker = Battle.attackerSide, defender = Battle.defenderSide;
    if (!HasFrontUnit(defender)) {
        ShowSideMessage(view, defender, "%8sは、全部隊敗走しました");
        EndField(OutcomeCastleFell);
    }
    if (!HasFrontUnit(attacker)) {
        ShowSideMessage(view, attacker, "%8sは、全部隊敗走しました");
        EndField(OutcomeAttackerRouted);
    }
    if (FrontUnitInColumn(0, 0)) {
        ShowSideMessage(view, 0, "%8sは、敵陣を突破しました");
        EndField(attacker == 0 ? OutcomeCastleFell : OutcomeAttackerRouted);
    }
    if (FrontUnitInColumn(1, 7)) {
        ShowSideMessage(view, 1, "%8sは、自陣を突破しました");
        EndField(attacker == 1 ? OutcomeCastleFell : OutcomeAttackerRouted);
    }
}

void RunPlayerBattleTurn(BattleView* view, int side) {
    ShowSideMessage(view, side, "%6sの攻撃");
    // Must precede the drawing and the loop, since a unit still marked as acted would be offered
    // no orders.
    ClearTurnMarks();
    view->DrawBoardUnits();
    view->UpdateFrontPanels();
    view->UpdateBattleButtons();
    view->leftCapture = 1;
    view->leftPoint = {};
    Battle.playerTurn = 1;
    while (Battle.playerTurn == 1) {
        if (!view->PumpInput()) break;
        const TPoint point = view->leftPoint;
        if (point == TPoint{}) continue;
        const uint8_t code = UnitCodeAtPoint(view, point);
        if (code != kNoUnitCode) {
            // The order panel and the target pick take clicks of their own, so this loop lets go
            // of the buttons and the capture until they are done.
            view->DisableBattleButtons();
            view->leftCapture = 0;
            HandleUnitClick(view, code);
            view->leftCapture = 1;
            view->UpdateFrontPanels();
            view->RedrawBattleBoard(true);
            // Skipped when the turn was already ended while the click was handled, so that outcome
            // is not judged again.
            if (Battle.playerTurn == 1) CheckFieldBattleEnd(view);
            view->UpdateBattleButtons();
        }
        // Clearing the point keeps the same click from being handled twice.
        view->leftPoint = {};
    }
    Battle.playerTurn = 0;
    view->DisableBattleButtons();
    view->leftCapture = 0;
    // Only units that did not act recover, and routed ones at morale 0 stay out. With a gain of 30
    // and a roll of 50 a reserve regains 100 x 30 / 100 + 1 = 31, a unit on the board 11.
    for (BattleUnit& u : Battle.units[side]) {
        if (u.general == -1 || u.acted || u.morale == 0) continue;
        RecoverUnitMorale(u, u.position == kUnitReserve ? 100 : 300);
    }
    view->UpdateFrontPanels();
}
