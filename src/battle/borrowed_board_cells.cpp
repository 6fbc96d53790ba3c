#include "battle/borrowed_board_cells.h"

// Columns from 7 down and rows from 0 up: the first hit box that holds the point wins.
bool CellAtBattleBoardPoint(TPoint p, int& row, int& column) {
    for (int c = 7; c >= 0; --c)
        for (int r = 0; r < 7; ++r) {
            const int x = 320 + 44 * r - 44 * c, y = 38 + 22 * r + 22 * c;
            if (p.x >= x && p.x <= x + 39 && p.y >= y + 25 && p.y <= y + 50) {
                row = r;
                column = c;
                return true;
            }
        }
    row = column = -1;
    return false;
}
