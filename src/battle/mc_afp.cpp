/*
 * Keeps two boards of cells and paints them as isometric sprites into one picture. The constructor
 * loads the sprites and empties the cells; placing, marking and clearing then change cell data and
 * return a rectangle, and the picture itself changes only in DrawBattleBoard. One table of cell
 * positions serves drawing, hit tests and rectangles, and the current view shifts all three by the
 * same 74 pixels.
 */
#include "battle/mc_afp.h"

#include "media/bitmap8.h"
#include "media/dib_copy.h"

namespace {

constexpr int kSpriteWidth = 90, kSpriteHeight = 62;
constexpr int kMarkerWidth = 90, kMarkerHeight = 45;
constexpr int kSpriteKey = 12, kMarkerKey = 65;
// Nothing of a sprite goes above the enemy panel band in the battle view.
constexpr int kBandBottom = 68;

// Runs of sprite slots and the bitmap resources they load; slots 54-59 stay empty.
struct SpriteRun {
    int slot, resource, count;
};
// Each run maps consecutive resources to consecutive slots: {60, 58, 9} puts resources 58-66 in
// slots 60-68. The last run ends at slot 69 + 24 - 1 = 92, the end of the sprite array, so a
// longer run needs a larger kSpriteSlots.
constexpr SpriteRun kSpriteRuns[] = {{0, 72, 6}, {6, 10, 48}, {60, 58, 9}, {69, 399, 24}};

constexpr int kPreviewSlot = 0;
constexpr int kPreviewKind = 4;
// Slots 66-68 hold the three markers, at the end of the run that starts at 60.
constexpr int kMarkerSlot = 66;
// First slot of the six morale levels by side, detached (code 5) or not, and kind 0-2. Side 1's
// detached unit has no sprites of its own.
constexpr int kUnitSlots[2][2][3] = {{{6, 18, 30}, {12, 24, 30}}, {{36, 48, 60}, {36, 48, 60}}};
// First slot of the three frames of the effect kinds 5-12.
constexpr int kEffectSlots[8] = {69, 81, 72, 84, 75, 78, 87, 90};

bool IsUnitKind(int kind) {
    return (kind >= 0 && kind <= 2) || kind == kPreviewKind;
}
bool IsEffectKind(int kind) {
    return kind >= 5 && kind <= 12;
}

// Gives the sprite slot of a cell, or -1 when nothing is to be drawn. Unit 0x85 is side 1 at
// position 5, so with kind 0 and level 2 it gives 36 + 2 = 38. Effect kind 6 at level 1 gives 81 +
// 1 = 82.
int SpriteSlot(const BattleBoardCell& cell) {
    // The test for -1 must come before the bit tests, since -1 has bit 7 set and would pass for a
    // unit of side 1.
    if (IsUnitKind(cell.kind) && cell.unit != -1 && cell.level >= 0 && cell.level <= 5) {
        if (cell.kind == kPreviewKind) return kPreviewSlot + cell.level;
        const int side = (cell.unit & 0x80) ? 1 : 0;
        const int detached = (cell.unit & 0x7F) == 5 ? 1 : 0;
        return kUnitSlots[side][detached][cell.kind] + cell.level;
    }
    if (IsEffectKind(cell.kind) && cell.level >= 0 && cell.level <= 2)
        return kEffectSlots[cell.kind - 5] + cell.level;
    return -1;
}

constexpr BattleBoardCell kEmptyCell{-1, -1, -1, -1};

// The reference point of each cell, by row and column.
struct CellPositionTable {
    TPoint at[kBoardRows][kBoardColumns];
};
// A row step moves 44 right and 22 down, a column step 44 left and 22 down. Cell (2, 3) lies at x
// = 320 + 88 - 132 = 276 and y = 38 + 44 + 66 = 148.
constexpr CellPositionTable MakeCellPositions() {
    CellPositionTable t{};
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c)
            t.at[r][c] = {320 + 44 * r - 44 * c, 38 + 22 * r + 22 * c};
    return t;
}
constexpr CellPositionTable BattleBoardCellPositions = MakeCellPositions();

}  // namespace

McAfp::McAfp(TDib& target) : target(target) {
    for (const SpriteRun& run : kSpriteRuns)
        for (int i = 0; i < run.count; ++i)
            sprites[run.slot + i] = std::make_unique<BitMap8>(run.resource + i);
    // The cells have no initial value of their own, and zeros would mean unit 0 of kind 0, so each
    // is set to -1.
    for (auto& board : cells)
        for (auto& row : board)
            for (BattleBoardCell& cell : row) cell = kEmptyCell;
}

// Defined here, where BitMap8 is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
McAfp::~McAfp() = default;

bool McAfp::OnBoard(int board, int row, int col) {
    return board >= 0 && board < 2 && row >= 0 && row < kBoardRows && col >= 0 &&
           col < kBoardColumns;
}

// Returns the old view so that a caller can restore it. Nothing is redrawn.
int McAfp::SetBattleBoardView(int newView) {
    const int previous = view;
    view = newView;
    return previous;
}

TRect McAfp::SpriteRect(int row, int col) const {
    const TPoint p = BattleBoardCellPositions.at[row][col];
    const int y = p.y + ViewOffset();
    return {p.x, y, p.x + kSpriteWidth, y + kSpriteHeight};
}

