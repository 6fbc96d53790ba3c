#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/geometry.h"

class BitMap8;
class TDib;

inline constexpr int kBoardRows = 7;
inline constexpr int kBoardColumns = 8;

// What stands in a cell of a board: -1 in a field means none.
struct BattleBoardCell {
    int32_t unit;  // side in bit 7, position in the low bits
    int32_t kind;
    int32_t level;
    int32_t marker;
};

enum BattleBoardView : int {
    BoardViewBattle = 0,
    BoardViewDeployment = 1,  // everything 74 pixels lower
};

// Parts of a cell for ClearBattleBoardCell and GetBattleBoardBounds.
enum BattleBoardPart : int {
    BoardPartSprite = 1,
    BoardPartMarker = 2,
    BoardPartBoth = 3,
};

struct BattleBoardCellRef {
    int row;
    int column;
};

// The isometric field board: two overlaid boards (0 units and target markers, 1 the attack
// effects over them) painted into the battle picture.
class McAfp {
  public:
    static constexpr int kSpriteSlots = 93;

    // Loads the sprites from the bitmap resources; a missing one throws as BitMap8 does.
    explicit McAfp(TDib& target);
    ~McAfp();
    McAfp(const McAfp&) = delete;
    McAfp& operator=(const McAfp&) = delete;

    int SetBattleBoardView(int view);
    // The union of the cell's sprite and marker rectangles; empty off the board.
    TRect PlaceBattleBoardUnit(int board, int row, int col, int unit, int kind, int level,
                               int marker);
    TRect SetBattleBoardMarker(int board, int row, int col, int marker);
    // The sprite rectangle.
    TRect ClearBattleBoardCell(int board, int row, int col, int what);
    // Clears the part of every cell of the board; the union of all cells' rectangles.
    TRect GetBattleBoardBounds(int board, int what);
    void DrawBattleBoard();
    // 0xFF for an empty cell or no cell.
    uint8_t UnitAtBattleBoardPoint(int board, int x, int y) const;
    BattleBoardCellRef CellAtBattleBoardPoint(int x, int y) const;
    TPoint GetBattleBoardCellPos(int row, int col) const;

    const BattleBoardCell& Cell(int board, int row, int col) const {
        return cells[board][row][col];
    }

  private:
    static bool OnBoard(int board, int row, int col);
    int ViewOffset() const { return view == BoardViewDeployment ? 74 : 0; }
    TRect SpriteRect(int row, int col) const;
    TRect MarkerRect(int row, int col) const;
    void DrawCell(const BattleBoardCell& cell, TPoint at);

    TDib& target;
    int view = BoardViewBattle;
    std::unique_ptr<BitMap8> sprites[kSpriteSlots];
    BattleBoardCell cells[2][kBoardRows][kBoardColumns];
};
