/*
 * Runs CheckEndingConditions() on a working main screen with arranged records and checks which
 * endings appear, which titles change and whether the game stops. The check opens modal windows
 * and returns only when they are closed, so Answer() is hooked into the backend's passes to note
 * and close them while the test waits in the call. What it saw is left in shown, asked and lines,
 * which the tests compare afterwards. A test with several cases clears the noted endings or lines
 * and restores the flags, titles or records an earlier case may have changed.
 */
#include "rules/ending_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/game_screen_fixture.h"
#include "app/widgets/mc_select_yn.h"
#include "data/game_records.h"
#include "platform/ui/window_manager.h"
#include "rules/ending_records.h"
#include "screen/ending_win.h"
#include "screen/message_line.h"
#include "turn/main_command.h"

namespace {

using Records = EndingRecords;
constexpr uint8_t kPlayer = Records::kPlayer, kRival = Records::kRival;
constexpr uint8_t kCapital = Records::kCapital;

// A running game on the main screen: every ending that shows is noted and closed at once,
// every question answered with `answer`.
class EndingCheckTest : public GameScreenTest {
  protected:
    void SetUp() override {
        Records::ClearRecords();
        WritePicture("ENDING/FUSUMAL.BMP", PlainPicture(40, 60, 50));
        WritePicture("ENDING/FUSUMAR.BMP", PlainPicture(40, 60, 60));
        WritePicture("ENDING/KANPAKU.BMP", PlainPicture(200, 100, 90));
        WritePicture("ENDING/ENDSIRO.BMP", PlainPicture(200, 100, 100));
        WritePicture("ENDING/RAKUJYO.BMP", PlainPicture(300, 200, 110));
        GameScreenTest::SetUp();
        // The records are arranged after the base has built the screen, so nothing the base sets
        // up can replace them.
        Records::Arrange();
        backend->SetPassHook([this] { Answer(); });
        // The sequencer stands at the ending check.
        client->MainCommand.Resume();
        // The position must not be 0 at the start, because GameOver() takes 0 as the sign that the
        // table was restarted.
        client->MainCommand.SeekTo(StepCheckEnding);
        client->MainCommand.Next();
        client->MainCommand.Suspend();
    }
    void TearDown() override {
        // The hook holds a pointer to this test, so it is removed before the base runs its own
        // clean-up.
        backend->SetPassHook({});
        GameScreenTest::TearDown();
    }

    // Called on the passes of the loop, and once by hand in CourtMessages. It acts only on the
    // window that has the input and whose modal loop is running, and otherwise just notes the
    // message line.
    void Answer() {
        // The message line as the player reads it, label and text, each change once.
        const std::string line = MessageLabel + "|" + MessageText;
        if (lines.empty() || lines.back() != line) lines.push_back(line);
        TWindow* target = Wm().InputTarget();
        if (auto* ending = dynamic_cast<TEndingWin*>(target); ending && ending->IsModalRunning()) {
            shown.push_back(ending->type);
            ending->EndModal(2);
        } else if (auto* q = dynamic_cast<McSelectYN*>(target); q && q->IsModalRunning()) {
            ++asked;
            q->EndModal(answer);
        }
    }
    // All three must hold: an end switches off both flags and puts the sequencer back to its first
    // step.
    bool GameOver() const {
        return Game.turnEnabled == 0 && Game.gameRunning == 0 &&
               client->MainCommand.Position() == 0;
    }

    std::vector<int> shown;
    std::vector<std::string> lines;
    int asked = 0;
    // Given to the question after the player's appointment: 1 goes on with the game, 2 stops it.
    int answer = 1;
};

TEST_F(EndingCheckTest, NothingEndsAnOrdinarySeason) {
    CheckEndingConditions(client->MainCommand);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Game.turnEnabled, 1);
    EXPECT_NE(client->MainCommand.Position(), 0);
}

TEST_F(EndingCheckTest, OnlyWhileTurnsRun) {
    // Losing corps 0 is enough for the destruction in the next test, so here it is only
    // turnEnabled that keeps the ending away.
    Gun[0].members[0] = kNoGeneral;
    Daim[kPlayer].corpsList[0] = kNoCorps;
    Game.turnEnabled = 0;
    CheckEndingConditions(client->MainCommand);
    EXPECT_TRUE(shown.empty());
}

// Without corps the house is gone, castles or not; the frame is hidden and the table restarts.
TEST_F(EndingCheckTest, Destruction) {
    Daim[kPlayer].corpsList[0] = kNoCorps;
    ASSERT_TRUE(frame->IsShown());
    CheckEndingConditions(client->MainCommand);
    EXPECT_EQ(shown, std::vector<int>{EndingDestruction});
    // The family name keeps the blanks that fill its half of the name field.
    EXPECT_STREQ(Game.messageText, "織田  家は、滅亡しました");
    EXPECT_TRUE(GameOver());
    EXPECT_FALSE(frame->IsShown());
}

