/*
 * Runs the flood control, market and mine commands for a house with 1000 gold and 20 CP, and
 * checks cost, gain and refusals. Most tests open the corps list with SelectCommand, let Settle
 * finish that, and click a row, which asks a question and then carries out or drops the work. The
 * refusal and cost tests call the pick functions directly, where 0 means accepted and 1 refused.
 * Rounds of a loop share one set of records, so they put back the values they depend on and close
 * a list that is still open.
 */
#include "rules/domestic_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/house_rules.h"
#include "data/random.h"
#include "rules/command_list_marks.h"
#include "rules/house_corps.h"
#include "rules/player_command_fixture.h"
#include "rules/political_step_messages.h"
#include "turn/command_control.h"

namespace {

class DomesticCommandTest : public PlayerCommandTest {
  protected:
    void SetUp() override {
        PlayerCommandTest::SetUp();
        std::strcpy(Kuni[0].name, "美濃");
        // Twice the starting kokudaka of 1000, so flood control has room to raise it; the mine and
        // the town of castle 0 also start well below their maxima.
        Kuni[0].kokudakaMax = 2000;
        Kuni[0].sentiment = 50;
        Kuni[0].mine = 10;
        Kuni[0].mineMax = 100;
        Siro[0].town = 20;
        Siro[0].townMax = 100;
        Siro[1].townMax = 100;
        SeedRandom(3);
    }
};

// Flood control through its list: the pick asks, 決定 pays 50 gold and 2 CP, raises the
// kokudaka, marks the province and closes the list, which ends the command.
TEST_F(DomesticCommandTest, FloodControlRunsThroughItsList) {
    SelectCommand(28);
    Settle();
    ListClient* list = CommandListClient();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Palette()->GetCaption(), "軍団一覧(治水開墾)");
    EXPECT_EQ(MessageText, "どの軍団に実行させますか");
    EXPECT_EQ(std::string(Game.messagePrefix), "［政略：治水開墾］");

    LeftPick(*list, 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "  織部  信長  軍団に、実行させます");
    EXPECT_EQ(Settings.ListPaletteOpen, 0) << "carried out, the list closes";
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_TRUE(Gun[0].flags & kCorpsActed);
    EXPECT_EQ(Gold(), 950u);
    EXPECT_EQ(Daim[0].cp, 18);
    EXPECT_EQ(Kuni[0].floodWorkDone, 1);
    EXPECT_GT(Kuni[0].kokudaka, 1000);
    EXPECT_GT(Kuni[0].sentiment, 50);
    EXPECT_EQ(Display.MapRecolourHold, 1);
}

// 中止 on the question: nothing paid, the row unmarked, the counters cleared, the list stays.
TEST_F(DomesticCommandTest, DeclinedWorkChangesNothing) {
    AnswerQuestions(2);
    // Nothing is put back between the three commands, since a declined work must leave gold, flags
    // and kokudaka as they were. Only the list, still open after 中止, has to be closed by hand.
    for (int command : {28, 29, 30}) {
        SelectCommand(uint8_t(command));
        Settle();
        ListClient* list = CommandListClient();
        ASSERT_NE(list, nullptr) << command;
        LeftPick(*list, 0);
        EXPECT_EQ(questions.size(), 1u) << command;
        EXPECT_EQ(Settings.ListPaletteOpen, 1) << command;
        EXPECT_FALSE(IsListEntryMarked(0));
        EXPECT_EQ(Game.cmdTally, 0);
        EXPECT_EQ(Game.cmdCost, 0);
        EXPECT_EQ(Gold(), 1000u);
        EXPECT_EQ(Gun[0].flags, 0);
        EXPECT_EQ(Kuni[0].kokudaka, 1000);
        delete Palette();
        Settle();
        questions.clear();
    }
}

// A province at its maximum gains no kokudaka yet still pays and gains sentiment.
TEST_F(DomesticCommandTest, FloodControlAtTheMaximumStillPaysAndPleases) {
    Kuni[0].kokudaka = Kuni[0].kokudakaMax;
    SelectCommand(28);
    Settle();
    LeftPick(*CommandListClient(), 0);
    EXPECT_EQ(Kuni[0].kokudaka, 2000);
    EXPECT_GE(Kuni[0].sentiment, 51);
    EXPECT_EQ(Gold(), 950u);
    EXPECT_EQ(Daim[0].cp, 18);
    // Kokudaka counts in thousands of koku: 2000 / 10 gives 200万 and the remainder 0 gives 0千.
    EXPECT_TRUE(Shown("  美濃国の石高は、200万0千石になりました"));
}

