#include "battle/battle_sides.h"

#include <string>
#include <vector>

#include "battle_records.h"
#include "support/recording_view.h"

// What the main screen is asked to show of a battle, before the muster and after the outcome,
// on a recording game view and battle window.
class BattleSidesTest : public RecordedBattleTest {
  protected:
    RecordingView screen;

    void SetUp() override {
        RecordedBattleTest::SetUp();
        OpenWindow();
        Battle.province = 0;
        Display.CurrentProvince = 2;
        Display.MapRecolourHold = 0;
    }
};

TEST_F(BattleSidesTest, AnnouncementNamesTheAttackerAndTheCastle) {
    SetUpBattleSides(&view);
    AnnounceBattle(&view);
    EXPECT_EQ(screen.asked,
              std::vector<std::string>{"message   Name10軍が、 Kyoto城に攻め込みました"});
    EXPECT_EQ(view.pauses, 1);
}

// The player's house attacking or defending sees its castle map and palettes on the battle's
// province with a pause; then the screen goes back to the province it showed.
TEST_F(BattleSidesTest, WatchedBattleShowsItsProvinceBeforeAndAfter) {
    const struct {
        uint8_t player;
        const char* opening;
    } cases[] = {
        {.player = 1, .opening = "message  Kyoto城に攻め込みました"},
        {.player = 2, .opening = "message  Kyoto城に攻め込まれました"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.player));
        SysDat.playerHouse = c.player;
        SetUpBattleSides(&view);
        screen.asked.clear();
        view.pauses = 0;
        ShowBattleOpening(&view);
        EXPECT_EQ(screen.asked,
                  (std::vector<std::string>{"refresh palettes", "castle map 0", c.opening}));
        EXPECT_EQ(Display.CurrentProvince, 2);
        EXPECT_EQ(Display.MapRecolourHold, 1);
        screen.asked.clear();
        RefreshAfterBattle(&view);
        EXPECT_EQ(screen.asked, (std::vector<std::string>{"refresh all views", "draw province 0 2",
                                                          "refresh palettes", "castle map 0"}));
        EXPECT_EQ(Display.CurrentProvince, 2);
        EXPECT_EQ(Display.MapRecolourHold, 1);
        EXPECT_EQ(view.pauses, 2);
        Display.MapRecolourHold = 0;
    }
}

TEST_F(BattleSidesTest, BattleBetweenComputerHousesShowsNothing) {
    SetUpBattleSides(&view);
    ASSERT_EQ(Battle.watchMode, WatchNone);
    ShowBattleOpening(&view);
    RefreshAfterBattle(&view);
    EXPECT_EQ(screen.asked, std::vector<std::string>{});
    EXPECT_EQ(view.pauses, 0);
    EXPECT_EQ(Display.MapRecolourHold, 0);
}
