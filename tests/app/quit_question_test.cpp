#include "app/quit_question.h"

#include <gtest/gtest.h>

#include "app/game_screen_fixture.h"
#include "app/widgets/mbutton.h"
#include "app/widgets/mc_select_yn.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/game_records.h"
#include "screen/command_palette.h"

namespace {

// The player's military turn: its palette open, the sequencer running, no command.
class QuitQuestionTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        Settings.CmdPaletteOpen = 1;
        Settings.CurrentCommand = -1;
        WindowSlots[SlotGunbiCmd] = new McGunbiCmdPalette(client, true, "軍備ｺﾏﾝﾄﾞ");
        WindowSlots[SlotGunbiCmd]->Create();
        Game.playerActing = 1;
        client->MainCommand.Resume();
        client->MainCommand.SeekTo(StepMilitary);
        Settle();
    }
    void TearDown() override {
        delete WindowSlots[SlotGunbiCmd];
        GameScreenTest::TearDown();
    }
    static McSelectYN* Question() {
        TWindowManager& wm = Platform::Get().Windows();
        for (WindowId id : wm.ModalStack())
            if (auto* q = dynamic_cast<McSelectYN*>(wm.Find(id))) return q;
        return nullptr;
    }
    // Asks the client whether it may close, answering a question with 決定 or 中止.
    bool CanClose(bool decide, std::string* asked) {
        bool result = true;
        DuringModal(
            [&](int) {
                McSelectYN* q = Question();
                if (!q) return;
                *asked = q->lines[0];
                q->PostMessage(WM_COMMAND,
                               uint64_t((decide ? q->yesButton : q->noButton)->GetId()));
            },
            [&] { result = client->CanClose(); });
        return result;
    }
};

// Closing is refused without a question while it would cut into something: input off, a command
// running, no command phase. Without the confirmation flag the client just closes.
TEST_F(QuitQuestionTest, RefusalsAskNothing) {
    const struct {
        const char* what;
        uint8_t confirm, input;
        int32_t command;
        uint8_t paletteOpen;
        bool closes;
    } cases[] = {
        {.what = "no question wanted",
         .confirm = 0,
         .input = 1,
         .command = 12,
         .paletteOpen = 1,
         .closes = true},
        {.what = "input off",
         .confirm = 1,
         .input = 0,
         .command = -1,
         .paletteOpen = 1,
         .closes = false},
        {.what = "a command running",
         .confirm = 1,
         .input = 1,
         .command = 12,
         .paletteOpen = 1,
         .closes = false},
        {.what = "no command phase",
         .confirm = 1,
         .input = 1,
         .command = -1,
         .paletteOpen = 0,
         .closes = false},
    };
    for (const auto& c : cases) {
        Settings.ConfirmQuit = c.confirm;
        Settings.InputEnabled = c.input;
        Settings.CurrentCommand = c.command;
        Settings.CmdPaletteOpen = c.paletteOpen;
        std::string asked;
        EXPECT_EQ(CanClose(true, &asked), c.closes) << c.what;
        EXPECT_EQ(asked, "") << c.what;
        EXPECT_NE(WindowSlots[SlotGunbiCmd], nullptr) << c.what;
    }
}

// 中止 leaves the turn as it was; 決定 closes the palettes and starts the main table again.
TEST_F(QuitQuestionTest, AbortKeepsTheTurnAndDecideEndsIt) {
    const int32_t at = client->MainCommand.Position();
    ASSERT_NE(at, 0);
    std::string asked;
    EXPECT_FALSE(CanClose(false, &asked));
    EXPECT_EQ(asked, "ゲームを終了してもよろしいですか？");
    EXPECT_NE(WindowSlots[SlotGunbiCmd], nullptr);
    EXPECT_TRUE(client->MainCommand.IsState(2)) << "running again";
    EXPECT_EQ(client->MainCommand.Position(), at);
    EXPECT_EQ(Game.playerActing, 1);
    EXPECT_EQ(Settings.CurrentCommand, -1);

    asked.clear();
    EXPECT_TRUE(CanClose(true, &asked));
    EXPECT_EQ(asked, "ゲームを終了してもよろしいですか？");
    EXPECT_EQ(WindowSlots[SlotGunbiCmd], nullptr);
    EXPECT_EQ(Game.playerActing, 0);
    EXPECT_EQ(client->MainCommand.Position(), 0) << "the table starts again";
}

}  // namespace
