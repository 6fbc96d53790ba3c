/*
 * Lets a test script the player's side of a battle and then check what the rules showed, with
 * nothing drawn and no waiting. The test fills the input queues before it calls the rules; the
 * overrides consume them from the front and append to plain vectors that it compares afterwards.
 * Board and window events share one log, so their order can be checked, while messages and sounds
 * go to lists of their own and keep no order relative to it. Overrides with empty bodies leave no
 * trace, so a test cannot tell whether they were called.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "battle/battle_view.h"

// A battle window that only writes down what the rules ask of it. The player's mouse is a
// queue of clicks, one taken by each pass of the input; with the queue empty the input ends,
// as when the program quits. The choosers answer from their own queues, -1 once empty.
class RecordingBattleView : public BattleView {
  public:
    // One pass of input carries a point for both buttons; which of them gets through depends on
    // the captures set at that moment.
    struct Click {
        TPoint left{};
        TPoint right{};
    };
    std::deque<Click> clicks;
    std::deque<int> orders;
    std::deque<int> reserves;
    std::deque<int> formations;
    // Shared by the yes/no and sortie questions, so the values must be queued in the order the
    // questions will come up.
    std::deque<int> answers;

    std::vector<std::string> log;
    std::vector<std::string> messages;
    // Counts plain pauses and also each TellSiege call.
    int pauses = 0;
    std::vector<int> sounds;

    // A click is used up even when neither capture is set, so one queued too early is lost rather
    // than held for a later pass. A point whose button is not captured keeps its former value.
    bool PumpInput() override {
        if (clicks.empty()) return false;
        if (leftCapture) leftPoint = clicks.front().left;
        if (rightCapture) rightPoint = clicks.front().right;
        clicks.pop_front();
        return true;
    }

    void ShowBattleMessage(const std::string& text) override { messages.push_back(text); }
    void ShowBattleSideMessage(int side, const std::string& text) override {
        messages.push_back(std::to_string(side) + ":" + text);
    }
    void ShowBattlePause() override { ++pauses; }
    void PlayBattleSound(int32_t effect) override { sounds.push_back(effect); }

    void ShowBattleWindow() override { log.push_back("show window"); }
    void ShowFieldBattle() override { log.push_back("show field"); }
    void SetBattleBoardView(int) override {}
    void DrawBoardUnits() override { log.push_back("draw units"); }
    void ClearBoardUnits() override { log.push_back("clear units"); }
    // The two wordings let a test tell a forced redraw from an ordinary one.
    void RedrawBattleBoard(bool force) override {
        log.push_back(force ? "redraw board" : "refresh board");
    }
    void ClearBattleUnit(int row, int column, int) override {
        log.push_back("clear " + Cell(row, column));
    }
    void AnimateBattleAttack(int sideA, int positionA, int sideB, int positionB, int) override {
        log.push_back("attack " + std::to_string(sideA) + "." + std::to_string(positionA) + " > " +
                      std::to_string(sideB) + "." + std::to_string(positionB));
    }
    void AnimateDetachedWalkHome(int side) override {
        log.push_back("walk home " + std::to_string(side));
    }
    uint8_t HitTestBattleBoard(int, int) const override { return 0xFF; }
    // Negative points need their own check because integer division rounds toward zero: x = -5
    // would otherwise give column 0. There is no upper bound, so far points yield cells beyond the
    // board. For example, (45, 35) gives row 3, column 4.
    BattleBoardCellRef CellAtBoardPoint(TPoint p) const override {
        // The point's x / 10 and y / 10 as column and row.
        if (p.x < 0 || p.y < 0) return {-1, -1};
        return {p.y / 10, p.x / 10};
    }
    void SetBoardMarker(int row, int column, int marker) override {
        log.push_back("marker " + std::to_string(marker) + " " + Cell(row, column));
    }
    void ClearBoardMarkers() override { log.push_back("clear markers"); }

    void UpdateUnitPanel(int, int) override {}
    void UpdateFrontPanels() override {}
    void InvalidateUnitPanel(uint8_t) override {}
    void ShowCombatantPanels(int, int) override {}
    void ShowCombatantsBeforeAttack(int, int) override {}
    void RestoreBattlePanels() override {}
    void InvalidateBattle() override {}
    void LoadWeatherPicture(bool, const char*) override { log.push_back("weather picture"); }

    void UpdateBattleButtons() override {}
    void DisableBattleButtons() override {}

    void DrawSiegeBoard() override { log.push_back("siege board"); }
    void InvalidateCastleStatusBox() override {}
    void InvalidateSiegeMoneyBoxes() override {}
    void PaintCorpsBoxBand(int, int, int) override {}
    void SetSiegeLines(const std::string& line0, const std::string& line1) override {
        messages.push_back(line1.empty() ? line0 : line0 + " / " + line1);
    }
    // Leaves one message and one pause, joining the lines just as SetSiegeLines does.
    void TellSiege(const std::string& line0, const std::string& line1) override {
        SetSiegeLines(line0, line1);
        ++pauses;
    }
    void ShadeStormCorpsBox(int k) override { log.push_back("stormed " + std::to_string(k)); }
    void EnableSiegeButtons(const uint8_t*) override {}
    void DisableSiegeButtons() override {}

    // The queued order is returned without a look at the arguments, so the test itself must queue
    // one that fits the situation.
    int ChooseUnitOrder(bool, int, int, const uint8_t*) override { return Next(orders); }
    int ChoosePlayerFormation(int) override { return Next(formations); }
    // Only logs the request; no unit is put on the board.
    void PlacePlayerArmy(int side, int formation) override {
        log.push_back("place " + std::to_string(side) + " in " + std::to_string(formation));
    }
    void ChooseSiegeRetreats(int limit) override {
        log.push_back("retreats up to " + std::to_string(limit));
    }
    int AskYesNo(const std::string& text, int, int, int, int) override {
        messages.push_back(text);
        return Next(answers);
    }
    int AskSortie(bool, const std::string (&lines)[4]) override {
        messages.push_back(lines[0]);
        return Next(answers);
    }
    void ShowNoFieldBattleNotice() override { log.push_back("no field battle"); }
    void ShowBattleNotice(const char* text) override { messages.push_back(text); }
    void CollapseBattleWindow() override { log.push_back("collapse window"); }
    int ChooseReserveUnit() override { return Next(reserves); }

  private:
    static std::string Cell(int row, int column) {
        return std::to_string(row) + "," + std::to_string(column);
    }
    // Takes the queue by reference because each answer must be removed once given.
    static int Next(std::deque<int>& answers) {
        if (answers.empty()) return -1;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};
