#include "battle/mc_afp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/game_screen_fixture.h"
#include "media/bitmap8.h"
#include "support/program_dir.h"

namespace {

constexpr uint8_t kGround = 1;
constexpr uint8_t kBottomRow = 250;  // the last row of every unit sprite

// The colour index the sprite of slot s is painted in.
uint8_t SlotColour(int slot) {
    return uint8_t(100 + slot);
}

// A sprite of one colour whose first column is the transparent index; unit sprites have a
// bottom row of their own to show which rows a clipped copy takes.
TDib Sprite(int w, int h, uint8_t colour, uint8_t key, bool bottomRow) {
    TDib d(w, h);
    for (int y = 0; y < h; ++y) {
        std::memset(d.Row(y), bottomRow && y == h - 1 ? kBottomRow : colour, size_t(w));
        d.Row(y)[0] = key;
    }
    return d;
}

// Every sprite slot gets a picture: 90 x 62 sprites, 90 x 45 markers (slots 66-68).
class McAfpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const struct {
            int slot, resource, count;
        } runs[] = {{0, 72, 6}, {6, 10, 48}, {60, 58, 9}, {69, 399, 24}};
        for (const auto& run : runs)
            for (int i = 0; i < run.count; ++i) {
                const int slot = run.slot + i;
                const bool marker = slot >= 66 && slot <= 68;
                WritePicture("RES/" + std::to_string(run.resource + i) + ".BMP",
                             marker ? Sprite(90, 45, SlotColour(slot), 65, false)
                                    : Sprite(90, 62, SlotColour(slot), 12, true));
            }
        Fill();
    }
    void Fill() {
        for (int y = 0; y < target.Rows(); ++y) std::memset(target.Row(y), kGround, 640);
    }
    uint8_t At(int x, int y) const { return target.Row(y)[x]; }

    ScopedProgramDir programDir{"mc_afp"};
    BitMap8 target{640, 440};
};

// Cell (3, 3) has its reference point at (320, 170).
TEST_F(McAfpTest, SpriteByKindSideAndLevel) {
    McAfp grid(target);
    const struct {
        int unit, kind, level;
        int slot;  // -1: nothing drawn
    } cases[] = {
        {.unit = 0x02, .kind = 0, .level = 3, .slot = 9},
        {.unit = 0x05, .kind = 0, .level = 0, .slot = 12},
        {.unit = 0x01, .kind = 1, .level = 5, .slot = 23},
        {.unit = 0x05, .kind = 1, .level = 2, .slot = 26},
        {.unit = 0x05, .kind = 2, .level = 1, .slot = 31},
        {.unit = 0x82, .kind = 0, .level = 4, .slot = 40},
        {.unit = 0x85, .kind = 0, .level = 0, .slot = 36},
        {.unit = 0x83, .kind = 1, .level = 0, .slot = 48},
        {.unit = 0x85, .kind = 1, .level = 1, .slot = 49},
        {.unit = 0x84, .kind = 2, .level = 5, .slot = 65},
        {.unit = 0x83, .kind = 4, .level = 2, .slot = 2},
        {.unit = 0x00, .kind = 5, .level = 2, .slot = 71},
        {.unit = 0x00, .kind = 7, .level = 0, .slot = 72},
        {.unit = 0x00, .kind = 9, .level = 1, .slot = 76},
        {.unit = 0x05, .kind = 10, .level = 0, .slot = 78},
        {.unit = 0x80, .kind = 6, .level = 0, .slot = 81},
        {.unit = 0x80, .kind = 8, .level = 2, .slot = 86},
        {.unit = 0x80, .kind = 11, .level = 0, .slot = 87},
        {.unit = 0x85, .kind = 12, .level = 1, .slot = 91},
        {.unit = 0x02, .kind = 3, .level = 0, .slot = -1},
        {.unit = 0x02, .kind = 0, .level = 6, .slot = -1},
        {.unit = -1, .kind = 0, .level = 0, .slot = -1},
        {.unit = 0x02, .kind = 5, .level = 3, .slot = -1},
        {.unit = 0x02, .kind = 13, .level = 0, .slot = -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " kind " << c.kind << " level " << c.level);
        Fill();
        grid.ClearBattleBoardCell(0, 3, 3, BoardPartBoth);
        grid.PlaceBattleBoardUnit(0, 3, 3, c.unit, c.kind, c.level, -1);
        grid.DrawBattleBoard();
        EXPECT_EQ(At(365, 200), c.slot < 0 ? kGround : SlotColour(c.slot));
    }
}