// The refusals of the corps picks, in their order; a refused row stays unmarked.
TEST_F(DomesticCommandTest, CorpsPickRefusals) {
    const struct {
        int command;
        const char* what;
        std::function<void()> setup;
        const char* text;  // empty: refused without a message
    } kCases[] = {
        {.command = 28,
         .what = "acted",
         .setup = [] { Gun[0].flags |= kCorpsActed; },
         .text = "行動済みです"},
        {.command = 30,
         .what = "acted",
         .setup = [] { Gun[0].flags |= kCorpsActed; },
         .text = "行動済みです"},
        {.command = 29,
         .what = "acted",
         .setup = [] { Gun[0].flags |= kCorpsActed; },
         .text = "行動済みです"},
        {.command = 29,
         .what = "gold",
         .setup = [] { Daim[0].gold = 0; },
         .text = "残金が、足りません"},
        {.command = 29,
         .what = "done",
         .setup = [] { Siro[0].actionCount = 1; },
         .text = "岐阜城の楽市楽座は、実行済みです"},
        {.command = 29,
         .what = "no town",
         .setup = [] { Siro[0].town = Siro[0].townMax = 0; },
         .text = "岐阜城には、城下町がありません"},
        {.command = 29,
         .what = "full",
         .setup = [] { Siro[0].town = 100; },
         .text = "岐阜城の町規模は、すでに最大です"},
    };
    // Puts back the fields that the setups change, so that one case's obstacle, such as gold at 0,
    // cannot cause the refusal of the next.
    for (const auto& c : kCases) {
        Gun[0].flags = 0;
        Daim[0].gold = 1000;
        Siro[0].actionCount = 0;
        Siro[0].town = 20;
        Siro[0].townMax = 100;
        // The state is set before the list opens, so the list and the pick both see it. The
        // message line is cleared after that, because opening the list writes its own prompt
        // there.
        c.setup();
        SelectCommand(uint8_t(c.command));
        Settle();
        MessageText.clear();
        const int i = IndexOf(0);
        ASSERT_GE(i, 0);
        int (*pick)(int) = c.command == 28   ? PickFloodControlCorps
                           : c.command == 29 ? PickFreeMarketCorps
                                             : PickMineDevelopmentCorps;
        EXPECT_EQ(pick(i), 1) << c.command << " " << c.what;
        EXPECT_TRUE(Refused(c.text)) << c.command << " " << c.what << ": " << MessageText;
        EXPECT_FALSE(IsListEntryMarked(i));
        EXPECT_EQ(Game.cmdCost, 0);
        delete Palette();
        Settle();
    }
}

// The market cost is (town - 5 x P) / 3 above 5 x P, else 1; the pick adds it and 1 CP.
TEST_F(DomesticCommandTest, MarketReformCostsByTownAndPolitics) {
    for (uint16_t g : {10, 11}) Busyo[g].politics = 200;  // P 20
    const struct {
        int town, cost;
    } kCases[] = {{.town = 80, .cost = 1},
                  {.town = 100, .cost = 1},
                  {.town = 103, .cost = 1},
                  {.town = 130, .cost = 10}};
    // With P 20 the threshold is 5 x 20 = 100. Towns of 80 and 100 do not exceed it and cost 1;
    // 103 gives 3 / 3 = 1 and 130 gives 30 / 3 = 10.
    for (const auto& c : kCases) {
        Siro[0].town = uint8_t(c.town);
        // The maximum stays above each town size, since a full town is refused.
        Siro[0].townMax = 200;
        SelectCommand(29);
        Settle();
        EXPECT_EQ(PickFreeMarketCorps(IndexOf(0)), 0) << c.town;
        EXPECT_EQ(Game.cmdTally, c.cost) << c.town;
        EXPECT_EQ(Game.cmdCost, 1);
        delete Palette();
        Settle();
    }
}

