#pragma once

#include <cstdint>
#include <string>

#include "battle/mc_afp.h"
#include "platform/core/geometry.h"

// What the battle rules ask of the battle window: popups and pauses, the board's sprites and
// panels, the choosers, and the mouse state the player's turn reads. The window implements it;
// a test can run the rules against a recording one.
class BattleView {
  public:
    virtual ~BattleView() = default;

    // Set by the window's mouse handlers while the rules capture that button; the rules clear
    // the point once they have read it.
    uint8_t leftCapture = 0;
    TPoint leftPoint{};
    uint8_t rightCapture = 0;
    TPoint rightPoint{};
    int32_t siegeOrder = -1;

    // One pass of the window's messages; false once there is no application or it quits.
    virtual bool PumpInput() = 0;

    virtual void ShowBattleMessage(const std::string& text) = 0;
    virtual void ShowBattleSideMessage(int side, const std::string& text) = 0;
    virtual void ShowBattlePause() = 0;
    virtual void PlayBattleSound(int32_t effect) = 0;

    // The hidden battle window comes up.
    virtual void ShowBattleWindow() = 0;
    // The field with the unit panels and the field orders, once both sides stand.
    virtual void ShowFieldBattle() = 0;

    virtual void SetBattleBoardView(int boardView) = 0;
    virtual void DrawBoardUnits() = 0;
    virtual void ClearBoardUnits() = 0;
    virtual void RedrawBattleBoard(bool force) = 0;
    virtual void ClearBattleUnit(int row, int column, int boardIndex) = 0;
    virtual void AnimateBattleAttack(int sideA, int positionA, int sideB, int positionB,
                                     int kind) = 0;
    virtual void AnimateDetachedWalkHome(int side) = 0;
    // The unit code at a client point on the board; 255 when none.
    virtual uint8_t HitTestBattleBoard(int x, int y) const = 0;
    // The board cell under a client point, {-1, -1} off the board or without one.
    virtual BattleBoardCellRef CellAtBoardPoint(TPoint p) const = 0;
    virtual void SetBoardMarker(int row, int column, int marker) = 0;
    virtual void ClearBoardMarkers() = 0;

    virtual void UpdateUnitPanel(int side, int position) = 0;
    virtual void UpdateFrontPanels() = 0;
    virtual void InvalidateUnitPanel(uint8_t code) = 0;
    virtual void ShowCombatantPanels(int side0Slot, int side1Slot) = 0;
    virtual void ShowCombatantsBeforeAttack(int side0Slot, int side1Slot) = 0;
    virtual void RestoreBattlePanels() = 0;
    virtual void InvalidateBattle() = 0;
    // The weather's picture as the field's background; `caption` titles the error box when it
    // cannot be read.
    virtual void LoadWeatherPicture(bool announcement, const char* caption) = 0;

    virtual void UpdateBattleButtons() = 0;
    virtual void DisableBattleButtons() = 0;

    virtual void DrawSiegeBoard() = 0;
    virtual void InvalidateCastleStatusBox() = 0;
    virtual void InvalidateSiegeMoneyBoxes() = 0;
    virtual void PaintCorpsBoxBand(int x, int y, int side) = 0;
    // Both message lines anew (line 1 may stay empty).
    virtual void SetSiegeLines(const std::string& line0, const std::string& line1 = {}) = 0;
    // The lines, then a pause.
    virtual void TellSiege(const std::string& line0, const std::string& line1 = {}) = 0;
    // The storm box of the attacker's group k goes dark once it has stormed.
    virtual void ShadeStormCorpsBox(int k) = 0;
    // The siege orders whose entry in `disabled` is 0 take a click; the give-up button reads
    // 確認 once it is the only one.
    virtual void EnableSiegeButtons(const uint8_t* disabled) = 0;
    virtual void DisableSiegeButtons() = 0;

    // The order panel beside the player's unit at the cell, with the orders whose entry in
    // `disabled` is 0; the order picked, -1 none.
    virtual int ChooseUnitOrder(bool detached, int row, int column, const uint8_t* disabled) = 0;
    // The formation the player picks for the side, -1 none; then the player places its units.
    virtual int ChoosePlayerFormation(int side) = 0;
    virtual void PlacePlayerArmy(int side, int formation) = 0;
    // The player's groups hold or retreat, at most `limit` of them retreating.
    virtual void ChooseSiegeRetreats(int limit) = 0;
    // A question with two picture buttons: 1 for yes.
    virtual int AskYesNo(const std::string& text, int yes, int yesPressed, int no,
                         int noPressed) = 0;
    // Whether the player's garrison comes out to the field: 1 yes. The four lines tell who
    // attacks and both sides' strength; without `canFight` the question only tells it.
    virtual int AskSortie(bool canFight, const std::string (&lines)[4]) = 0;
    // The player's attackers are too few for the field.
    virtual void ShowNoFieldBattleNotice() = 0;
    virtual void ShowBattleNotice(const char* text) = 0;
    // The maps show through while they are refreshed after the battle.
    virtual void CollapseBattleWindow() = 0;
    // The player's reserve unit picked to come into the line, -1 none.
    virtual int ChooseReserveUnit() = 0;
};