// Sprites skip index 12, markers index 65; the sprite goes over its marker, board 1 over board
// 0, a later column or row over an earlier one.
TEST_F(McAfpTest, KeyedCopiesInDrawingOrder) {
    McAfp grid(target);
    grid.PlaceBattleBoardUnit(0, 3, 3, 0x01, 0, 0, 1);
    grid.DrawBattleBoard();
    EXPECT_EQ(At(320, 180), kGround);         // the sprite's key column, above the marker
    EXPECT_EQ(At(297, 200), kGround);         // the marker's key column
    EXPECT_EQ(At(300, 200), SlotColour(67));  // marker 1
    EXPECT_EQ(At(330, 200), SlotColour(6));   // the sprite over the marker
    grid.PlaceBattleBoardUnit(1, 3, 3, 0x01, 7, 1, -1);
    grid.PlaceBattleBoardUnit(0, 0, 0, 0x01, 0, 0, -1);
    grid.PlaceBattleBoardUnit(0, 0, 1, 0x02, 0, 1, -1);
    grid.PlaceBattleBoardUnit(0, 1, 0, 0x03, 0, 2, -1);
    grid.DrawBattleBoard();
    EXPECT_EQ(At(330, 200), SlotColour(73));  // the attack effect on board 1
    EXPECT_EQ(At(330, 80), SlotColour(7));    // column 1 over column 0
    EXPECT_EQ(At(380, 80), SlotColour(8));    // row 1 over row 0
}

// Row 0, column 0 stands at (320, 38): in the battle view only its rows from y 68 down are
// drawn, the sprite's own bottom rows; the deployment view draws it whole, 74 pixels lower.
TEST_F(McAfpTest, TopPanelBandIsNeverPaintedOver) {
    McAfp grid(target);
    grid.PlaceBattleBoardUnit(0, 0, 0, 0x01, 0, 0, 0);
    grid.DrawBattleBoard();
    EXPECT_EQ(At(400, 67), kGround);
    EXPECT_EQ(At(400, 68), SlotColour(6));
    EXPECT_EQ(At(400, 99), kBottomRow);
    EXPECT_EQ(At(400, 100), kGround);
    Fill();
    EXPECT_EQ(grid.SetBattleBoardView(BoardViewDeployment), BoardViewBattle);
    grid.DrawBattleBoard();
    EXPECT_EQ(At(360, 111), kGround);
    EXPECT_EQ(At(360, 112), SlotColour(6));
    EXPECT_EQ(At(360, 173), kBottomRow);
    EXPECT_EQ(At(300, 129), SlotColour(66));  // the marker at (x - 23, y + 91)
    EXPECT_EQ(At(300, 128), kGround);
    EXPECT_EQ(grid.SetBattleBoardView(BoardViewBattle), BoardViewDeployment);
}

