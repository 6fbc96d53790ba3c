#include "battle/battle_field_orders.h"

#include <algorithm>
#include <cstring>

#include "app/window_settings.h"
#include "battle/battle_field_board.h"
#include "battle/battle_field_combat.h"
#include "battle/battle_state.h"
#include "data/game_records.h"
#include "data/random.h"

namespace {

constexpr uint8_t kEmpty = 0, kEnemy = 2, kOutside = 3;

// The 3 x 3 cells around the cell: 0 empty, 1 side 0, 2 side 1, 3 off the board.
void FillNeighbourhood(int row, int column) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr, c = column + dc;
            uint8_t& cell = Battle.neighbourhood[(dr + 1) * 3 + dc + 1];
            if (r < 0 || r > 5 || c < 0 || c > 7)
                cell = kOutside;
            else if (Battle.board[r][c] == kNoUnitCode)
                cell = kEmpty;
            else
                cell = uint8_t(CodeSide(Battle.board[r][c]) + 1);
        }
}

uint8_t Around(int dr, int dc) {
    return Battle.neighbourhood[(dr + 1) * 3 + dc + 1];
}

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
        if (order == OrderAdvance) u->morale = int16_t(u->morale + Busyo[u->general].military / 20);
        if (order == OrderPullBack)
            u->morale = int16_t(u->morale + (50 + RandomUpTo(100)) * u->moraleGain / 200 + 1);
        u->morale = std::min(u->morale, u->maxMorale);
        UpdateUnitPanel(window, 0, p);
    } else if (order == OrderCharge) {
        ClearPosition(0, p);
        u->position = kUnitReserve;
        u->acted = 1;
    }
}

}  // namespace

void GetUnitOrderOptions(uint8_t code) {
    uint8_t* allowed = Battle.orderEnabled;
    std::memset(allowed, 1, sizeof Battle.orderEnabled);
    const int p = CodePosition(code);
    const BattleUnit* u = UnitAt(0, p);
    if (!u || u->acted) return;
    const int row = PositionRow(0, p), column = PositionColumn(0, p);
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
    const bool charge = Around(0, d) == kEnemy;
    const bool attack = charge || Around(-1, d) == kEnemy || Around(1, d) == kEnemy;
    allowed[OrderCharge] = !charge;
    allowed[OrderAttack] = !attack;
    if (!attack && Around(0, d) != kOutside) allowed[OrderAdvance] = 0;
    if (Battle.weatherClass != 1 && u->guns > 0) allowed[OrderGunfire] = !UnitAt(1, p) && !attack;
    if (u->morale < 31) allowed[OrderCharge] = 1;
    if (Around(0, -d) != kOutside) allowed[OrderPullBack] = allowed[OrderSwap] = 0;
    if (!HasFitReserve(0)) allowed[OrderSwap] = 1;
}

// The order panels are placed beside the unit; until one is picked the result stays -1.
static void ShowUnitOrderPanel(BattleClient* window, uint8_t code) {
    if (!UnitAt(CodeSide(code), CodePosition(code))) return;
    InvalidateUnitPanel(window, code);
    if (CodeSide(code) == 0) GetUnitOrderOptions(code);
}

void HandleUnitClick(BattleClient* window, uint8_t code) {
    const int side = CodeSide(code), p = CodePosition(code);
    if (!UnitAt(side, p)) return;
    for (;;) {
        Settings.PickResultCell = -1;
        ShowUnitOrderPanel(window, code);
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
    // The attack orders take their target from the target choice on the board.
    if (order <= OrderGunfire) return 1;
    ResolveAttack(window, 0, CodePosition(code), 1, -1, order);
    return 0;
}
