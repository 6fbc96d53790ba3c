// The battle window's side of BattleView: each request goes to the popup, board or chooser that
// draws it.
#include "app/widgets/mbutton.h"
#include "app/widgets/mc_select_yn.h"
#include "app/window_settings.h"
#include "battle/battle_field_board.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/battle_window_board.h"
#include "battle/mc_afp.h"
#include "battle/mc_com_win.h"
#include "battle/phase840_win.h"
#include "battle/phase850_win.h"
#include "battle/post_b_palette.h"
#include "battle/retreat_choice.h"
#include "battle/sel_b_palette.h"
#include "battle/sel_zin.h"
#include "battle/siege_view.h"
#include "media/zm_bitmap.h"
#include "platform/core/application.h"
#include "platform/ui/message_box.h"

namespace {

// Indexed directly by Battle.weatherClass, as is kBattlePictures below, so the two lists must keep
// the same weather order.
constexpr const char* kAnnouncementPictures[4] = {".\\GF\\FOpPHBg.BMP", ".\\GF\\FOpPABg.BMP",
                                                  ".\\GF\\FOpPKBg.BMP", ".\\GF\\FOpPYBg.BMP"};
constexpr const char* kBattlePictures[4] = {".\\GF\\FOpHBg.BMP", ".\\GF\\FOpABg.BMP",
                                            ".\\GF\\FOpKBg.BMP", ".\\GF\\FOpYBg.BMP"};

}  // namespace

// Returns false when there is no application or a quit was already requested, so a waiting caller
// can leave its loop. The quit test comes before Pump, so a quit raised while messages are being
// pumped is reported by the next call.
bool BattleClient::PumpInput() {
    TApplication* app = TApplication::Current();
    if (!app || app->QuitRequested()) return false;
    app->Pump();
    return true;
}

// The leading :: is needed: inside the class the plain name finds this member, which takes
// different arguments, and the call would not compile. The same holds for the other one-line
// forwards below.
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

// Shows the parent frame, since this object is the client area inside it.
void BattleClient::ShowBattleWindow() {
    GetParent()->Show(SW_SHOW);
}

// Puts back the top and bottom bands (y 0-67 and 370-437) from the background first, so that the
// front panels are refreshed over clean strips. The field buttons are shown but disabled at once,
// so they take no clicks until something enables them.
void BattleClient::ShowFieldBattle() {
    if (picture && fieldBackground) {
        picture->BlitKeyed(0, 0, *fieldBackground, 0, 0, 634, 68, 0);
        picture->BlitKeyed(0, 370, *fieldBackground, 0, 370, 634, 68, 0);
    }
    UpdateFrontPanels();
    SetBattleViewMode(ViewFieldWithPanels);
    ShowBattleButtonGroup(ButtonsField);
    DisableBattleButtons();
    Invalidate(false);
}

void BattleClient::SetBattleBoardView(int boardView) {
    if (board) board->SetBattleBoardView(boardView);
}

void BattleClient::ClearBoardUnits() {
    ::ClearBoardUnits(this);
}

void BattleClient::DrawBoardUnits() {
    ::DrawBoardUnits(this);
}

void BattleClient::RedrawBattleBoard(bool force) {
    ::RedrawBattleBoard(this, force);
}

// Without a board the answer is the same {-1, -1} pair that callers must be ready for, so row and
// column need a check before they are used as indices.
BattleBoardCellRef BattleClient::CellAtBoardPoint(TPoint p) const {
    return board ? board->CellAtBattleBoardPoint(p.x, p.y) : BattleBoardCellRef{-1, -1};
}

// The board returns the rectangle it changed, and just that area is marked for repainting. Board 0
// is the one that holds units and target markers.
void BattleClient::SetBoardMarker(int row, int column, int marker) {
    if (board) InvalidateRect(board->SetBattleBoardMarker(0, row, column, marker), false);
}

// Despite its name, GetBattleBoardBounds does the clearing too: it removes the marker part of the
// cells and returns the area they covered. Dropping the call as a mere query would leave the
// markers standing.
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

// False leaves the background unerased before the repaint.
void BattleClient::InvalidateBattle() {
    Invalidate(false);
}

// weatherClass must be 0 to 3, because it is used as an index without a check. A picture that
// fails to load leads to a message box, after which the method returns normally and the battle
// goes on.
void BattleClient::LoadWeatherPicture(bool announcement, const char* caption) {
    const int c = Battle.weatherClass;
    if (!LoadFieldBackground(announcement ? kAnnouncementPictures[c] : kBattlePictures[c]))
        MessageBox(nullptr, announcement ? "GF\\FOpPXBg.bmp" : "GF\\FOpXBg.bmp", caption, MB_OK);
}

