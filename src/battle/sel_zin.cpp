/*
 * Lets the player try formations on the battle board before fixing one. Each formation button
 * redraws the deployment cells from Battle.formationSlots with placeholder pieces, and the decide
 * button clears them again and returns the formation index as the modal result. The real units
 * aren't placed here.
 */
#include "battle/sel_zin.h"

#include "battle/battle_field_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/mc_afp.h"

namespace {

constexpr int kWidth = 580, kHeight = 100;
// EvCommand tests the formation range first, so the formation ids must end below kDecideId.
constexpr int kFirstFormationId = 100, kDecideId = 105;
constexpr int kPlaceholderUnit = 100, kPlaceholderKind = 4, kPlaceholderLevel = 5;

}  // namespace

void ClearDeploymentCells() {
    BattleClient* window = BattleWindow();
    McAfp* board = window ? window->Board() : nullptr;
    if (!board) return;
    for (int r = 1; r <= 5; ++r)
        for (int c = 5; c <= 7; ++c) board->ClearBattleBoardCell(0, r, c, BoardPartBoth);
    window->Invalidate(false);
}

SelZin::SelZin(TWindow* parent, int side)
    : BattlePictureWindow(parent, {".\\GF\\SZinBg.bmp", "GF\\SZinBg.bmp", "ﾌｧｲﾙｴﾗｰ"}, kWidth,
                          kHeight),
      side(side) {
    Attr.Style = WS_POPUP;
    Attr.ExStyle |= WS_EX_TOOLWINDOW;
    for (int f = 0; f < kFormationCount; ++f)
        AddFaceButton(kFirstFormationId + f, 4 + 114 * f, 56, 112, 35, 315 + 2 * f, 0, 316 + 2 * f);
    AddFaceButton(kDecideId, 400, 4, 112, 35, 325, 0, 326);
}

bool SelZin::Create() {
    if (parent && parent->IsWindow()) {
        const TRect over = parent->GetWindowRect();
        Attr.X = over.left + (over.Width() - Attr.W) / 2;
        // Puts the middle of the window 71 pixels below the parent's top edge.
        Attr.Y = over.top + 71 - Attr.H / 2;
    }
    return BattlePictureWindow::Create();
}

void SelZin::PreviewFormation(int f) {
    if (f < 0 || f >= kFormationCount) return;
    // Clearing first keeps pieces of the previously tried formation from staying on the board.
    ClearDeploymentCells();
    LayoutFormationSlots(f, Battle.sides[side].unitCount);
    BattleClient* window = BattleWindow();
    McAfp* board = window ? window->Board() : nullptr;
    if (!board) return;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            // Index 7 is r = 2, c = 1 and so board row 3, column 6; values other than 1 and 3
            // leave the cell empty.
            const uint8_t slot = Battle.formationSlots[r * 3 + c];
            if (slot == 1)
                board->PlaceBattleBoardUnit(0, r + 1, c + 5, kPlaceholderUnit, kPlaceholderKind,
                                            kPlaceholderLevel, 0);
            if (slot == 3) board->SetBattleBoardMarker(0, r + 1, c + 5, 0);
        }
    window->Invalidate(false);
}

bool SelZin::EvCommand(uint32_t id, WindowId, uint32_t) {
    if (id >= kFirstFormationId && id < kFirstFormationId + kFormationCount) {
        formation = int32_t(id) - kFirstFormationId;
        PreviewFormation(formation);
    } else if (id == kDecideId) {
        // Without a formation the press is consumed and the window stays open.
        if (formation < 0) return true;
        ClearDeploymentCells();
        EndModal(formation);
    } else {
        return false;
    }
    return true;
}
