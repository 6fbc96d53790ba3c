#include <cstring>
#include <string>

#include "battle/battle_field_board.h"
#include "battle/battle_field_combat.h"
#include "battle/battle_field_orders.h"
#include "battle/battle_field_rounds.h"
#include "data/random.h"
#include "data/record_fixture.h"
#include "recording_battle_view.h"

// The player's side 0 against side 1 on a board laid out by hand, with the mouse and the order
// panel answered by a recording view: no platform and no window.
class PlayerFieldTurnTest : public RecordFixture {
  protected:
    RecordingBattleView view;

    void SetUp() override {
        RecordFixture::SetUp();
        Battle = {};
        for (auto& side : Battle.units)
            for (BattleUnit& u : side) {
                u.general = -1;
                u.position = kNoPosition;
            }
        std::memset(Battle.board, kNoUnitCode, sizeof Battle.board);
        for (auto& side : Battle.positions)
            for (auto& p : side) std::memset(p, 0xFF, 4);
        Battle.watchMode = WatchAttacking;
        Battle.attackerSide = 0;
        Battle.defenderSide = 1;
        Battle.outcome = OutcomeFieldBattle;
        SeedRandom(5);
    }
    // A unit at the side's lane p (board row p + 1).
    static BattleUnit& Put(int side, int p, int slot, int column) {
        BattleUnit& u = Battle.units[side][slot];
        u.general = int16_t(side * 10 + slot + 1);
        u.soldiers = 50;
        u.morale = 50;
        u.maxMorale = 100;
        u.moraleGain = 20;
        PlaceUnit(side, p, slot, p + 1, column);
        return u;
    }
    // A click on the side's unit panel of lane p: side 1's along the top, side 0's along the
    // bottom.
    static RecordingBattleView::Click Panel(int side, int p) {
        return {{128 * p + 10, side == 0 ? 400 : 20}, {}};
    }
    // A click on a board cell, as the recording view maps points to cells.
    static RecordingBattleView::Click Cell(int row, int column) {
        return {{10 * column + 5, 10 * row + 5}, {}};
    }
};

TEST_F(PlayerFieldTurnTest, ClickedUnitTakesItsOrderAndTheIdleOnesRecover) {
    BattleUnit& moved = Put(0, 2, 0, 6);
    BattleUnit& idle = Put(0, 0, 1, 6);
    Put(1, 2, 0, 1);
    view.clicks = {Panel(0, 2)};
    view.orders = {OrderAdvance};
    RunPlayerBattleTurn(&view, 0);
    EXPECT_EQ(PositionColumn(0, 2), 5);
    EXPECT_EQ(Battle.board[3][5], UnitCode(0, 2));
    EXPECT_EQ(Battle.board[3][6], kNoUnitCode);
    EXPECT_EQ(moved.acted, 1);
    EXPECT_EQ(moved.morale, 50);  // its general's military of 0 steadies it by nothing
    EXPECT_GT(idle.morale, 50);
    EXPECT_EQ(view.sounds, std::vector<int>{6});
    EXPECT_EQ(Battle.playerTurn, 0);
    EXPECT_EQ(view.leftCapture, 0);
    EXPECT_EQ(Battle.outcome, OutcomeFieldBattle);
}

TEST_F(PlayerFieldTurnTest, ClicksBesideThePlayersUnitsOpenNoOrderPanel) {
    const struct {
        const char* where;
        RecordingBattleView::Click click;
    } cases[] = {
        {.where = "an enemy's panel", .click = Panel(1, 2)},
        {.where = "an empty lane's panel", .click = Panel(0, 4)},
        {.where = "the field between the panels", .click = {{266, 200}, {}}},
    };
    for (const auto& c : cases) {
        SetUp();
        Put(0, 2, 0, 6);
        Put(1, 2, 0, 1);
        view.clicks = {c.click};
        view.orders = {OrderAdvance};
        RunPlayerBattleTurn(&view, 0);
        EXPECT_EQ(view.orders.size(), 1u) << c.where;
        EXPECT_EQ(PositionColumn(0, 2), 6) << c.where;
        EXPECT_EQ(Battle.units[0][0].acted, 0) << c.where;
    }
}

// Two enemies diagonally and straight ahead: the player picks one of the marked cells; a click
// elsewhere is passed over and the right button cancels.
TEST_F(PlayerFieldTurnTest, AttackTargetIsPickedAmongTheMarkedCells) {
    const RecordingBattleView::Click cancel{{}, {5, 5}};
    const struct {
        const char* what;
        std::deque<RecordingBattleView::Click> clicks;
        int target;
    } cases[] = {
        {.what = "the diagonal enemy", .clicks = {Cell(2, 4)}, .target = 1},
        {.what = "the own cell, then the enemy ahead",
         .clicks = {Cell(3, 5), Cell(3, 4)},
         .target = 2},
        {.what = "an empty cell, then cancelled",
         .clicks = {Cell(4, 4), cancel, Cell(3, 4)},
         .target = -1},
        {.what = "the program ends first", .clicks = {Cell(5, 0)}, .target = -1},
    };
    for (const auto& c : cases) {
        SetUp();
        Put(0, 2, 0, 5);
        Put(1, 1, 0, 4);
        Put(1, 2, 1, 4);
        view.clicks = c.clicks;
        view.log.clear();
        EXPECT_EQ(ChooseAttackTarget(&view, 2, OrderAttack), c.target) << c.what;
        EXPECT_EQ(view.log, (std::vector<std::string>{"marker 1 2,4", "marker 1 3,4",
                                                      "marker 0 3,5", "clear markers"}))
            << c.what;
        EXPECT_EQ(view.leftCapture | view.rightCapture, 0) << c.what;
    }
}
