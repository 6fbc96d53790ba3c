#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/random.h"
#include "data/record_fixture.h"
#include "rules/agitation_command.h"
#include "rules/command_list_functions.h"
#include "rules/command_list_marks.h"
#include "rules/court_envoy_command.h"
#include "rules/operation_commands.h"
#include "rules/poaching_command.h"
#include "support/recording_view.h"

namespace {

using Asked = std::vector<std::string>;

// The player (house 0, level 1, prestige 2) holds province 0 with castle 0 and its corps 2 led
// by general 13; house 3 holds province 1 (尾張) with castle 2. No platform runs: the command's
// lists exist only as requests to the recording view, and the test writes the rows the view's
// selections would.
class TwoStepCommands : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Game = GameState{};
        Display.CurrentProvince = 0;
        Display.ListTopIndex = 0;
        for (CommandListFunctions& f : CommandListTable) f = {};
        Province(0, 0, 0);
        Province(1, 2, 2);
        std::strcpy(Kuni[1].name, "尾張");
        Kuni[1].sentiment = 60;
        Castle(0, 0);
        Castle(2, 3);
        LinkBoth(0, 2, 3);
        Corps(2, 0, 0, {13});
        Daim[0].head = 10;
        Daim[0].level = 1;
        Daim[0].prestige = 2;
        Daim[0].cp = 20;
        Daim[0].gold = 1000;
        SeedRandom(11);
    }
    // The buffer's rows, one record id each.
    static void Rows(std::initializer_list<int> ids) {
        for (ListEntry& e : Game.ListBuffer) e = {-1, 0, 0, 0, 0, 0};
        int i = 0;
        for (int id : ids) Game.ListBuffer[i++].id = int16_t(id);
    }

    RecordingView view;
};

// Each command's corps list: opened, the palettes refreshed (at the end for the plots), its rows
// chosen with the counters set, then created and shown with the prompt. While a list is open a
// start asks nothing.
TEST_F(TwoStepCommands, StartsAskForTheirListInTheOrderThePlayerSees) {
    const char* const prompt = "message どの軍団に実行させますか";
    // clang-format off
    const struct {
        int command;
        void (*begin)();
        const char* title;
        const char* caption;
        int tally, cost;
        bool plot;
    } kCases[] = {
        {.command = 40, .begin = BeginPoaching, .title = "［政略：武将引抜］",
         .caption = "軍団一覧(武将引抜)", .tally = 0, .cost = 3, .plot = false},
        {.command = 41, .begin = BeginAgitation, .title = "［政略：隣国工作］",
         .caption = "軍団一覧(隣国工作)", .tally = 40, .cost = 2, .plot = false},
        {.command = 42, .begin = BeginCourtEnvoy, .title = "［政略：朝廷使者］",
         .caption = "軍団一覧(朝廷使者)", .tally = 40, .cost = 1, .plot = false},
        {.command = 52, .begin = BeginSabotage, .title = "［作戦：城の破壊］",
         .caption = "軍団一覧(城の破壊)", .tally = 40, .cost = 3, .plot = true},
        {.command = 53, .begin = BeginProvisionBurning, .title = "［作戦：兵糧減少］",
         .caption = "軍団一覧(兵糧減少)", .tally = 40, .cost = 3, .plot = true},
        {.command = 54, .begin = BeginEnemyConfusion, .title = "［作戦：敵の混乱］",
         .caption = "軍団一覧(敵の混乱)", .tally = 40, .cost = 3, .plot = true},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.command);
        view.asked.clear();
        view.commandListOpen = false;
        Game = GameState{};
        c.begin();
        const std::string open = "open corps list " + std::to_string(c.command) + " " + c.caption;
        const Asked expected =
            c.plot ? Asked{open,   "BuildCorpsSelection", "create list", "ShowCorpsList",
                           prompt, "refresh palettes"}
                   : Asked{open,          "refresh palettes", "BuildCorpsSelection",
                           "create list", "ShowCorpsList",    prompt};
        EXPECT_EQ(view.asked, expected);
        EXPECT_EQ(Game.commandNumber, c.command);
        EXPECT_STREQ(Game.messagePrefix, c.title);
        EXPECT_EQ(Game.cmdTally, c.tally);
        EXPECT_EQ(Game.cmdCost, c.cost);
        EXPECT_NE(CommandListTable[c.command].pick, nullptr);

        view.asked.clear();
        Game.commandNumber = 0;
        c.begin();
        EXPECT_TRUE(view.asked.empty()) << "a list is open";
        EXPECT_EQ(Game.commandNumber, 0);
    }
}

// The corps marked in the first list is the one the second list carries: it acts when the
// province is confirmed, though the first list's rows and mark are gone by then. Without a
// second list there is no acting corps and nothing is asked.
TEST_F(TwoStepCommands, AgitationActsForTheCorpsItsFirstListCarried) {
    BeginAgitation();
    Rows({2});
    ASSERT_EQ(PickAgitationCorps(0), 0);
    view.asked.clear();
    OpenAgitationProvinceList();
    EXPECT_EQ(view.asked, (Asked{"BuildProvinceSelection", "ShowProvinceList",
                                 "message どの国に工作しますか", "acting corps 2"}));

    Rows({1});
    ASSERT_EQ(PickAgitationProvince(0), 0);
    view.actingCorps = -1;
    view.asked.clear();
    EXPECT_EQ(ConfirmAgitation(), 1);
    EXPECT_TRUE(view.asked.empty());

    view.actingCorps = 2;
    view.declined = 1;
    EXPECT_EQ(ConfirmAgitation(), 1);
    EXPECT_EQ(view.asked, (Asked{"confirm   尾張国に工作します", "FillProvinceRows"}));
    EXPECT_FALSE(IsListEntryMarked(0)) << "declined: unmarked";
    EXPECT_EQ(Daim[0].cp, 20);

    view.declined = 0;
    ASSERT_EQ(PickAgitationProvince(0), 0);
    EXPECT_EQ(ConfirmAgitation(), 0);
    EXPECT_TRUE(Gun[2].flags & kCorpsActed);
    EXPECT_EQ(Daim[0].cp, 18);
    EXPECT_EQ(uint32_t(Daim[0].gold), 960u);
}

}  // namespace
