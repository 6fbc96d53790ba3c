/*
 * Draws the battle's live state on the battle window: unit sprites on the board grid, the panels
 * above and below it, and the attack and walk animations. The free functions read the shared
 * Battle record and do nothing when its watch mode is WatchNone, while the BattleClient methods
 * mostly depend on the sprite board being present. Battle.prevBoard remembers the board as last
 * drawn, so a redraw has to clear from it before drawing overwrites it. Picture changes go into
 * the window's off-screen picture, and the touched rectangle is invalidated for a later paint.
 */
#include "battle/battle_window_board.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle_field_board.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_unit_cards.h"
#include "battle/battle_window.h"
#include "battle/mc_afp.h"
#include "data/game_records.h"
#include "media/zm_bitmap.h"
#include "platform/ui/message_box.h"

namespace {

// Value in Battle.orders that selects the confused sprite, ahead of the acted one.
constexpr uint8_t kConfusedMark = 2;
constexpr int kAnimationPause = 3;

// Bounds are exclusive: morale 80 gives level 4 and 81 gives 5. The last comparison yields 1 above
// 40 and 0 otherwise.
int MoraleLevel(int morale) {
    return morale > 80 ? 5 : morale > 70 ? 4 : morale > 60 ? 3 : morale > 50 ? 2 : morale > 40;
}

// Five panels side by side take 635 pixels, which fits the 640-pixel strip used for the combatant
// panels.
constexpr int kPanelWidth = 127;
constexpr int kPanelHeight = 68;
// Base colours of the panel bars.
constexpr int kGreen = 4, kCyan = 5, kRed = 2, kYellow = 6, kBlack = 0, kNavy = 1;

// Blacks out the bar area first, so a bar that has become shorter leaves no old pixels. A zero
// length is skipped because the right edge would fall left of the left edge.
void DrawPanelBars(ZmBitMap& picture, int x, int y, const BattleUnit& u) {
    picture.FillBaseColorRect(x + 8, y + 19, x + 120, y + 34, kBlack);
    const auto bar = [&](int top, int length, int colour) {
        if (length > 0) picture.FillBaseColorRect(x + 9, top, x + 8 + length, top + 3, colour);
    };
    bar(y + 20, UnitBarLength(u.soldiers, 5), kGreen);
    bar(y + 25, UnitBarLength(u.guns, 5), kCyan);
    // Both morale bars share one row. Yellow goes over red, so the red still visible is the morale
    // lost from the maximum; in the other order red would hide the current value.
    bar(y + 30, UnitBarLength(u.maxMorale, 3), kRed);
    bar(y + 30, UnitBarLength(u.morale, 3), kYellow);
}

}  // namespace

void DrawBoardUnits(BattleClient* window) {
    if (Battle.watchMode == WatchNone) return;
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r < kBoardRows; ++r)
            if (IsUnitShown(r, c)) window->DrawBattleUnit(r, c, Battle.board[r][c], 0);
    // Copies the whole board, including units that IsUnitShown kept from being drawn, so the
    // comparison in RedrawBattleBoard sees every later move.
    std::memcpy(Battle.prevBoard, Battle.board, sizeof Battle.board);
}

// Works from prevBoard, not board, because a unit that has moved must be erased from its old cell.
void ClearBoardUnits(BattleClient* window) {
    if (Battle.watchMode == WatchNone) return;
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r < kBoardRows; ++r)
            if (Battle.prevBoard[r][c] != kNoUnitCode) window->ClearBattleUnit(r, c, 0);
}

// The comparison covers unit codes only. A change of morale or turn mark leaves the codes equal,
// so such a redraw needs force.
void RedrawBattleBoard(BattleClient* window, bool force) {
    if (Battle.watchMode == WatchNone) return;
    if (!force && std::memcmp(Battle.board, Battle.prevBoard, sizeof Battle.board) == 0) return;
    ClearBoardUnits(window);
    DrawBoardUnits(window);
}

