/*
 * Fills a formation row by row: a click on a card puts that unit in the current row, then the next
 * row holding a unit becomes current. Battle.formationSlots, five rows of three slots, says which
 * rows need one. PaintOver also writes the markers and the preview to the battle board, so each
 * assignment asks for a repaint to move them on. After the last row the parent's modal loop ends.
 */
#include "battle/post_b_palette.h"

#include <cstdio>

#include "battle/battle_field_board.h"
#include "battle/battle_field_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_unit_cards.h"
#include "battle/battle_window.h"
#include "battle/mc_afp.h"
#include "data/game_records.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

namespace {

constexpr int kWidth = 524, kHeight = 242;
constexpr int kCardsX = 8, kCardsY = 33;

}  // namespace

PostBClient::PostBClient(TWindow* parent, int side, int formation)
    : BattlePictureWindow(parent, {".\\GF\\PUnitBg.bmp", "GF\\PUnitBg.bmp", "ﾌｧｲﾙｴﾗｰ"}, kWidth,
                          kHeight),
      side(side),
      formation(formation) {
    // The slots must be laid out before NextUnitRow reads them.
    LayoutFormationSlots(formation, Battle.sides[side].unitCount);
    row = NextUnitRow(0);
}

int PostBClient::NextUnitRow(int from) {
    for (int r = from; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            if (Battle.formationSlots[r * 3 + c] == 1) return r;
    return -1;
}

TRect PostBClient::GetPlacementCardRect(int k) {
    return UnitCardRect(kCardsX, kCardsY, k);
}

int PostBClient::HitTestPlacementCard(int x, int y) {
    return UnitCardAt(kCardsX, kCardsY, {x, y});
}

void PostBClient::PaintOver(TDC& dc) {
    DrawUnitCardGrid(dc, kCardsX, kCardsY, side, 0);
    BattleClient* window = BattleWindow();
    McAfp* board = window ? window->Board() : nullptr;
    if (board) {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) {
                // Slot (r, c) stands on board cell (r + 1, c + 5), so slot 7 is cell (3, 6).
                // Clearing the sprites first removes the preview of the previous row.
                board->ClearBattleBoardCell(0, r + 1, c + 5, BoardPartSprite);
                if (Battle.formationSlots[r * 3 + c] == 1)
                    board->SetBattleBoardMarker(0, r + 1, c + 5, 0);
            }
    }
    // Once every row is filled, row is -1 and there is no prompt or preview.
    if (row >= 0) {
        char prompt[64];
        std::snprintf(prompt, sizeof prompt, "第%2s部隊は誰にしますか？", PositionLabels[row]);
        if (Display.FontLarge) dc.SelectFont(*Display.FontLarge);
        dc.SetTextColor(TColor::White());
        dc.TextOut(200, 8, prompt);
        // Kind 4 at level 5 draws preview sprite 5. The board ignores the side for this kind, so
        // 100 only has to differ from -1.
        for (int c = 0; c < 3 && board; ++c)
            if (Battle.formationSlots[row * 3 + c] == 1)
                board->PlaceBattleBoardUnit(0, row + 1, c + 5, 100, 4, 5, 0);
    }
    // The battle window shows the board changed above, so it has to repaint too.
    if (window) window->Invalidate(false);
}

void PostBClient::AssignCardToUnitRow(TPoint p) {
    const int k = HitTestPlacementCard(p.x, p.y);
    if (k < 0 || row < 0) return;
    const BattleUnit& u = Battle.units[side][k];
    // Only a card with a general who is still in reserve is accepted; any other click leaves the
    // row waiting.
    if (u.general == -1 || u.position != kUnitReserve) return;
    for (int c = 0; c < 3; ++c) {
        if (Battle.formationSlots[row * 3 + c] != 1) continue;
        PlaceUnit(side, row, k, row + 1, c + 5);
        Battle.units[side][k].acted = 1;
        // One click fills one slot, the first in the row that holds a unit.
        break;
    }
    row = NextUnitRow(row + 1);
    Invalidate(false);
    // The modal loop belongs to the frame, not to this client.
    if (row < 0) GetParent()->EndModal(0);
}

void PostBClient::EvLButtonUp(uint32_t, TPoint p) {
    AssignCardToUnitRow(p);
}

PostBPalette::PostBPalette(TWindow* parent, int side, int formation)
    : BattleChooserFrame(parent, "", nullptr, PlaceTopCentred, false),
      client(new PostBClient(this, side, formation)) {
    SetClientWindow(client);
}
