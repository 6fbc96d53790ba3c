/*
 * Runs a field battle from its preparation to its aftermath. RunFieldRounds lets both sides move
 * once a round, handing each turn to the player's loop or to the AI. Battle.outcome is the common
 * signal: it stays OutcomeFieldBattle while the fight goes on, and any other value ends the rounds
 * after the current side's turn. CheckFieldBattleEnd sets it through EndField, which also closes
 * the player's turn.
 */
#include "battle/battle_field_rounds.h"

#include <cstdio>

#include "battle/battle_field_aftermath.h"
#include "battle/battle_field_ai.h"
#include "battle/battle_field_board.h"
#include "battle/battle_field_orders.h"
#include "battle/battle_field_setup.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "data/game_records.h"
#include "data/random.h"
#include "platform/core/application.h"

namespace {

constexpr int kRounds = 20;

void ShowSideMessage(BattleClient* window, int side, const char* format) {
    if (Battle.watchMode == WatchNone) return;
    char text[160];
    std::snprintf(text, sizeof text, format, Battle.sides[side].name);
    ShowBattleSideMessage(window, side, text);
}

// Positions 0 to 4 count and the detached unit does not, so a side left with only that one has
// lost its line.
bool HasFrontUnit(int side) {
    for (int p = 0; p < 5; ++p)
        if (UnitAt(side, p)) return true;
    return false;
}

bool FrontUnitInColumn(int side, int column) {
    for (int p = 0; p < 5; ++p)
        if (UnitAt(side, p) && PositionColumn(side, p) == column) return true;
    return false;
}

void EndField(int outcome) {
    // Clearing this ends the waiting loop in RunPlayerBattleTurn.
    Battle.playerTurn = 0;
    Battle.outcome = int16_t(outcome);
}

// 曇天 and 雨天 turn between fine and rain, 朝霧 lifts once; the others stay.
void ChangeWeather(BattleClient* window) {
    int chance = 0;
    // Weather 1 leaves class 0 with chance 25 and returns with 50, so it leans to fine; weather 2
    // mirrors this and leans to rain.
    if (Battle.weather == 1) chance = Battle.weatherClass == 0 ? 25 : 50;
    if (Battle.weather == 2) chance = Battle.weatherClass == 1 ? 25 : 50;
    if (Battle.weather == 4 && Battle.weatherClass == 2) chance = 10;
    if (chance == 0 || RandomUpTo(100) >= chance) return;
    // One minus the class swaps 0 and 1. Weather 4 goes to 0, where its chance is 0 from then on.
    // The change takes effect in unwatched battles too; only the display below is skipped.
    Battle.weatherClass = Battle.weather == 4 ? 0 : uint8_t(1 - Battle.weatherClass);
    if (Battle.watchMode == WatchNone) return;
    LoadWeatherPicture(window, false, "ﾌｧｲﾙｴﾗｰ(天候2)");
    window->Invalidate(false);
    ShowBattleMessage(window, Battle.weatherClass == 0 ? "  晴れました" : "雨が降りました");
    RedrawBattleBoard(window, true);
}

void ShowClosingMessage(BattleClient* window) {
    const int outcome = Battle.outcome;
    // The message names the losing side: the attacker when it withdrew or was routed, otherwise
    // the defender.
    const int side = outcome == OutcomeAttackerWithdrew || outcome == OutcomeAttackerRouted
                         ? Battle.attackerSide
                         : Battle.defenderSide;
    const bool routed = outcome == OutcomeAttackerRouted || outcome == OutcomeCastleFell;
    ShowSideMessage(window, side, routed ? "%8sは、敗走します" : "%8sは、退却します");
}

// A click on a unit shown on the board or on a panel row: the unit code there, or none.
uint8_t UnitCodeAtPoint(BattleClient* window, TPoint p) {
    if (const uint8_t code = window->HitTestBattleBoard(p.x, p.y); code != kNoUnitCode) return code;
    int side = -1;
    if (p.y < 44) side = 1;
    if (p.y > 352) side = 0;
    // Panels are 128 wide: x = 300 in the lower band gives position 2 of side 0. A point beyond
    // the fifth panel or on an empty position counts as no unit.
    const int position = p.x / 128;
    if (side < 0 || position > 4 || !UnitAt(side, position)) return kNoUnitCode;
    return UnitCode(side, position);
}

}  // namespace

void RunFieldBattle(BattleClient* window) {
    // A battle whose outcome is already settled skips the preparation and the aftermath as well.
    if (Battle.outcome != OutcomeFieldBattle) return;
    ApplyFieldBattleFeelings();
    ChooseBattleWeather(window);
    SplitLoneUnits(window);
    DeployArmies(window);
    RunFieldRounds(window);
    RejoinSplitUnits();
    DecideGeneralsFate(window);
    GainBattleExperience(window);
    RemoveFallenGenerals(window);
}