// Covers the front positions 0 to 4; higher positions have no panel. Side 1 uses captions 0 to 4
// along the top and side 0 uses 5 to 9 along the bottom, so side 0 at position 2 is caption 7 at x
// 254, y 370.
void UpdateUnitPanel(BattleClient* window, int side, int position) {
    if (Battle.watchMode == WatchNone || position > 4) return;
    const int panel = side == 1 ? position : position + 5;
    const int x = position * kPanelWidth, y = side == 1 ? 0 : 370;
    window->InvalidateRect(TRect(x, y, x + kPanelWidth, y + kPanelHeight), false);
    ZmBitMap* picture = window->Picture();
    const BattleUnit* u = UnitAt(side, position);
    // With no unit here, the background is copied from the same coordinates to erase the old
    // panel, and the caption is emptied too.
    if (!u) {
        if (picture && window->FieldBackground())
            picture->Blit(x, y, *window->FieldBackground(), x, y, kPanelWidth, kPanelHeight);
        window->SetUnitCaption(panel, "", "", "", TColor::White());
        return;
    }
    // Each side has its own pair of pictures: 3 and 5 for side 1, 0 and 2 for side 0, the second
    // of each pair once the unit has acted.
    const int frame = side == 1 ? (u->acted ? 5 : 3) : (u->acted ? 2 : 0);
    if (picture && window->PanelPicture(frame)) {
        picture->Blit(x, y, *window->PanelPicture(frame), 0, 0, 0, 0);
        DrawPanelBars(*picture, x, y, *u);
    }
    const BusyoData& b = Busyo[u->general];
    char line2[50], line3[50];
    std::snprintf(line2, sizeof line2, "軍 %2d 知 %2d 戦 %3d", b.military / 10, b.intellect / 10,
                  u->morale);
    // Soldiers and guns are stored in tens, so a stored 25 is shown as 250.
    std::snprintf(line3, sizeof line3, "兵士%4d  鉄砲%4d", u->soldiers * 10, u->guns * 10);
    const int slot = Battle.positions[side][position][0];
    window->SetUnitCaption(panel, FormatUnitName(side, slot), line2, line3,
                           u->acted ? TColor(255, 0, 0) : TColor::White());
}

void UpdateFrontPanels(BattleClient* window) {
    for (int side = 0; side < 2; ++side)
        for (int p = 0; p < 5; ++p) UpdateUnitPanel(window, side, p);
}

void InvalidateUnitPanel(BattleClient* window, uint8_t code) {
    if (Battle.watchMode == WatchNone || code == kNoUnitCode) return;
    const int p = CodePosition(code);
    // A detached unit has no panel to repaint.
    if (p == kDetached) return;
    const int y = CodeSide(code) == 0 ? 356 : 0;
    window->InvalidateRect(TRect(128 * p, y, 128 * p + 128, y + 44), false);
}

// Replaces the unit panels with one wide panel per side.
void ShowCombatantPanels(BattleClient* window, int side0Slot, int side1Slot) {
    if (Battle.watchMode == WatchNone) return;
    ZmBitMap* picture = window->Picture();
    BitMap8* panel = window->CombatantPanel();
    // Index 0 is the top panel and belongs to side 1, hence the swapped order and side = 1 - i
    // below.
    const int slots[2] = {side1Slot, side0Slot};
    for (int i = 0; i < 2; ++i) {
        const int side = 1 - i, y = i == 0 ? 0 : 370;
        if (picture && panel) picture->Blit(0, y, *panel, 0, 0, 0, 0);
        window->InvalidateRect(TRect(0, y, 640, y + kPanelHeight), false);
        // The panel picture is already down, so an invalid slot or one without a general shows it
        // with no bars.
        if (slots[i] < 0 || slots[i] >= kUnitSlots) continue;
        const BattleUnit& u = Battle.units[side][slots[i]];
        if (u.general == -1) continue;
        char soldiers[50], morale[50];
        std::snprintf(soldiers, sizeof soldiers, "兵士 %4d", u.soldiers * 10);
        std::snprintf(morale, sizeof morale, "戦意 %4d", u.morale);
        window->SetSideCaption(i, FormatUnitName(side, slots[i]), soldiers, morale);
        if (!picture) continue;
        const int colour = side == 1 ? kRed : kNavy, top = i == 0 ? 15 : 385;
        // One pixel per two stored soldiers: 120 give a bar from 217 to 276. A single soldier
        // rounds to zero and gets no bar.
        if (u.soldiers / 2 > 0)
            picture->FillBaseColorRect(217, top, 216 + u.soldiers / 2, top + 13, colour);
        if (u.morale > 0)
            picture->FillBaseColorRect(217, top + 24, 216 + u.morale, top + 37, colour);
    }
}