// The unification test still runs after the destruction in the same check.
TEST_F(EndingCheckTest, DestroyedWhileHoldingEverything) {
    Daim[kPlayer].corpsList[0] = kNoCorps;
    Records::AllCastles(kPlayer);
    CheckEndingConditions(client->MainCommand);
    // The order matters: the destruction is shown first, and the flags it switches off do not stop
    // the unification test that follows.
    EXPECT_EQ(shown, (std::vector<int>{EndingDestruction, EndingUnification}));
    EXPECT_TRUE(GameOver());
}

TEST_F(EndingCheckTest, Unification) {
    // Castle 300 is the only one that may differ. Whether a foreign owner still counts for the
    // player depends on the kind of treaty: 1, a vassal, does and 0, an ally, does not.
    const struct {
        const char* name;
        uint8_t otherOwner;
        uint8_t treatyKind;  // of the rival in the player's treaty list; 0xFF none
        bool unified;
    } cases[] = {
        {.name = "every castle the player's",
         .otherOwner = kPlayer,
         .treatyKind = 0xFF,
         .unified = true},
        {.name = "the rest held by a vassal",
         .otherOwner = kRival,
         .treatyKind = 1,
         .unified = true},
        {.name = "an ally's castle", .otherOwner = kRival, .treatyKind = 0, .unified = false},
        {.name = "an independent castle",
         .otherOwner = kNoHouse,
         .treatyKind = 0xFF,
         .unified = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // A case that ended the game left both flags at 0, and with turnEnabled at 0 the next
        // check would do nothing. The sequencer is not moved back, so after the first end the
        // flags alone tell the cases apart.
        Game.turnEnabled = Game.gameRunning = 1;
        Records::AllCastles(kPlayer);
        // Comes after AllCastles(), which would otherwise give this castle back to the player.
        Siro[300].owner = c.otherOwner;
        Daim[kPlayer].treatyHouses[0] = c.treatyKind == 0xFF ? kNoHouse : kRival;
        Daim[kPlayer].treatyKinds[0] = c.treatyKind == 0xFF ? 0 : c.treatyKind;
        CheckEndingConditions(client->MainCommand);
        EXPECT_EQ(shown, c.unified ? std::vector<int>{EndingUnification} : std::vector<int>{});
        EXPECT_EQ(GameOver(), c.unified);
    }
}

// The last check is in the winter of the year before the final year.
TEST_F(EndingCheckTest, TimeLimit) {
    // The game ends in season 3 from 1599 on. Season 0 of 1600 is later than that but does not end
    // it, so the season and the year are tested separately and not as one date.
    const struct {
        uint8_t season;
        uint16_t year;
        bool ends;
    } cases[] = {
        {.season = 3, .year = 1599, .ends = true},  {.season = 3, .year = 1600, .ends = true},
        {.season = 2, .year = 1599, .ends = false}, {.season = 3, .year = 1598, .ends = false},
        {.season = 0, .year = 1600, .ends = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << " season " << int(c.season));
        shown.clear();
        Game.turnEnabled = Game.gameRunning = 1;
        SysDat.season = c.season;
        SysDat.year = c.year;
        CheckEndingConditions(client->MainCommand);
        EXPECT_EQ(shown, c.ends ? std::vector<int>{EndingTimeLimit} : std::vector<int>{});
        EXPECT_EQ(GameOver(), c.ends);
    }
}

// 決定 goes on with the game and the question never comes back; 中止 ends it with the chronicle.
TEST_F(EndingCheckTest, PlayersKampaku) {
    Records::Eminent(kPlayer);
    answer = 1;
    CheckEndingConditions(client->MainCommand);
    EXPECT_EQ(shown, std::vector<int>{EndingKampaku});
    EXPECT_EQ(asked, 1);
    // Title 39 is Kampaku and 40 is Taiko; the cases further down use the same numbers.
    EXPECT_EQ(Daim[kPlayer].courtTitle, 39);
    EXPECT_EQ(SysDat.kampakuDone, 1);
    EXPECT_FALSE(GameOver());
    EXPECT_TRUE(frame->IsShown());

    shown.clear();
    // kampakuDone is still 1 from the first check, so neither the ending nor the question appears
    // again and asked stays at 1.
    CheckEndingConditions(client->MainCommand);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(asked, 1);
}

TEST_F(EndingCheckTest, PlayerStopsAfterKampaku) {
    Records::Eminent(kPlayer);
    // Stopping leads straight to the chronicle in the same check, and the appointment counts as
    // done all the same.
    answer = 2;
    CheckEndingConditions(client->MainCommand);
    EXPECT_EQ(shown, (std::vector<int>{EndingKampaku, EndingChronicle}));
    EXPECT_EQ(SysDat.kampakuDone, 1);
    EXPECT_TRUE(GameOver());
}

// Only a house with a title below Kampaku is appointed; a Kampaku this strong becomes Taiko.
TEST_F(EndingCheckTest, RivalKampaku) {
    // Titles 0 and 20 are below 39 and become 39. A house already at 39 is strong enough here for
    // the next step to 40, where it stays. 0xFF is above 39 as an unsigned number and is left as
    // it is.
    const struct {
        uint8_t title;
        uint8_t after;
    } cases[] = {{.title = 0, .after = 39},
                 {.title = 20, .after = 39},
                 {.title = 39, .after = 40},
                 {.title = 40, .after = 40},
                 {.title = 0xFF, .after = 0xFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.title));
        Records::Eminent(kRival);
        Daim[kRival].courtTitle = c.title;
        CheckEndingConditions(client->MainCommand);
        EXPECT_EQ(Daim[kRival].courtTitle, c.after);
        // A rival's appointment changes only the title: no ending is shown and the turns go on.
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(Game.turnEnabled, 1);
    }
}

