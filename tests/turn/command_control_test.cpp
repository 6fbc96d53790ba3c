#include "turn/command_control.h"

#include <cstring>

#include "app/game_screen_fixture.h"
#include "data/command_labels.h"
#include "data/game_records.h"

namespace {

class CommandControlTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        SysDat.phase = 0;  // no automatic slot to save into
    }
};

// A running command, a question or a pending save keep the next command from starting.
TEST_F(CommandControlTest, RefusedSelections) {
    const struct {
        int32_t running;
        uint8_t switchAllowed, saveInProgress, pressed;
    } kCases[] = {
        {12, 0, 0, 13},  // a yes/no question runs
        {-1, 1, 1, 5},   // the save dialog is pending
        {12, 1, 0, 12},  // the running command's own button
    };
    for (const auto& c : kCases) {
        Settings.CurrentCommand = c.running;
        Settings.RequestedCommand = 77;
        Settings.CommandSwitchAllowed = c.switchAllowed;
        Settings.SaveInProgress = c.saveInProgress;
        Game.playerActing = 1;
        SelectCommand(c.pressed);
        EXPECT_EQ(Settings.CurrentCommand, c.running) << int(c.pressed);
        EXPECT_EQ(Settings.RequestedCommand, 77);
        EXPECT_EQ(Game.playerActing, 1);
    }
}

// A command complete in one call has no windows to close: switching away beeps and it runs on.
TEST_F(CommandControlTest, CommandWithoutCloseRuleCannotBeLeft) {
    Settings.CurrentCommand = 20;
    const int beeps = BeepCount();
    SelectCommand(8);
    EXPECT_EQ(BeepCount(), beeps + 1);
    EXPECT_EQ(Settings.CurrentCommand, 20);
    EXPECT_EQ(Settings.RequestedCommand, 8) << "a refused switch keeps the request";
}

TEST_F(CommandControlTest, EndOfPhaseLeavesTheCommand) {
    Settings.CurrentCommand = 12;
    Game.playerActing = 1;
    SelectCommand(CommandEndPhase);
    EXPECT_EQ(Game.playerActing, 0);
    EXPECT_EQ(Game.commandNumber, CommandEndPhase);
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_EQ(Settings.RequestedCommand, -1);
    EXPECT_EQ(Settings.CommandSwitchAllowed, 1);
}

TEST_F(CommandControlTest, VassalLabelFollowsTheOverlord) {
    SysDat.playerHouse = 4;
    Daim[4].overlord = 4;
    EvaluatePhaseCommands();
    EXPECT_STREQ(CommandLabelTable[CommandVassalProvinces], " 従属国  0");
    Daim[4].overlord = 9;
    EvaluatePhaseCommands();
    EXPECT_STREQ(CommandLabelTable[CommandVassalProvinces], " 主家国  0");
    Daim[4].overlord = 4;
    EvaluatePhaseCommands();
}

}  // namespace