// Empties all ten unit captions first, since they would otherwise remain over the wide panels.
// RestoreBattlePanels is the counterpart that brings the unit panels back.
void ShowCombatantsBeforeAttack(BattleClient* window, int side0Slot, int side1Slot) {
    if (Battle.watchMode == WatchNone) return;
    for (int panel = 0; panel < 10; ++panel)
        window->SetUnitCaption(panel, "", "", "", TColor::White());
    window->Invalidate(false);
    ShowCombatantPanels(window, side0Slot, side1Slot);
}

void RestoreBattlePanels(BattleClient* window) {
    if (Battle.watchMode == WatchNone) return;
    for (int panel = 0; panel < 2; ++panel) window->SetSideCaption(panel, "", "", "");
    UpdateFrontPanels(window);
}

void BattleClient::DrawBattleUnit(int row, int column, uint8_t code, int boardIndex) {
    if (!board) return;
    const int side = CodeSide(code), p = CodePosition(code);
    const BattleUnit* u = p < 6 ? UnitAt(side, p) : nullptr;
    int kind = 0, level = 5;
    if (!u) {
        MessageBox(nullptr, "bs_code == 0xff", "display butai", MB_OK);
    } else {
        // Confusion outranks the turn mark, so a confused unit that has also acted still gets kind
        // 2.
        kind = Battle.orders[side][p] == kConfusedMark ? 2 : u->acted ? 1 : 0;
        level = MoraleLevel(u->morale);
    }
    InvalidateRect(board->PlaceBattleBoardUnit(boardIndex, row, column, code, kind, level, -1),
                   false);
}

void BattleClient::ClearBattleUnit(int row, int column, int boardIndex) {
    if (!board) return;
    InvalidateRect(board->ClearBattleBoardCell(boardIndex, row, column, BoardPartBoth), false);
}

// Side 0 units pass unfiltered, but a detached unit of side 1 is never drawn here.
void BattleClient::DrawVisibleBattleUnit(int boardIndex, int row, int column, uint8_t code,
                                         int kind, int level, int marker) {
    if (!board || Battle.watchMode == WatchNone || code == kNoUnitCode) return;
    if (CodeSide(code) == 1) {
        if (CodePosition(code) == kDetached) return;
        const int next = column + 1;
        auto own = [&](int r) {
            return next < kBoardColumns && r >= 0 && r < kBoardRows &&
                   Battle.board[r][next] != kNoUnitCode && CodeSide(Battle.board[r][next]) == 0;
        };
        // In weather class 2 a side 1 unit appears only with a side 0 unit close by in the next
        // column. At row 3, column 4 that means column 5, rows 2 to 4. In the last column there is
        // no next one, so the unit stays hidden.
        if (Battle.weatherClass == 2 && !own(row) && !(row >= 2 && own(row - 1)) &&
            !(row < 5 && own(row + 1)))
            return;
    }
    InvalidateRect(board->PlaceBattleBoardUnit(boardIndex, row, column, code, kind, level, marker),
                   false);
}

