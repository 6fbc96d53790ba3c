/*
 * Turns a click on a unit into an order for side 0. HandleUnitClick loops: it opens the order
 * panel with the orders GetUnitOrderOptions allows, reads the choice from Settings.PickResultCell
 * and has ExecuteUnitOrder carry it out, which for an attack first asks ChooseAttackTarget for a
 * lane. A cancelled target brings the panel back. While a target is chosen, Battle.prevBoard
 * serves as a scratch board of marks and is refilled from the real board afterwards.
 */
#include "battle/battle_field_orders.h"

#include <algorithm>
#include <cstring>

#include "app/window_settings.h"
#include "battle/battle_field_board.h"
#include "battle/battle_field_combat.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/mc_afp.h"
#include "battle/mc_com_win.h"
#include "data/game_records.h"
#include "data/random.h"
#include "platform/core/application.h"

namespace {

constexpr uint8_t kEmpty = 0, kEnemy = 2, kOutside = 3;
// The target choice's marks over the board rows 0-5.
enum TargetMark : uint8_t {
    kMarkEmpty = 0,
    kMarkActor = 1,
    kMarkOwn = 3,
    kMarkTarget = 4,
    kMarkEnemy = 6,
    kMarkActing = 7,
    kMarkOwnFlank = 9,
    kMarkBlind = 10,
};

// The player clicks a marked cell (its lane is the target) or cancels with the right button.
int PickTargetCell(BattleClient* window) {
    TApplication* app = TApplication::Current();
    if (!window || !app) return -1;
    window->Invalidate(false);
    // The field buttons would act on the board under the marks; the pick keeps its own copy of
    // them, so that only a marked cell is ever taken.
    window->DisableBattleButtons();
    // The copy has to be taken while prevBoard still holds the marks of ChooseAttackTarget.
    uint8_t marks[7][8];
    std::memcpy(marks, Battle.prevBoard, sizeof marks);
    // With capture on, clicks arrive in leftPoint and rightPoint, where a zero point means no
    // click yet. Both captures are off on return, so the turn loop switches its own on again.
    window->leftCapture = window->rightCapture = 1;
    window->leftPoint = window->rightPoint = {};
    int result = -1;
    while (!app->QuitRequested()) {
        app->Pump();
        if (window->rightPoint != TPoint{}) break;
        const BattleBoardCellRef cell =
            window->Board()
                ? window->Board()->CellAtBattleBoardPoint(window->leftPoint.x, window->leftPoint.y)
                : BattleBoardCellRef{-1, -1};
        const int row = cell.row, column = cell.column;
        if (window->leftPoint != TPoint{} && row >= 0 && row < 6) {
            const uint8_t mark = marks[row][column];
            if (mark == kMarkTarget || mark == kMarkBlind) {
                // Lane n lies on board row n + 1, so a click on row 3 aims at position 2.
                result = row - 1;
                break;
            }
        }
        // Forgetting a click that hit no marked cell makes the loop wait for a new one.
        window->leftPoint = {};
    }
    window->DisableBattleButtons();
    window->leftCapture = window->rightCapture = 0;
    return result;
}

// Null when nobody watches, which turns both marker functions into no-ops.
McAfp* WatchedBoard(BattleClient* window) {
    return Battle.watchMode != WatchNone && window ? window->Board() : nullptr;
}

// Marker 0 on the acting unit, 1 on the targets, 2 on the blind targets.
void ShowTargetMarkers(BattleClient* window) {
    McAfp* board = WatchedBoard(window);
    if (!board) return;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) {
            const uint8_t mark = Battle.prevBoard[r][c];
            const int marker = mark == kMarkActor    ? 0
                               : mark == kMarkTarget ? 1
                               : mark == kMarkBlind  ? 2
                                                     : -1;
            if (marker >= 0)
                window->InvalidateRect(board->SetBattleBoardMarker(0, r, c, marker), false);
        }
}

void ClearTargetMarkers(BattleClient* window) {
    if (McAfp* board = WatchedBoard(window))
        window->InvalidateRect(board->GetBattleBoardBounds(0, BoardPartMarker), false);
}

// The 3 x 3 cells around the cell: 0 empty, 1 side 0, 2 side 1, 3 off the board.
void FillNeighbourhood(int row, int column) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr, c = column + dc;
            // The nine cells are stored row by row with the centre at index 4; the cell ahead of a
            // side 0 unit (dr 0, dc -1) is index 3.
            uint8_t& cell = Battle.neighbourhood[(dr + 1) * 3 + dc + 1];
            if (r < 0 || r > 5 || c < 0 || c > 7)
                cell = kOutside;
            else if (Battle.board[r][c] == kNoUnitCode)
                cell = kEmpty;
            else
                cell = uint8_t(CodeSide(Battle.board[r][c]) + 1);
        }
}