// A Kampaku strong enough becomes Taiko, except in a season with a monto general in a garrison.
TEST_F(EndingCheckTest, TaikoPromotion) {
    // The bound itself is not enough: 16000 stays at 39 and 16001 gives 40. The last two cases
    // have the same 16001 and differ only in the status of general 0, which blocks the promotion
    // both as 2 and as 9.
    const struct {
        const char* name;
        uint16_t kokudaka;
        uint8_t status;
        uint8_t after;
    } cases[] = {
        {.name = "strong", .kokudaka = 16001, .status = 0, .after = 40},
        {.name = "at the bound", .kokudaka = 16000, .status = 0, .after = 39},
        {.name = "a monto in a garrison", .kokudaka = 16001, .status = 2, .after = 39},
        {.name = "a dormant monto", .kokudaka = 16001, .status = 9, .after = 39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Records::Holding(11, 300, kRival, c.kokudaka);
        Daim[kRival].prestige = 18;
        // Set again for each case, since a promotion leaves 40 behind.
        Daim[kRival].courtTitle = 39;
        Busyo[0].status = c.status;
        CheckEndingConditions(client->MainCommand);
        EXPECT_EQ(Daim[kRival].courtTitle, c.after);
    }
}

// The court's messages on the message line, without a command's label: the envoy before the
// player's appointments, a Kampaku cleared after its wait, a Taiko left standing.
TEST_F(EndingCheckTest, CourtMessages) {
    const struct {
        const char* what;
        std::function<void()> arrange;
        // Each entry is the label, a bar and the text, so a leading bar means an empty label and a
        // lone bar a cleared line.
        std::vector<std::string> lines;
    } cases[] = {
        {.what = "the player's Kampaku",
         .arrange = [] { Records::Eminent(kPlayer); },
         .lines = {"|朝廷から特別な使者が来ました", "|"}},
        {.what = "a rival's Kampaku",
         .arrange = [] { Records::Eminent(kRival); },
         .lines = {"|武田  信玄  は関白となりました", "|"}},
        {.what = "the player's Taiko",
         .arrange =
             [] {
                 Records::Holding(10, 200, kPlayer, 30000);
                 Daim[kPlayer].courtTitle = 39;
             },
         .lines = {"|朝廷から特別な使者が来ました", "|織田  信長  は太閤となりました"}},
        {.what = "a rival's Taiko",
         .arrange =
             [] {
                 Records::Holding(11, 300, kRival, 30000);
                 Daim[kRival].courtTitle = 39;
             },
         .lines = {"|武田  信玄  は太閤となりました"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both houses, the capital and the done flag go back to the same weak start, because an
        // earlier case leaves a title, a large holding or the flag behind.
        Daim[kPlayer].courtTitle = Daim[kRival].courtTitle = 0;
        Records::Holding(10, 200, kPlayer, 100);
        Records::Holding(11, 300, kRival, 100);
        Records::Province(kCapital, 100, 100, 100);
        Records::Castle(100, 0xFF, 10);
        SysDat.kampakuDone = 0;
        c.arrange();
        // Puts a command's label on the line first, so that a court message which kept it would
        // show up before the bar.
        std::snprintf(Game.messagePrefix, sizeof Game.messagePrefix, "［作戦：行動］");
        ShowMessage("");
        lines.clear();
        CheckEndingConditions(client->MainCommand);
        // Notes the line as the check leaves it, which no later pass would do. It also makes sure
        // there is an entry for the erase below.
        Answer();                    // the line left
        lines.erase(lines.begin());  // the line before
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
