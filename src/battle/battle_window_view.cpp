// The battle window's side of BattleView: each request goes to the popup, board or chooser that
// draws it.
#include "app/window_settings.h"
#include "battle/battle_field_board.h"
#include "battle/battle_field_setup.h"
#include "battle/battle_popups.h"
#include "battle/battle_window.h"
#include "battle/mc_afp.h"
#include "battle/mc_com_win.h"
#include "battle/sel_b_palette.h"
#include "platform/core/application.h"

bool BattleClient::PumpInput() {
    TApplication* app = TApplication::Current();
    if (!app || app->QuitRequested()) return false;
    app->Pump();
    return true;
}

void BattleClient::ShowBattleMessage(const std::string& text) {
    ::ShowBattleMessage(this, text);
}

void BattleClient::ShowBattleSideMessage(int side, const std::string& text) {
    ::ShowBattleSideMessage(this, side, text);
}

void BattleClient::ShowBattlePause() {
    ::ShowBattlePause(this);
}

void BattleClient::PlayBattleSound(int32_t effect) {
    ::PlayBattleSound(this, effect);
}

void BattleClient::DrawBoardUnits() {
    ::DrawBoardUnits(this);
}

void BattleClient::RedrawBattleBoard(bool force) {
    ::RedrawBattleBoard(this, force);
}

BattleBoardCellRef BattleClient::CellAtBoardPoint(TPoint p) const {
    return board ? board->CellAtBattleBoardPoint(p.x, p.y) : BattleBoardCellRef{-1, -1};
}

void BattleClient::SetBoardMarker(int row, int column, int marker) {
    if (board) InvalidateRect(board->SetBattleBoardMarker(0, row, column, marker), false);
}

void BattleClient::ClearBoardMarkers() {
    if (board) InvalidateRect(board->GetBattleBoardBounds(0, BoardPartMarker), false);
}

void BattleClient::UpdateUnitPanel(int side, int position) {
    ::UpdateUnitPanel(this, side, position);
}

void BattleClient::UpdateFrontPanels() {
    ::UpdateFrontPanels(this);
}

void BattleClient::InvalidateUnitPanel(uint8_t code) {
    ::InvalidateUnitPanel(this, code);
}

void BattleClient::ShowCombatantPanels(int side0Slot, int side1Slot) {
    ::ShowCombatantPanels(this, side0Slot, side1Slot);
}

void BattleClient::ShowCombatantsBeforeAttack(int side0Slot, int side1Slot) {
    ::ShowCombatantsBeforeAttack(this, side0Slot, side1Slot);
}

void BattleClient::RestoreBattlePanels() {
    ::RestoreBattlePanels(this);
}

void BattleClient::InvalidateBattle() {
    Invalidate(false);
}

void BattleClient::LoadWeatherPicture(bool announcement, const char* caption) {
    ::LoadWeatherPicture(this, announcement, caption);
}

int BattleClient::ChooseUnitOrder(bool detached, int row, int column, const uint8_t* disabled) {
    Settings.PickResultCell = -1;
    const TPoint cell = board ? board->GetBattleBoardCellPos(row, column) : TPoint{};
    const TPoint origin = GetWindowRect().TopLeft();
    auto run = [&](McComWin& panel) {
        panel.Attr.X = origin.x + cell.x + 20;
        panel.Attr.Y = origin.y + cell.y + 50;
        for (int k = 0; k < 6; ++k) panel.EnableCommand(k, disabled[k] == 0);
        panel.Execute();
    };
    if (detached) {
        McComWinT2 panel(this);
        run(panel);
    } else {
        McComWinT1 panel(this);
        run(panel);
    }
    return Settings.PickResultCell;
}

int BattleClient::ChooseReserveUnit() {
    auto* chooser = new SelBPalette(this, "");
    chooser->Client()->SetCardPickMode(6);
    chooser->Execute();
    delete chooser;
    return Settings.PickResultCell;
}
