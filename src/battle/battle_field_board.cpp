/*
 * Keeps the battle board consistent and answers questions about it. A unit's place is held in
 * three forms: the position record (slot, row, column), the unit's own position field and the code
 * in the board cell. The functions here change them together, and code that writes one directly
 * must update the others. The last two functions decide what the player sees of a unit and how it
 * is named.
 */
#include "battle/battle_field_board.h"

#include <algorithm>

#include "battle/battle_sides.h"
#include "battle/battle_view.h"
#include "data/game_records.h"
#include "data/random.h"

namespace {

bool IsMontoGeneral(int general) {
    const uint8_t status = Busyo[general].status;
    return status == 2 || status == 9;
}

}  // namespace

// An unused position holds 0xFF, which fails the slot test and gives null.
BattleUnit* UnitAt(int side, int position) {
    const uint8_t slot = Battle.positions[side][position][0];
    if (slot >= kUnitSlots || Battle.units[side][slot].general == -1) return nullptr;
    return &Battle.units[side][slot];
}

// The unit's former cell is not erased, so a unit already on the board has to be cleared first.
void PlaceUnit(int side, int position, int slot, int row, int column) {
    uint8_t* record = Battle.positions[side][position];
    record[0] = uint8_t(slot);
    record[1] = uint8_t(row);
    record[2] = uint8_t(column);
    Battle.units[side][slot].position = uint8_t(position);
    Battle.board[row][column] = UnitCode(side, position);
}

void ClearPosition(int side, int position) {
    uint8_t* record = Battle.positions[side][position];
    // The cell is emptied only if it still carries this unit's code, so a unit that has since
    // moved in is not erased. The unit's own position field is left to the caller.
    if (IsOnBoard(record[1], record[2]) &&
        Battle.board[record[1]][record[2]] == UnitCode(side, position))
        Battle.board[record[1]][record[2]] = kNoUnitCode;
    record[0] = record[1] = record[2] = 0xFF;
}

void ReturnDetachedUnit(BattleView* view, int side) {
    BattleUnit* u = UnitAt(side, kDetached);
    if (!u) return;
    if (Battle.watchMode != WatchNone && view) {
        // The animation needs the row and column, so it runs before ClearPosition wipes them.
        view->ClearBattleUnit(PositionRow(side, kDetached), PositionColumn(side, kDetached), 0);
        view->AnimateDetachedWalkHome(side);
    }
    ClearPosition(side, kDetached);
    u->position = kUnitReserve;
    // Keeps the unit from being picked as a reserve again in the same turn.
    u->acted = 1;
}

void ShiftUnit(int side, int position, int columns) {
    uint8_t* record = Battle.positions[side][position];
    // The sum is an int, so a step left from column 0 gives -1 and is refused instead of wrapping
    // to 255.
    const int row = record[1], to = record[2] + columns;
    if (!IsOnBoard(row, record[2]) || !IsOnBoard(row, to) || Battle.board[row][to] != kNoUnitCode)
        return;
    Battle.board[row][record[2]] = kNoUnitCode;
    Battle.board[row][to] = UnitCode(side, position);
    record[2] = uint8_t(to);
}

void ClearTurnMarks() {
    for (int side = 0; side < 2; ++side) {
        for (BattleUnit& u : Battle.units[side]) u.acted = 0;
        for (int32_t& mark : Battle.orders[side]) mark = -1;
    }
}

void RecoverUnitMorale(BattleUnit& u, int divisor) {
    // The die is rolled even at full morale. With a draw of 50, a moraleGain of 10 and divisor 100
    // the gain is 11.
    const int gain = (50 + RandomUpTo(100)) * u.moraleGain / divisor + 1;
    if (u.morale < u.maxMorale) u.morale = int16_t(std::min<int>(u.maxMorale, u.morale + gain));
}

bool IsUnitShown(int row, int column) {
    const uint8_t code = Battle.board[row][column];
    if (code == kNoUnitCode || CodeSide(code) == 0) return code != kNoUnitCode;
    if (CodePosition(code) == kDetached) return false;
    if (Battle.weatherClass != 2) return true;
    // In weather class 2 a side 1 unit shows only when a side 0 unit stands one column further, in
    // its row or a neighbouring lane row: at row 3, column 2 that means rows 2 to 4 of column 3.
    const int next = column + 1;
    if (next >= kBoardColumns) return false;
    auto own = [&](int r) {
        return r >= 0 && r < kBoardRows && CodeSide(Battle.board[r][next]) == 0 &&
               Battle.board[r][next] != kNoUnitCode;
    };
    return own(row) || (row >= 2 && own(row - 1)) || (row < 5 && own(row + 1));
}

std::string FormatUnitName(int side, int slot) {
    const BattleUnit& u = Battle.units[side][slot];
    std::string name = BattleGeneralName(u.general);
    if (!u.splitOff || IsMontoGeneral(u.general)) return name;
    // The name is cut to 8 bytes to leave room for the suffix.
    name.resize(std::min<size_t>(name.size(), 8));
    return name + (Battle.sides[side].house == 0xFF ? "一門衆" : "寄騎衆");
}