TEST_F(McAfpTest, CellRectangles) {
    McAfp grid(target);
    EXPECT_EQ(grid.PlaceBattleBoardUnit(0, 3, 3, 0x01, 0, 0, 2), (TRect{297, 170, 410, 232}));
    EXPECT_EQ(grid.SetBattleBoardMarker(0, 3, 3, 0), (TRect{297, 187, 387, 232}));
    EXPECT_EQ(grid.ClearBattleBoardCell(0, 3, 3, BoardPartMarker), (TRect{320, 170, 410, 232}));
    EXPECT_EQ(grid.Cell(0, 3, 3).marker, -1);
    EXPECT_EQ(grid.Cell(0, 3, 3).kind, 0);
    grid.SetBattleBoardView(BoardViewDeployment);
    EXPECT_EQ(grid.ClearBattleBoardCell(0, 3, 3, BoardPartSprite), (TRect{320, 244, 410, 306}));
    EXPECT_EQ(grid.Cell(0, 3, 3).unit, -1);
    grid.SetBattleBoardView(BoardViewBattle);
    EXPECT_EQ(grid.GetBattleBoardCellPos(0, 0), (TPoint{320, 38}));
    EXPECT_EQ(grid.GetBattleBoardCellPos(6, 7), (TPoint{276, 324}));

    // Off the board nothing changes and the rectangles are empty.
    const struct {
        int board, row, col;
    } off[] = {{.board = 0, .row = -1, .col = 0}, {.board = 0, .row = 7, .col = 0},
               {.board = 0, .row = 0, .col = -1}, {.board = 0, .row = 0, .col = 8},
               {.board = 2, .row = 0, .col = 0},  {.board = -1, .row = 0, .col = 0}};
    for (const auto& o : off) {
        SCOPED_TRACE(testing::Message() << o.board << " " << o.row << " " << o.col);
        EXPECT_TRUE(grid.PlaceBattleBoardUnit(o.board, o.row, o.col, 1, 0, 0, 0).IsEmpty());
        EXPECT_TRUE(grid.SetBattleBoardMarker(o.board, o.row, o.col, 0).IsEmpty());
        EXPECT_TRUE(grid.ClearBattleBoardCell(o.board, o.row, o.col, BoardPartBoth).IsEmpty());
        if (o.board == 0) {
            EXPECT_EQ(grid.GetBattleBoardCellPos(o.row, o.col), (TPoint{0, 0}));
        }
    }
    Fill();
    grid.DrawBattleBoard();
    for (int y = 0; y < 440; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(At(x, y), kGround) << x << "," << y;
}

// Clearing a whole board leaves the other board and reports the area of all cells.
TEST_F(McAfpTest, BoardBounds) {
    McAfp grid(target);
    grid.PlaceBattleBoardUnit(0, 2, 5, 0x01, 0, 0, 1);
    grid.PlaceBattleBoardUnit(1, 2, 5, 0x01, 5, 0, -1);
    EXPECT_EQ(grid.GetBattleBoardBounds(0, BoardPartSprite), (TRect{-11, 38, 674, 386}));
    EXPECT_EQ(grid.Cell(0, 2, 5).unit, -1);
    EXPECT_EQ(grid.Cell(0, 2, 5).marker, 1);
    EXPECT_EQ(grid.Cell(1, 2, 5).kind, 5);
}

// Hit boxes span x .. x + 39 and y + 25 .. y + 50 of a cell (y + 99 .. y + 124 in the
// deployment view); cell (3, 3) is at (320, 170).
TEST_F(McAfpTest, HitTests) {
    McAfp grid(target);
    grid.PlaceBattleBoardUnit(0, 3, 3, 0x83, 0, 0, -1);
    const struct {
        int x, y;
        int row, col;
    } points[] = {
        {.x = 320, .y = 195, .row = 3, .col = 3},   {.x = 359, .y = 220, .row = 3, .col = 3},
        {.x = 360, .y = 195, .row = -1, .col = -1}, {.x = 319, .y = 200, .row = -1, .col = -1},
        {.x = 320, .y = 194, .row = -1, .col = -1}, {.x = 320, .y = 221, .row = -1, .col = -1},
        {.x = 276, .y = 173, .row = 2, .col = 3},   {.x = 12, .y = 217, .row = 0, .col = 7},
        {.x = 0, .y = 0, .row = -1, .col = -1},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const BattleBoardCellRef cell = grid.CellAtBattleBoardPoint(p.x, p.y);
        EXPECT_EQ(cell.row, p.row);
        EXPECT_EQ(cell.column, p.col);
    }
    EXPECT_EQ(grid.UnitAtBattleBoardPoint(0, 330, 200), 0x83);
    EXPECT_EQ(grid.UnitAtBattleBoardPoint(1, 330, 200), 0xFF);
    EXPECT_EQ(grid.UnitAtBattleBoardPoint(0, 286, 180), 0xFF);  // cell (2, 3), empty
    EXPECT_EQ(grid.UnitAtBattleBoardPoint(0, 0, 0), 0xFF);
    grid.SetBattleBoardView(BoardViewDeployment);
    EXPECT_EQ(grid.UnitAtBattleBoardPoint(0, 330, 200), 0xFF);
    EXPECT_EQ(grid.UnitAtBattleBoardPoint(0, 330, 269), 0x83);
}

TEST_F(McAfpTest, MissingSpriteFailsTheConstruction) {
    std::remove("RES/420.BMP");
    EXPECT_ANY_THROW(McAfp grid(target));
}

}  // namespace