// Reads what the last FillNeighbourhood call left, so that call must come first and for the right
// cell.
uint8_t Around(int dr, int dc) {
    return Battle.neighbourhood[(dr + 1) * 3 + dc + 1];
}

// Must stay the same test as IsFitReserve in the combat code, or a swap would be offered with
// nobody able to come in.
bool HasFitReserve(int side) {
    for (const BattleUnit& u : Battle.units[side])
        if (u.general != -1 && u.position == kUnitReserve && u.morale > 0 && !u.acted) return true;
    return false;
}

// A move steadies the unit; the detached unit goes back to the reserve after its charge.
void AfterUnitOrder(BattleClient* window, int p, int order) {
    BattleUnit* u = UnitAt(0, p);
    if (!u) return;
    if (p < kDetached) {
        InvalidateUnitPanel(window, UnitCode(0, p));
        // Military 800 gives 40 morale for an advance. Pulling back with a gain of 20 and a roll
        // of 50 gives 100 x 20 / 200 + 1 = 11. The cap at maxMorale follows both.
        if (order == OrderAdvance) u->morale = int16_t(u->morale + Busyo[u->general].military / 20);
        if (order == OrderPullBack)
            u->morale = int16_t(u->morale + (50 + RandomUpTo(100)) * u->moraleGain / 200 + 1);
        u->morale = std::min(u->morale, u->maxMorale);
        UpdateUnitPanel(window, 0, p);
    } else if (order == OrderCharge) {
        ReturnDetachedUnit(window, 0);
    }
}

}  // namespace

void GetUnitOrderOptions(uint8_t code) {
    uint8_t* allowed = Battle.orderEnabled;
    // Here 1 means forbidden. Everything starts so, and an empty position or a unit that has acted
    // leaves it that way.
    std::memset(allowed, 1, sizeof Battle.orderEnabled);
    const int p = CodePosition(code);
    const BattleUnit* u = UnitAt(0, p);
    if (!u || u->acted) return;
    const int row = PositionRow(0, p), column = PositionColumn(0, p);
    // The detached unit moves freely between the board's ends and charges along its column instead
    // of its row, so one enemy anywhere on rows 1-5 of that column is enough.
    if (p == kDetached) {
        allowed[OrderAdvance] = column == 0;
        allowed[OrderPullBack] = column == 7;
        for (int r = 1; r <= 5; ++r)
            if (Battle.board[r][column] != kNoUnitCode && CodeSide(Battle.board[r][column]) == 1)
                allowed[OrderCharge] = 0;
        return;
    }
    FillNeighbourhood(row, column);
    const int d = -1;
    // A charge needs an enemy straight ahead, while an attack also reaches the two cells
    // diagonally ahead. Any of these three enemies also bars the advance.
    const bool charge = Around(0, d) == kEnemy;
    const bool attack = charge || Around(-1, d) == kEnemy || Around(1, d) == kEnemy;
    allowed[OrderCharge] = !charge;
    allowed[OrderAttack] = !attack;
    if (!attack && Around(0, d) != kOutside) allowed[OrderAdvance] = 0;
    // Besides the adjacent cells, gunfire reaches the enemy holding the same position number, at
    // whatever distance.
    if (Battle.weatherClass != 1 && u->guns > 0) allowed[OrderGunfire] = !UnitAt(1, p) && !attack;
    // Has to follow the charge test above, since it takes back what that allowed.
    if (u->morale < 31) allowed[OrderCharge] = 1;
    // A swap needs a free column behind just as pulling back does, because the incoming unit steps
    // back one. The reserve test comes last so that it can still forbid the swap.
    if (Around(0, -d) != kOutside) allowed[OrderPullBack] = allowed[OrderSwap] = 0;
    if (!HasFitReserve(0)) allowed[OrderSwap] = 1;
}

// The panel stands beside the unit's cell; for an enemy unit none opens.
static void ShowUnitOrderPanel(BattleClient* window, uint8_t code) {
    // For an enemy unit the pick stays at the -1 set by HandleUnitClick, which ends its loop.
    const int p = CodePosition(code);
    if (!UnitAt(CodeSide(code), p)) return;
    InvalidateUnitPanel(window, code);
    if (CodeSide(code) != 0) return;
    GetUnitOrderOptions(code);
    const TPoint cell = window->Board() ? window->Board()->GetBattleBoardCellPos(
                                              PositionRow(0, p), PositionColumn(0, p))
                                        : TPoint{};
    // The panel is placed in screen coordinates, so the window's corner is added to the cell's
    // place inside the window.
    const TPoint origin = window->GetWindowRect().TopLeft();
    auto run = [&](McComWin& panel) {
        panel.Attr.X = origin.x + cell.x + 20;
        panel.Attr.Y = origin.y + cell.y + 50;
        for (int k = 0; k < 6; ++k) panel.EnableCommand(k, Battle.orderEnabled[k] == 0);
        panel.Execute();
    };
    if (p == kDetached) {
        McComWinT2 panel(window);
        run(panel);
    } else {
        McComWinT1 panel(window);
        run(panel);
    }
}