uint8_t BattleClient::HitTestBattleBoard(int x, int y) const {
    return board ? board->UnitAtBattleBoardPoint(0, x, y) : kNoUnitCode;
}

// Moves the sprite only; Battle.board is left unchanged.
void BattleClient::AnimateDetachedWalkHome(int side) {
    if (!board) return;
    const int row = PositionRow(side, kDetached), from = PositionColumn(side, kDetached);
    const int home = side == 0 ? kBoardColumns - 1 : 0, step = home > from ? 1 : -1;
    const uint8_t code = UnitCode(side, kDetached);
    // The exit test comes after the drawing and clearing, so a unit already on its edge column is
    // shown once, and the home cell is left empty at the end.
    for (int c = from;; c += step) {
        DrawBattleUnit(row, c, code, 0);
        ShowBattlePauseFor(this, kAnimationPause);
        ClearBattleUnit(row, c, 0);
        if (c == home) break;
    }
}

// Plays the attack of A on B. An unknown kind or a missing board still pauses, so the battle keeps
// a beat for the attack.
void BattleClient::AnimateBattleAttack(int sideA, int positionA, int sideB, int positionB,
                                       int kind) {
    if (!board || kind < 0 || kind > 2) {
        ShowBattlePause();
        return;
    }
    const int ra = PositionRow(sideA, positionA), ca = PositionColumn(sideA, positionA);
    const int rb = PositionRow(sideB, positionB), cb = PositionColumn(sideB, positionB);
    const uint8_t codeA = UnitCode(sideA, positionA), codeB = UnitCode(sideB, positionB);
    auto place = [&](int b, int r, int c, uint8_t code, int sprite, int level) {
        InvalidateRect(board->PlaceBattleBoardUnit(b, r, c, code, sprite, level, -1), false);
    };
    auto pause = [&] { ShowBattlePauseFor(this, kAnimationPause); };
    // The attacker leaves its cell and strikes on board 1 over the target's cell, so the target's
    // sprite on board 0 is untouched. Levels alternate 2, 1, 2, 1.
    if (kind == 0) {
        const int sprite = sideA == 0 ? 7 : 8;
        place(0, ra, ca, codeA, sprite, 0);
        pause();
        ClearBattleUnit(ra, ca, 0);
        for (int i = 0; i < 4; ++i) {
            place(1, rb, cb, codeA, sprite, i % 2 == 0 ? 2 : 1);
            pause();
        }
        ClearBattleUnit(rb, cb, 1);
    } else if (kind == 1) {
        // The attacker takes the target's place on board 0, so both cells are cleared first.
        // Detached attackers have their own sprite for each side.
        const bool detached = positionA == kDetached;
        const int sprite = sideA == 0 ? (detached ? 10 : 9) : (detached ? 12 : 11);
        place(0, ra, ca, codeA, sprite, 0);
        pause();
        ClearBattleUnit(ra, ca, 0);
        ClearBattleUnit(rb, cb, 0);
        for (int i = 0; i < 4; ++i) {
            place(0, rb, cb, codeA, sprite, i % 2 == 0 ? 2 : 1);
            pause();
        }
    } else {
        // The attacker stays put and the effect flickers on the target's cell. Both go through the
        // visibility rule, so a hidden side 1 unit is not revealed.
        const int sprite = sideA == 0 ? 5 : 6;
        DrawVisibleBattleUnit(0, ra, ca, codeA, sprite, 0, -1);
        pause();
        for (int i = 0; i < 4; ++i) {
            DrawVisibleBattleUnit(0, rb, cb, codeB, sprite, i % 2 == 0 ? 2 : 1, -1);
            pause();
        }
    }
    // Puts the regular sprites back from Battle.board, since the frames above replaced or cleared
    // them on board 0.
    DrawBoardUnits();
}