// The result travels through Settings.PickResultCell. It is set to -1 first because the panel
// leaves it untouched when closed with 終了, and an earlier pick would otherwise be returned. The
// disabled array must hold six entries, nonzero meaning that the order is blocked.
int BattleClient::ChooseUnitOrder(bool detached, int row, int column, const uint8_t* disabled) {
    Settings.PickResultCell = -1;
    const TPoint cell = board ? board->GetBattleBoardCellPos(row, column) : TPoint{};
    const TPoint origin = GetWindowRect().TopLeft();
    auto run = [&](McComWin& panel) {
        // Screen position is window corner plus cell plus a fixed shift: a window at (100, 80) and
        // a cell at (300, 120) put the panel at (420, 250). It must be set before Execute opens
        // the panel.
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

int BattleClient::ChoosePlayerFormation(int side) {
    SelZin chooser(this, side);
    return chooser.Execute();
}

void BattleClient::PlacePlayerArmy(int side, int formation) {
    auto* placement = new PostBPalette(this, side, formation);
    placement->Execute();
    delete placement;
}

// The mode has to be set before Execute, as it decides what the chooser asks for. The answer is
// read from Settings, so it outlives the deleted chooser.
int BattleClient::ChooseReserveUnit() {
    auto* chooser = new SelBPalette(this, "");
    chooser->Client()->SetCardPickMode(6);
    chooser->Execute();
    delete chooser;
    return Settings.PickResultCell;
}

void BattleClient::DrawSiegeBoard() {
    ::DrawSiegeBoard(this);
}

void BattleClient::InvalidateCastleStatusBox() {
    ::InvalidateCastleStatusBox(this);
}

void BattleClient::InvalidateSiegeMoneyBoxes() {
    ::InvalidateSiegeMoneyBoxes(this);
}

void BattleClient::PaintCorpsBoxBand(int x, int y, int side) {
    ::PaintCorpsBoxBand(this, x, y, side);
}

void BattleClient::SetSiegeLines(const std::string& line0, const std::string& line1) {
    ::SetSiegeLines(this, line0, line1);
}

void BattleClient::TellSiege(const std::string& line0, const std::string& line1) {
    ::TellSiege(this, line0, line1);
}

// Boxes are 60 pixels apart, so k = 1 fills y 277 to 296. The invalidated rectangle reaches one
// pixel further right and down, because its right and bottom edges are exclusive.
void BattleClient::ShadeStormCorpsBox(int k) {
    const int top = 217 + 60 * k;
    if (picture) picture->FillBaseColorRect(10, top, 367, 236 + 60 * k, 4);
    InvalidateRect({10, top, 368, 237 + 60 * k}, false);
}

// Takes three flags, nonzero meaning blocked. The last button stays enabled so the player can
// always answer; with {1, 1, 1} it reads 確認, with {1, 0, 1} it reads 退却.
void BattleClient::EnableSiegeButtons(const uint8_t* disabled) {
    Button(IdSiegeStorm)->EnableWindow(disabled[0] == 0);
    Button(IdSiegeEncircle)->EnableWindow(disabled[1] == 0);
    Button(IdSiegeTreachery)->EnableWindow(disabled[2] == 0);
    MButton* giveUp = Button(IdSiegeRetreat);
    giveUp->SetCaption(disabled[0] && disabled[1] && disabled[2] ? "確認" : "退却");
    giveUp->EnableWindow(true);
}

// Relies on the siege button ids being consecutive from IdSiegeStorm to IdSiegeRetreat, with a
// button behind each.
void BattleClient::DisableSiegeButtons() {
    for (int id = IdSiegeStorm; id <= IdSiegeRetreat; ++id) Button(id)->EnableWindow(false);
}

// Nothing is returned: the dialog keeps the marks in Battle.holdOrRetreat, where
// ChooseHoldOrRetreat reads them afterwards.
void BattleClient::ChooseSiegeRetreats(int limit) {
    Retreat choice(GetParent(), "退却選択");
    choice.SetRetreatLimit(limit);
    choice.Execute();
    choice.Destroy();
}

// The answer 1 means yes; callers such as NegotiateOrSortie treat any other value as no.
int BattleClient::AskYesNo(const std::string& text, int yes, int yesPressed, int no,
                           int noPressed) {
    McSelectYN question(this, "確認");
    question.SetText(text, yes, yesPressed, no, noPressed);
    const int answer = question.Execute();
    question.Destroy();
    return answer;
}

// When canFight is false the dialog offers just 確認, so the result is 0 rather than the 2 of a
// refusal.
int BattleClient::AskSortie(bool canFight, const std::string (&lines)[4]) {
    Phase840Win question(GetParent(), "野戦");
    question.SetMode(canFight ? Phase840Win::Ask : Phase840Win::NobodyCanFight);
    for (int i = 0; i < 4; ++i) question.SetLine(i, lines[i]);
    return question.Execute();
}

void BattleClient::ShowNoFieldBattleNotice() {
    Phase850Win notice(GetParent(), "野戦不可能の確認");
    notice.Execute();
}

void BattleClient::ShowBattleNotice(const char* text) {
    MessageBox(this, text, "", MB_OK);
}

// Shrinks the frame to nothing at its present corner; the window is neither hidden nor destroyed,
// so the object stays usable.
void BattleClient::CollapseBattleWindow() {
    TWindow* frame = GetParent();
    const TRect r = frame->GetWindowRect();
    frame->MoveWindow(r.left, r.top, 0, 0);
}