void RunFieldRounds(BattleClient* window) {
    for (Battle.round = 0; Battle.round < kRounds; ++Battle.round) {
        if (Battle.watchMode != WatchNone) {
            char text[32];
            std::snprintf(text, sizeof text, "ＲＯＵＮＤ %2d", Battle.round + 1);
            ShowBattleMessage(window, text);
        }
        // Drawn anew each round, so a side that moved second may move first in the next round and
        // get two turns in a row.
        const int first = RandomUpTo(99) < 50 ? Battle.attackerSide : Battle.defenderSide;
        for (Battle.mover = 0; Battle.mover < 2; ++Battle.mover) {
            RunSideTurn(window, Battle.mover == 0 ? first : 1 - first);
            // Tested after each side's turn, so the second side does not move once the first has
            // decided the battle.
            if (Battle.outcome != OutcomeFieldBattle) {
                ShowClosingMessage(window);
                return;
            }
        }
        if (Battle.round < kRounds - 1) ChangeWeather(window);
    }
    // With no decision after the last round the attacker has to withdraw.
    Battle.outcome = OutcomeAttackerWithdrew;
    ShowClosingMessage(window);
}

void RunSideTurn(BattleClient* window, int side) {
    if (Battle.sides[side].house == SysDat.playerHouse)
        RunPlayerBattleTurn(window, side);
    else
        RunAiBattleTurn(window, side);
}

// The tests do not exclude each other; when several hold, the last one sets the outcome.
void CheckFieldBattleEnd(BattleClient* window) {
    const int attacker = Battle.attackerSide, defender = Battle.defenderSide;
    if (!HasFrontUnit(defender)) {
        ShowSideMessage(window, defender, "%8sは、全部隊敗走しました");
        EndField(OutcomeCastleFell);
    }
    if (!HasFrontUnit(attacker)) {
        ShowSideMessage(window, attacker, "%8sは、全部隊敗走しました");
        EndField(OutcomeAttackerRouted);
    }
    if (FrontUnitInColumn(0, 0)) {
        ShowSideMessage(window, 0, "%8sは、敵陣を突破しました");
        // Reaching the far edge wins for side 0, and the outcome then depends on which role it
        // plays: as attacker it takes the castle, as defender it routs the attacker. Side 1 is
        // handled the same way at column 7.
        EndField(attacker == 0 ? OutcomeCastleFell : OutcomeAttackerRouted);
    }
    if (FrontUnitInColumn(1, 7)) {
        ShowSideMessage(window, 1, "%8sは、自陣を突破しました");
        EndField(attacker == 1 ? OutcomeCastleFell : OutcomeAttackerRouted);
    }
}

void RunPlayerBattleTurn(BattleClient* window, int side) {
    ShowSideMessage(window, side, "%6sの攻撃");
    ClearTurnMarks();
    DrawBoardUnits(window);
    UpdateFrontPanels(window);
    window->UpdateBattleButtons();
    window->leftCapture = 1;
    window->leftPoint = {};
    Battle.playerTurn = 1;
    TApplication* app = TApplication::Current();
    // The turn stays open however many units are ordered, until Battle.playerTurn changes or the
    // program quits.
    while (Battle.playerTurn == 1) {
        if (!app || app->QuitRequested()) break;
        app->Pump();
        const TPoint point = window->leftPoint;
        if (point == TPoint{}) continue;
        const uint8_t code = UnitCodeAtPoint(window, point);
        if (code != kNoUnitCode) {
            // Buttons and click capture are off while the order panel runs, so its clicks do not
            // reach the battle window as new orders.
            window->DisableBattleButtons();
            window->leftCapture = 0;
            HandleUnitClick(window, code);
            window->leftCapture = 1;
            UpdateFrontPanels(window);
            RedrawBattleBoard(window, true);
            if (Battle.playerTurn == 1) CheckFieldBattleEnd(window);
            window->UpdateBattleButtons();
        }
        // Clearing the point keeps one click from being handled twice.
        window->leftPoint = {};
    }
    Battle.playerTurn = 0;
    window->DisableBattleButtons();
    window->leftCapture = 0;
    for (BattleUnit& u : Battle.units[side]) {
        // Only units that held still recover. Routed units have morale 0 and are passed over.
        if (u.general == -1 || u.acted || u.morale == 0) continue;
        RecoverUnitMorale(u, u.position == kUnitReserve ? 100 : 300);
    }
    UpdateFrontPanels(window);
}
