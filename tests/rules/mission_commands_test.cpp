/*
 * Drives the poaching command (40) and the agitation command (41) through their two chained lists:
 * a corps is picked first, then a general or province, then a yes/no question decides. SecondList
 * has to come before PickSecond, because the corps pick opens the list in which the target is
 * picked. Results are read back from the shared global records, Settings and MessageText. The
 * refusal tests call the pick functions directly instead; those return 1 and leave a text when
 * they refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/random.h"
#include "rules/agitation_command.h"
#include "rules/command_list_marks.h"
#include "rules/house_corps.h"
#include "rules/player_command_fixture.h"
#include "rules/poaching_command.h"
#include "screen/command_list_second_step.h"
#include "turn/command_control.h"

namespace {

// Beside the player's province 0, house 3 holds province 1 with castle 2 (linked to castle 0):
// corps 100 led by its head 20, corps 101 of four retainers led by 24.
class MissionCommandTest : public PlayerCommandTest {
  protected:
    static constexpr uint8_t kRival = 3;

    void SetUp() override {
        PlayerCommandTest::SetUp();
        std::strcpy(Kuni[0].name, "美濃");
        std::strcpy(Kuni[1].name, "尾張");
        std::strcpy(Siro[2].name, "清洲");
        Records::Province(1, 2, 2, 500);
        Records::Castle(2, kRival, 5);
        Records::LinkBoth(0, 2, 3);
        Records::Corps(100, kRival, 2, {20});
        Records::Corps(101, kRival, 2, {24, 25, 26, 27});
        Busyo[10].status = Busyo[20].status = 1;
        // The two trailing spaces are part of the stored name. They come back in the question and
        // in the outcome line, so the expected texts in the tests carry them too.
        NameGeneral(24, "佐久間信盛  ");
        for (uint16_t g : {24, 25, 26, 27}) Busyo[g].loyalty = 100;
        Kuni[1].sentiment = 60;
        Kuni[1].ruler = kRival;
        Kuni[1].viewedShare = 100;
        Daim[0].relations[kRival] = Daim[kRival].relations[0] = 50;
        Daim[kRival].cp = 10;
        // Pins the random sequence, so a test that does not seed again sees the same draws on each
        // run.
        SeedRandom(11);
    }
    // Starts the command and picks the corps row, which opens the second list.
    ListClient* SecondList(int command, uint16_t corps) {
        SelectCommand(uint8_t(command));
        Settle();
        ListClient* first = CommandListClient();
        // EXPECT is used because gtest's ASSERT macros need a function returning void. The null
        // return hands the failure on, and the caller's own ASSERT_NE then stops the test.
        EXPECT_NE(first, nullptr);
        if (!first) return nullptr;
        LeftPick(*first, IndexOf(corps));
        EXPECT_EQ(Settings.SecondListOpen, 1);
        return CommandListClient();
    }
    // Picks the second list's row holding the id, answering the question as set.
    void PickSecond(ListClient& list, int id) {
        const int i = IndexOf(id);
        // An id that is not in the list gives a negative index and fails here. A failed ASSERT
        // leaves only this helper, so the calling test runs on and its later expectations may fail
        // as well.
        ASSERT_GE(i, 0) << id;
        ASSERT_LT(i, 10);
        LeftPick(list, i);
    }
};

// A commander won over brings his whole corps into the acting corps' castle; both lists
// close and the command ends.
TEST_F(MissionCommandTest, PoachingACommanderTakesHisCorps) {
    Daim[0].kokudaka = 1000;
    Daim[kRival].kokudaka = 10;  // the power term wins every draw
    ListClient* generals = SecondList(40, 2);
    ASSERT_NE(generals, nullptr);
    EXPECT_EQ(Palette()->GetCaption(), "武将一覧(武将引抜)");
    EXPECT_EQ(MessageText, "どの武将を引抜きますか");
    EXPECT_EQ(dynamic_cast<Com40bListClient*>(generals)->GetActingCorps(), 2);
    const int intellect = Busyo[13].intellect;

    PickSecond(*generals, 24);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "  佐久間信盛  を引抜きます");
    EXPECT_TRUE(Shown("  佐久間信盛  の引き抜きに 成功 しました"));
    // The corps number is read again after the move, because the men now stand under one of the
    // player's own corps numbers and no longer under 101.
    const uint16_t won = Busyo[24].corps;
    ASSERT_LT(won, kHouseCorpsFirst) << "a corps of the player";
    EXPECT_EQ(Gun[won].castle, 0);
    EXPECT_EQ(CountCorpsMembers(won), 4);
    EXPECT_EQ(Siro[0].garrison[2], won);
    EXPECT_EQ(Siro[2].garrison[1], kNoCorps);
    // Poaching costs 3 CP, taken from the 20 the player starts with.
    EXPECT_EQ(Daim[0].cp, 17);
    EXPECT_EQ(Gold(), 1000u) << "poaching costs no gold";
    EXPECT_TRUE(Gun[2].flags & kCorpsActed);
    EXPECT_LE(Busyo[13].intellect, intellect + 4) << "one chance per general won";
    EXPECT_EQ(Settings.SecondListOpen, 0);
    EXPECT_EQ(Settings.ListPaletteOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

// The outcome shows, with its sound and pause, while the general still stands in his corps.
TEST_F(MissionCommandTest, PoachingOutcomeShowsBeforeTheCorpsMoves) {
    Daim[0].kokudaka = 1000;
    Daim[kRival].kokudaka = 10;
    // Starts as kNoCorps, so the comparison with 101 also fails if the outcome line never
    // appeared.
    uint16_t corpsDuringOutcome = kNoCorps;
    // The hook runs while the pick is still busy with its question and its outcome pause, which is
    // the one moment at which the general's corps can be sampled. It also has to answer the
    // question with 1, since a modal question lasts until something ends it.
    backend->SetPassHook([&] {
        if (MessageText == "  佐久間信盛  の引き抜きに 成功 しました")
            corpsDuringOutcome = Busyo[24].corps;
        if (auto* q = dynamic_cast<McSelectYN*>(Platform::Get().Windows().InputTarget()))
            q->EndModal(1);
    });
    ListClient* generals = SecondList(40, 2);
    ASSERT_NE(generals, nullptr);
    PickSecond(*generals, 24);
    EXPECT_EQ(corpsDuringOutcome, 101);
    EXPECT_LT(Busyo[24].corps, kHouseCorpsFirst);
}

// A failed attempt still costs 3 CP, and the general keeps the loyalty he lost. The acting
// corps' 知 gets one 50 % chance per general of the target's corps (four here).
TEST_F(MissionCommandTest, FailedPoachingCostsAndLowersLoyalty) {
    int most = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SeedRandom(seed);
        // Each round puts back what the last attempt changed: the acted flag, which would make the
        // corps pick refuse corps 2, then the CP paid, the 知 gained and the loyalty lost.
        Gun[2].flags = 0;
        Daim[0].cp = 20;
        Busyo[13].intellect = 100;
        Busyo[25].loyalty = 200;
        ListClient* generals = SecondList(40, 2);
        ASSERT_NE(generals, nullptr);
        PickSecond(*generals, 25);
        EXPECT_EQ(Busyo[25].corps, 101);
        EXPECT_LT(Busyo[25].loyalty, 200);
        EXPECT_EQ(Daim[0].cp, 17);
        EXPECT_EQ(Settings.CurrentCommand, -1);
        const int gain = Busyo[13].intellect - 100;
        EXPECT_LE(gain, 4);
        most = std::max(most, gain);
    }
    // One chance adds at most 1, so a gain of 2 or more proves several chances. The best of eight
    // rounds is taken because a single round may gain less by bad luck.
    EXPECT_GE(most, 2) << "more than one chance";
}

TEST_F(MissionCommandTest, PoachingRefusals) {
    Records::Corps(3, 0, 1, {14});
    Records::Corps(4, 0, 1, {15});
    // Two ways to the same refusal: general 21 has status 2 and serves house 3, while general 22
    // has status 9 and belongs to no house.
    Busyo[21].status = 2;
    Busyo[22].status = 9;
    Records::Corps(102, kRival, 2, {21});
    Records::Castle(3, kNoHouse);
    Records::LinkBoth(1, 3, 2);
    Records::Corps(320, kNoHouse, 3, {22});
    Records::Corps(321, kNoHouse, 3, {23});
    // A corps with a lender counts as reinforcements, so general 23 is refused for that reason
    // although his own status is left alone.
    Gun[321].lentBy = 5;
    Gun[2].flags = kCorpsActed;
    SelectCommand(40);
    Settle();
    const struct {
        uint16_t corps;
        const char* text;
    } kCorps[] = {{.corps = 2, .text = "行動済みです"},
                  {.corps = 0, .text = "当主のいる軍団です"},
                  {.corps = 4, .text = "城に３軍団います"}};
    Siro[1].garrison[2] = 4;  // castle 1: corps 1, 3 and 4
    for (const auto& c : kCorps) {
        EXPECT_EQ(PickPoachingCorps(IndexOf(c.corps)), 1) << c.corps;
        EXPECT_TRUE(Refused(c.text)) << c.corps << ": " << MessageText;
        EXPECT_FALSE(IsListEntryMarked(IndexOf(c.corps)));
    }
    // Without this the corps pick inside SecondList would be refused as already acted, just as in
    // the loop above, and no list of generals would open.
    Gun[2].flags = 0;
    ListClient* generals = SecondList(40, 2);
    ASSERT_NE(generals, nullptr);
    const struct {
        uint16_t general;
        const char* text;
    } kGenerals[] = {{.general = 20, .text = "当主・世継は引抜けません"},
                     {.general = 21, .text = "特殊な独立勢力は引抜けません"},
                     {.general = 22, .text = "特殊な独立勢力は引抜けません"},
                     {.general = 23, .text = "援軍は引抜けません"}};
    for (const auto& c : kGenerals) {
        EXPECT_EQ(PickPoachingGeneral(IndexOf(c.general)), 1) << c.general;
        EXPECT_TRUE(Refused(c.text)) << c.general << ": " << MessageText;
    }
    EXPECT_TRUE(questions.empty());
}

// 中止 keeps the second list open; 閉じる brings back the corps list with its counters; another
// command closes both lists.
TEST_F(MissionCommandTest, SecondListDeclinedClosedAndLeft) {
    // Answer 2 is 中止, so the pick gets as far as the question and then must cost nothing.
    AnswerQuestions(2);
    ListClient* generals = SecondList(40, 2);
    ASSERT_NE(generals, nullptr);
    PickSecond(*generals, 25);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(Settings.SecondListOpen, 1);
    EXPECT_EQ(FirstMarkedListEntry(), -1) << "the declined row is unmarked";
    EXPECT_EQ(Daim[0].cp, 20);

    generals->CmEnd();
    Settle();
    EXPECT_EQ(Settings.SecondListOpen, 0);
    EXPECT_EQ(Settings.ListPaletteOpen, 1);
    EXPECT_EQ(Settings.CurrentCommand, 40);
    EXPECT_EQ(Palette()->GetCaption(), "軍団一覧(武将引抜)");
    EXPECT_EQ(Game.cmdCost, 3);

    generals = SecondList(40, 2);  // 40 runs already: the corps pick alone
    ASSERT_NE(generals, nullptr);
    SelectCommand(28);
    Settle();
    EXPECT_EQ(Settings.SecondListOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, 28);
    EXPECT_EQ(Palette()->GetCaption(), "軍団一覧(治水開墾)") << "only the new command's list";
    // Command 28 is still running with its list open, unlike the commands that end by themselves,
    // so the test has to close the list before it finishes.
    delete Palette();
    Settle();
}

// Agitation from the province list: 2 CP and (level + 1)^2 x 10 gold, and a success never
// takes the sentiment below 30.
TEST_F(MissionCommandTest, AgitationRunsThroughItsLists) {
    // Level 2 makes the price (2 + 1)^2 x 10 = 90 gold, which is the tally checked below and
    // brings the player's gold from 1000 to 910.
    Daim[0].level = 2;
    Busyo[13].intellect = 0;  // I 0: every draw succeeds
    // The lowest sentiment that the command still accepts, as 30 and below are refused. A loss of
    // even 1 therefore reaches the floor of 30.
    Kuni[1].sentiment = 31;
    ListClient* provinces = SecondList(41, 2);
    ASSERT_NE(provinces, nullptr);
    EXPECT_EQ(Palette()->GetCaption(), "国一覧(隣国工作)");
    EXPECT_EQ(Game.cmdTally, 90);
    EXPECT_EQ(Game.cmdCost, 2);
    EXPECT_EQ(MessageText, "どの国に工作しますか");
    PickSecond(*provinces, 1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "  尾張国に工作します");
    EXPECT_TRUE(Shown("  尾張国への工作は成功しました"));
    EXPECT_TRUE(Shown("  尾張国の住民感情は、 30になりました"));
    EXPECT_EQ(Kuni[1].sentiment, 30);
    // The drop works out at 310, far more than the 50 set in SetUp, so the relation stops at its
    // lower bound of 1 on both sides.
    EXPECT_EQ(Daim[0].relations[kRival], 1) << "lowered by 100 x 31 / 10";
    EXPECT_EQ(Daim[kRival].relations[0], 1);
    EXPECT_EQ(Gold(), 910u);
    EXPECT_EQ(Daim[0].cp, 18);
    EXPECT_TRUE(Gun[2].flags & kCorpsActed);
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

// Success when RandomUpTo(30) is at least the intellect value: the same draws decide.
TEST_F(MissionCommandTest, AgitationSucceedsOnDrawsFromTheIntellectValueUp) {
    Kuni[1].ruler = kNoHouse;
    for (int intellect : {0, 100, 200}) {  // I 0, 10, 20
        Busyo[13].intellect = uint8_t(intellect);
        const int value = GetCorpsIntellect(2);
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            // The generator is seeded twice with the same value: once to foresee the draw, and
            // once more so that ExecuteAgitation meets that same draw. With an intellect value of
            // 10, a draw of 9 fails and a draw of 10 succeeds.
            SeedRandom(seed);
            const bool expected = RandomUpTo(30) >= value;
            SeedRandom(seed);
            // A success lowers the sentiment, so it is set back before each try.
            Kuni[1].sentiment = 90;
            EXPECT_EQ(ExecuteAgitation(2, 1), expected) << value << " seed " << seed;
        }
    }
}

TEST_F(MissionCommandTest, AgitationRefusals) {
    Records::Province(2, 4, 4);
    Records::Castle(4, 0);
    Records::LinkBoth(1, 4, 2);
    Records::Province(3, 5, 5);
    Records::Castle(5, kRival);
    Records::LinkBoth(1, 5, 2);
    Records::LinkBoth(0, 1, 1);  // the current province links to itself
    Kuni[3].sentiment = 30;
    // Well above the limit of 30, so province 2 can only be refused for belonging to the player.
    Kuni[2].sentiment = 80;
    Gun[1].flags = kCorpsActed;
    SelectCommand(41);
    Settle();
    EXPECT_EQ(PickAgitationCorps(IndexOf(1)), 1);
    EXPECT_TRUE(Refused("行動済みです"));
    EXPECT_EQ(PickAgitationCorps(IndexOf(0)), 1);
    EXPECT_TRUE(Refused("当主のいる軍団です"));
    Gun[1].flags = 0;
    ListClient* provinces = SecondList(41, 1);
    ASSERT_NE(provinces, nullptr);
    const struct {
        int province;
        const char* text;
    } kCases[] = {{.province = 0, .text = "この国には工作できません"},
                  {.province = 2, .text = "この国には工作できません"},
                  {.province = 3, .text = "住民感情３０以下の国には工作できません"}};
    for (const auto& c : kCases) {
        const int i = IndexOf(c.province);
        ASSERT_GE(i, 0) << c.province;
        EXPECT_EQ(Game.ListBuffer[i].type, 1) << "greyed";
        EXPECT_EQ(PickAgitationProvince(i), 1);
        EXPECT_TRUE(Refused(c.text)) << c.province << ": " << MessageText;
    }
    // An accepted province returns 0. The question is not put by this call, which is why the list
    // of questions is still empty afterwards.
    EXPECT_EQ(PickAgitationProvince(IndexOf(1)), 0);
    EXPECT_TRUE(questions.empty());
    delete Palette();
    Settle();
}

}  // namespace