void HandleUnitClick(BattleClient* window, uint8_t code) {
    const int side = CodeSide(code), p = CodePosition(code);
    if (!UnitAt(side, p)) return;
    for (;;) {
        // Without this reset a panel that is closed or never opened would repeat the last choice.
        Settings.PickResultCell = -1;
        ShowUnitOrderPanel(window, code);
        // Kept in a local because the reserve chooser of a swap writes its own answer to the same
        // setting.
        const int order = Settings.PickResultCell;
        if (order < 0) return;
        if (ExecuteUnitOrder(window, code, order) == 0) {
            AfterUnitOrder(window, p, order);
            break;
        }
    }
    RedrawBattleBoard(window, true);
}

int ExecuteUnitOrder(BattleClient* window, uint8_t code, int order) {
    const int p = CodePosition(code);
    int target = -1;
    // Relies on the three attacks being the lowest order values. The other orders pass target -1,
    // which ResolveAttack does not read for them.
    if (order <= OrderGunfire) {
        target = ChooseAttackTarget(window, p, order);
        if (target < 0) return 1;
    }
    ResolveAttack(window, 0, p, 1, target, order);
    return 0;
}

int ChooseAttackTarget(BattleClient* window, int p, int kind) {
    // Marks are written straight into prevBoard, where the marker drawing and the click loop look
    // for them.
    uint8_t(&marks)[7][8] = Battle.prevBoard;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) {
            const uint8_t code = Battle.board[r][c];
            marks[r][c] = code == kNoUnitCode   ? kMarkEmpty
                          : CodeSide(code) == 1 ? kMarkEnemy
                          : r == 0              ? kMarkOwnFlank
                                                : kMarkOwn;
        }
    // In fog an enemy keeps its mark only with a side 0 lane unit one column to its right, in its
    // own row or a neighbouring one: an enemy at row 3, column 4 needs one at column 5 in rows
    // 2-4. This runs before the acting unit gets its own mark, because until then that unit counts
    // as a spotter too.
    if (Battle.weatherClass == 2)
        for (int r = 1; r < 6; ++r)
            for (int c = 0; c < 7; ++c) {
                if (marks[r][c] != kMarkEnemy) continue;
                auto own = [&](int row) { return marks[row][c + 1] == kMarkOwn; };
                if (!own(r) && !(r >= 2 && own(r - 1)) && !(r < 5 && own(r + 1)))
                    marks[r][c] = kMarkEmpty;
            }
    const int row = PositionRow(0, p), column = PositionColumn(0, p);
    if (p == kDetached) {
        marks[row][column] = kMarkActing;
        for (int r = 0; r < 6; ++r)
            if (marks[r][column] == kMarkEnemy) marks[r][column] = kMarkTarget;
    } else {
        marks[row][column] = kMarkActor;
        const int ahead = column - 1;
        if (kind == OrderCharge && ahead >= 0 && marks[row][ahead] == kMarkEnemy)
            marks[row][ahead] = kMarkTarget;
        // An enemy in the row that the fog hides is not shown where it stands. The cell ahead of
        // the shooter becomes a blind target instead; as only the row counts in the result, the
        // shot still goes to that lane.
        if (kind == OrderGunfire)
            for (int c = 0; c < column; ++c) {
                const uint8_t code = Battle.board[row][c];
                if (marks[row][c] == kMarkEnemy)
                    marks[row][c] = kMarkTarget;
                else if (code != kNoUnitCode && CodeSide(code) == 1 && ahead >= 0 &&
                         marks[row][ahead] != kMarkTarget)
                    marks[row][ahead] = kMarkBlind;
            }
        // Attack and gunfire may both aim at the three cells ahead, with the rows clipped to the
        // board.
        if (kind != OrderCharge && ahead >= 0)
            for (int r = std::max(0, row - 1); r <= std::min(5, row + 1); ++r)
                if (marks[r][ahead] == kMarkEnemy) marks[r][ahead] = kMarkTarget;
    }
    int targets = 0, only = -1;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c)
            if (marks[r][c] == kMarkTarget || marks[r][c] == kMarkBlind) ++targets, only = r;
    ShowTargetMarkers(window);
    // A single target is taken without a click. With several, or none, the player has to click or
    // cancel.
    int result = targets == 1 ? only - 1 : PickTargetCell(window);
    ClearTargetMarkers(window);
    // The marks must be gone before the next redraw, but not before the pick and the markers have
    // used them.
    std::memcpy(Battle.prevBoard, Battle.board, sizeof Battle.board);
    return result;
}
