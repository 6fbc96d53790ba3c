#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_state.h"
#include "battle/mc_afp.h"

class BattleView;

// A board cell holds a unit code: the side in bit 7 and the position 0-5 below it.
inline constexpr uint8_t kNoUnitCode = 0xFF;
inline constexpr uint8_t kDetached = 5;

inline uint8_t UnitCode(int side, int position) {
    return uint8_t(side << 7 | position);
}
inline int CodeSide(uint8_t code) {
    return code >> 7;
}
inline int CodePosition(uint8_t code) {
    return code & 0x7F;
}
// Side 0 advances toward column 0, side 1 toward column 7.
inline int AheadStep(int side) {
    return side == 0 ? -1 : 1;
}
inline bool IsOnBoard(int row, int column) {
    return row >= 0 && row < kBoardRows && column >= 0 && column < kBoardColumns;
}

// The unit standing at a side's position, null when the position is empty.
BattleUnit* UnitAt(int side, int position);
inline int PositionRow(int side, int p) {
    return Battle.positions[side][p][1];
}
inline int PositionColumn(int side, int p) {
    return Battle.positions[side][p][2];
}
// Puts unit `slot` at the position and on its cell.
void PlaceUnit(int side, int position, int slot, int row, int column);
// Empties the position record and its board cell.
void ClearPosition(int side, int position);
// After its charge the detached unit leaves the board (walking home when watched) for the
// reserve, acted.
void ReturnDetachedUnit(BattleView* view, int side);
// Moves the position's unit `columns` along its row when the cell there is free and on the board.
void ShiftUnit(int side, int position, int columns);
// Every unit of both sides may act again; no unit is confused.
void ClearTurnMarks();
// (50 + dice) x morale gain / divisor + 1, up to the unit's ceiling.
void RecoverUnitMorale(BattleUnit& u, int divisor);
// Whether a unit of side 1 at the cell can be seen: never its detached unit, and in fog only
// next to a unit of side 0.
bool IsUnitShown(int row, int column);

std::string FormatUnitName(int side, int slot);