TRect McAfp::MarkerRect(int row, int col) const {
    const TPoint p = BattleBoardCellPositions.at[row][col];
    // The same shift of -23 and +17 is used in DrawCell and must stay equal. In the battle view
    // cell (0, 0) has its sprite at (320, 38) and its marker at (297, 55).
    const int x = p.x - 23, y = p.y + 17 + ViewOffset();
    return {x, y, x + kMarkerWidth, y + kMarkerHeight};
}

TRect McAfp::PlaceBattleBoardUnit(int board, int row, int col, int unit, int kind, int level,
                                  int marker) {
    if (!OnBoard(board, row, col)) return {};
    BattleBoardCell& cell = cells[board][row][col];
    const bool unitSprite = IsUnitKind(kind) && unit != -1 && level >= 0 && level <= 5;
    const bool effectSprite = IsEffectKind(kind) && level >= 0 && level <= 2;
    // An invalid combination leaves the unit already in the cell untouched, while the marker is
    // written in either case.
    if (unitSprite || effectSprite) {
        cell.unit = unit;
        cell.kind = kind;
        cell.level = level;
    }
    cell.marker = marker;
    return SpriteRect(row, col).Union(MarkerRect(row, col));
}

TRect McAfp::SetBattleBoardMarker(int board, int row, int col, int marker) {
    if (!OnBoard(board, row, col)) return {};
    cells[board][row][col].marker = marker;
    return MarkerRect(row, col);
}

TRect McAfp::ClearBattleBoardCell(int board, int row, int col, int what) {
    if (!OnBoard(board, row, col)) return {};
    BattleBoardCell& cell = cells[board][row][col];
    // All three fields are reset because an effect is drawn from kind and level alone, whatever
    // the unit is.
    if (what & BoardPartSprite) cell.unit = cell.kind = cell.level = -1;
    if (what & BoardPartMarker) cell.marker = -1;
    return SpriteRect(row, col);
}

TRect McAfp::GetBattleBoardBounds(int board, int what) {
    TRect bounds;
    if (board < 0 || board >= 2) return bounds;
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            // With a `what` of 0 nothing is cleared and the call just measures the board.
            ClearBattleBoardCell(board, r, c, what);
            bounds = bounds.Union(SpriteRect(r, c).Union(MarkerRect(r, c)));
        }
    return bounds;
}

void McAfp::DrawCell(const BattleBoardCell& cell, TPoint at) {
    const int offset = ViewOffset();
    // The marker is drawn first so that the sprite covers it; values outside 0-2 draw none.
    if (cell.marker >= 0 && cell.marker <= 2)
        DibCopyRect(target, 1, at.x - 23, at.y + 17 + offset, *sprites[kMarkerSlot + cell.marker],
                    0, 0, kMarkerKey);
    const int slot = SpriteSlot(cell);
    if (slot < 0 || !sprites[slot]) return;
    const BitMap8& sprite = *sprites[slot];
    const int y = at.y + offset;
    // A 62-row sprite at y = 38 has 30 rows above the band, so its lower 32 are drawn from y = 68.
    // The deployment view needs no cut, as its smallest y is 38 + 74 = 112.
    if (view == BoardViewBattle && y < kBandBottom) {
        // Only the rows below the band: the copy takes the sprite's bottom rows.
        const int rows = sprite.Rows() - (kBandBottom - y);
        if (rows > 0) DibCopyRect(target, 1, at.x, kBandBottom, sprite, 0, rows, kSpriteKey);
        return;
    }
    DibCopyRect(target, 1, at.x, y, sprite, 0, 0, kSpriteKey);
}

void McAfp::DrawBattleBoard() {
    // Later cells paint over earlier ones, so within a column the sprites nearer the bottom cover
    // those behind. In each cell board 1 follows board 0.
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r < kBoardRows; ++r)
            for (const auto& board : cells)
                DrawCell(board[r][c], BattleBoardCellPositions.at[r][c]);
}

BattleBoardCellRef McAfp::CellAtBattleBoardPoint(int x, int y) const {
    // 99 is 25 plus the deployment shift of 74.
    const int top = view == BoardViewDeployment ? 99 : 25;
    for (int c = kBoardColumns - 1; c >= 0; --c)
        for (int r = 0; r < kBoardRows; ++r) {
            const TPoint p = BattleBoardCellPositions.at[r][c];
            // Each cell answers for a box of 40 by 26 pixels; in the battle view that of cell (0,
            // 0) is x 320-359, y 63-88. Boxes cannot overlap, since neighbouring cells lie 44
            // pixels apart across, or 44 down when in line, so the search order does not affect
            // the answer.
            if (x >= p.x && x <= p.x + 39 && y >= p.y + top && y <= p.y + top + 25) return {r, c};
        }
    return {-1, -1};
}

uint8_t McAfp::UnitAtBattleBoardPoint(int board, int x, int y) const {
    if (board < 0 || board >= 2) return 0xFF;
    const BattleBoardCellRef at = CellAtBattleBoardPoint(x, y);
    if (at.row < 0) return 0xFF;
    const int32_t unit = cells[board][at.row][at.column].unit;
    return unit == -1 ? 0xFF : uint8_t(unit);
}

// The table position without the view shift; (0, 0) off the board.
TPoint McAfp::GetBattleBoardCellPos(int row, int col) const {
    if (!OnBoard(0, row, col)) return {0, 0};
    return BattleBoardCellPositions.at[row][col];
}
