#include <cstdlib>

#include "battle/battle_field_board.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/mc_afp.h"
#include "platform/ui/message_box.h"

namespace {

constexpr uint8_t kConfusedMark = 2;
constexpr int kAnimationPause = 3;

int MoraleLevel(int morale) {
    return morale > 80 ? 5 : morale > 70 ? 4 : morale > 60 ? 3 : morale > 50 ? 2 : morale > 40;
}

}  // namespace

void BattleClient::DrawBattleUnit(int row, int column, uint8_t code, int boardIndex) {
    if (!board) return;
    const int side = CodeSide(code), p = CodePosition(code);
    const BattleUnit* u = p < 6 ? UnitAt(side, p) : nullptr;
    int kind = 0, level = 5;
    if (!u) {
        MessageBox(nullptr, "bs_code == 0xff", "display butai", MB_OK);
    } else {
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

void BattleClient::AnimateDetachedWalkHome(int side) {
    if (!board) return;
    const int row = PositionRow(side, kDetached), from = PositionColumn(side, kDetached);
    const int home = side == 0 ? kBoardColumns - 1 : 0, step = home > from ? 1 : -1;
    const uint8_t code = UnitCode(side, kDetached);
    for (int c = from;; c += step) {
        DrawBattleUnit(row, c, code, 0);
        ShowBattlePauseFor(this, kAnimationPause);
        ClearBattleUnit(row, c, 0);
        if (c == home) break;
    }
}

void BattleClient::AnimateBattleAttack(int sideA, int positionA, int sideB, int positionB,
                                       int kind) {
    if (!board || kind < 0 || kind > 2) {
        ShowBattlePause(this);
        return;
    }
    const int ra = PositionRow(sideA, positionA), ca = PositionColumn(sideA, positionA);
    const int rb = PositionRow(sideB, positionB), cb = PositionColumn(sideB, positionB);
    const uint8_t codeA = UnitCode(sideA, positionA), codeB = UnitCode(sideB, positionB);
    auto place = [&](int b, int r, int c, uint8_t code, int sprite, int level) {
        InvalidateRect(board->PlaceBattleBoardUnit(b, r, c, code, sprite, level, -1), false);
    };
    auto pause = [&] { ShowBattlePauseFor(this, kAnimationPause); };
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
        const int sprite = sideA == 0 ? 5 : 6;
        DrawVisibleBattleUnit(0, ra, ca, codeA, sprite, 0, -1);
        pause();
        for (int i = 0; i < 4; ++i) {
            DrawVisibleBattleUnit(0, rb, cb, codeB, sprite, i % 2 == 0 ? 2 : 1, -1);
            pause();
        }
    }
    DrawBoardUnits(this);
}
