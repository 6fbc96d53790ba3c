/*
 * Sends a reserve unit of side 0 into one of six positions, in two steps. SetupWindow works out
 * which positions are blocked and disables their buttons; pressing a free one opens the card
 * chooser, which leaves a unit slot in Settings.PickResultCell. PlacePickedUnit then reads that
 * slot, puts the unit on the board and refreshes its panel, and the dialog closes.
 */
#include "battle/sel_unit.h"

#include "app/widgets/mbutton.h"
#include "app/window_settings.h"
#include "battle/battle_field_board.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/battle_window_board.h"
#include "battle/sel_b_palette.h"
#include "data/game_records.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

namespace {

constexpr int kWidth = 261, kHeight = 85;
constexpr int kFirstId = 100;
constexpr TPoint kButtonPlaces[6] = {{4, 26}, {89, 26}, {174, 26}, {4, 54}, {89, 54}, {174, 54}};

}  // namespace

SelUnitClient::SelUnitClient(TWindow* parent)
    : BattlePictureWindow(parent, {".\\GF\\SelUBg.bmp", "GF\\SelUBg.bmp", "No file find!!"}, kWidth,
                          kHeight) {
    // The index p ties together button id, place and position: p = 2 gets id 102 and the numbers
    // 371, 372 and 373.
    for (int p = 0; p < 6; ++p)
        buttons[p] = AddFaceButton(kFirstId + p, kButtonPlaces[p].x, kButtonPlaces[p].y, 83, 27,
                                   365 + 3 * p, 366 + 3 * p, 367 + 3 * p);
}

// A front position is blocked when taken, or when an enemy beside its lane stands in column 6;
// the detached position when taken or in fog.
void SelUnitClient::SetupWindow() {
    BattlePictureWindow::SetupWindow();
    // In this array a nonzero entry means blocked while this window uses it.
    uint8_t* blocked = Battle.orderEnabled;
    for (int p = 0; p < 5; ++p) {
        blocked[p] = Battle.positions[0][p][0] != 0xFF;
        // Position 2 looks at enemy positions 1 to 3; position 0, at the edge, at 0 and 1.
        for (int e = p - 1; e <= p + 1; ++e)
            if (e >= 0 && e < 5 && Battle.positions[1][e][0] != 0xFF &&
                Battle.positions[1][e][2] == 6)
                blocked[p] = 1;
    }
    blocked[kDetached] = Battle.positions[0][kDetached][0] != 0xFF || Battle.weatherClass == 2;
    for (int p = 0; p < 6; ++p) buttons[p]->EnableWindow(!blocked[p]);
}

void SelUnitClient::PaintOver(TDC& dc) {
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetTextColor(TColor::White());
    dc.TextOut(26, 6, "どの部隊を出陣させますか？");
}

bool SelUnitClient::EvCommand(uint32_t id, WindowId, uint32_t) {
    if (id < kFirstId || id >= kFirstId + 6) return false;
    const int p = int(id) - kFirstId;
    BattleClient* battle = BattleWindow();
    auto* chooser = new SelBPalette(battle ? static_cast<TWindow*>(battle) : GetParent(), "");
    chooser->Client()->SetCardPickMode(p);
    chooser->Execute();
    delete chooser;
    PlacePickedUnit(p);
    // Closes even when no card was picked.
    GetParent()->EndModal(0);
    return true;
}

// The range check also covers -1, the chooser's sign for no pick. Front position 3 enters at row 4
// and the detached force at row 0, both in column 7. Setting acted marks the unit's action as
// used.
void SelUnitClient::PlacePickedUnit(int p) {
    const int slot = Settings.PickResultCell;
    if (slot < 0 || slot >= kUnitSlots || p < 0 || p > kDetached) return;
    const int row = p == kDetached ? 0 : p + 1;
    PlaceUnit(0, p, slot, row, 7);
    Battle.units[0][slot].acted = 1;
    if (BattleClient* window = BattleWindow()) UpdateUnitPanel(window, 0, p);
}

SelUnit::SelUnit(TWindow* parent, const std::string& title)
    : BattleChooserFrame(parent, title, nullptr, PlaceBelowRightOfCentre, true),
      client(new SelUnitClient(this)) {
    SetClientWindow(client);
}