TEST_F(DomesticCommandTest, MarketReformRaisesTheTownOnce) {
    SelectCommand(29);
    Settle();
    LeftPick(*CommandListClient(), 0);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "  織部  信長  軍団に  岐阜城で、|実行させます");
    EXPECT_GT(Siro[0].town, 20);
    // An actionCount of 1 is what refuses a second reform of this castle, as the "done" case above
    // shows.
    EXPECT_EQ(Siro[0].actionCount, 1);
    EXPECT_GT(Kuni[0].sentiment, 50);
    EXPECT_EQ(Daim[0].cp, 19);
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

// With P above 0 the dice decide: gain = room x P x (RU(20) + 10) / 1000, room 50 up to half
// the maximum, else (mineMax - mine) x 100 / mineMax.
TEST_F(DomesticCommandTest, MineDevelopmentGainFromPolitics) {
    const struct {
        int mine, mineMax, room;
    } kCases[] = {{.mine = 10, .mineMax = 100, .room = 50},
                  {.mine = 50, .mineMax = 100, .room = 50},
                  {.mine = 51, .mineMax = 100, .room = 49},
                  {.mine = 80, .mineMax = 200, .room = 50},
                  {.mine = 150, .mineMax = 200, .room = 25}};
    for (const auto& c : kCases)
        for (uint32_t s = 1; s <= 5; ++s) {
            // Unsigned multiplication wraps modulo 2^32, so consecutive s give seeds far apart: s
            // = 2 gives 1013904226.
            const uint32_t seed = s * 2654435761u;
            // Twenty-five missions share one fixture, so the acted flag, the CP and the province's
            // work mark are put back each time. Gold is not: at 20 a mission, the 1000 lasts with
            // 500 left over.
            Gun[0].flags = 0;
            Daim[0].cp = 20;
            Kuni[0].mineWorkDone = 0;
            Kuni[0].mine = uint8_t(c.mine);
            Kuni[0].mineMax = uint8_t(c.mineMax);
            const int P = GetCorpsPolitics(0);  // each mission raises it
            ASSERT_GT(P, 0);
            SeedRandom(seed);
            // For example, room 25, P 20 and a throw of 10 give 25 x 20 x 20 / 1000 = 10. The
            // division rounds down, and max lifts a result of 0 to 1.
            const int gain = std::max(1, c.room * P * (RandomUpTo(20) + 10) / 1000);
            SelectCommand(30);
            Settle();
            // Seeded again with the same value, and only now, so that the throw predicted above is
            // the one the pick draws, whatever was drawn while the list opened.
            SeedRandom(seed);
            LeftPick(*CommandListClient(), 0);
            EXPECT_EQ(Kuni[0].mine, std::min(c.mine + gain, c.mineMax))
                << c.mine << "/" << c.mineMax << " seed " << seed;
        }
}

// The mine rises by at least 1 below its maximum, not at it, and never divides by a maximum
// of 0; every member gains 1 政 each time.
TEST_F(DomesticCommandTest, MineDevelopment) {
    // The politics grow by 1 a round, yet even a P of 1 would give at most 50 x 1 x 30 / 1000 = 1,
    // so the gain stays at the minimum.
    for (uint16_t g : {10, 11}) Busyo[g].politics = 0;  // P 0: only the minimum gain
    const struct {
        int mine, mineMax, after;
    } kCases[] = {{.mine = 10, .mineMax = 100, .after = 11},
                  {.mine = 99, .mineMax = 100, .after = 100},
                  {.mine = 100, .mineMax = 100, .after = 100},
                  {.mine = 0, .mineMax = 0, .after = 0},
                  {.mine = 5, .mineMax = 0, .after = 5}};
    for (const auto& c : kCases) {
        Gun[0].flags = 0;
        Kuni[0].mine = uint8_t(c.mine);
        Kuni[0].mineMax = uint8_t(c.mineMax);
        const int politics = Busyo[11].politics;
        SelectCommand(30);
        Settle();
        LeftPick(*CommandListClient(), 0);
        EXPECT_EQ(Kuni[0].mine, c.after) << c.mine << "/" << c.mineMax;
        EXPECT_EQ(Kuni[0].mineWorkDone, 1);
        EXPECT_EQ(Busyo[11].politics, politics + 1);
        EXPECT_EQ(Kuni[0].sentiment, 50) << "mines please nobody";
    }
    // Five rounds at 20 gold and 1 CP each: a mission that finds no room in the mine is paid for
    // like the others.
    EXPECT_EQ(Gold(), 1000u - 5 * 20);
    EXPECT_EQ(Daim[0].cp, 20 - 5);
}

}  // namespace
