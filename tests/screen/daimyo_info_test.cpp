/*
 * Checks how a report on a house is bought, what it shows, and what the purchase costs. The
 * fixture opens the house list with PressIntel(8), and Buy then runs BuyDaimyoInfo while a
 * callback answers the question and ends the report, as both are modal. The tests compare gold,
 * CP, map colours and the message line before, during and after the report. ReportLines skips the
 * windows and compares the text that DaimyoInfoLines builds from the house records.
 */
#include "screen/daimyo_info.h"

#include <cstring>

#include "app/widgets/mc_select_yn.h"
#include "data/house_rules.h"
#include "platform/ui/window_manager.h"
#include "screen/daim_list.h"
#include "screen/daimyo_info_window.h"
#include "screen/intel_fixture.h"

namespace {

class DaimyoInfoTest : public IntelTest {
  protected:
    void SetUp() override {
        IntelTest::SetUp();
        Daim[kPlayer].level = 1;  // a fee of 10
        Daim[kPlayer].cp = 3;
        // Gold equals the fee exactly, so a purchase that succeeds has to leave 0.
        Daim[kPlayer].gold = 10;
        for (uint16_t g : {901, 902, 903, 905}) std::memcpy(Busyo[g].name, "FAMILYgiven ", 12);
        PressIntel(8);
    }
    // Finds the first top-level window of type W. The IsWindow test passes over an object whose
    // window does not exist at that moment.
    template <class W>
    static W* Top() {
        for (TWindow* w : Platform::Get().Windows().TopLevels())
            if (auto* found = dynamic_cast<W*>(w); found && w->IsWindow()) return found;
        return nullptr;
    }
    // Buys the house's report answering the question with `answer` (1 決定, 2 中止); `report`
    // sees the open report, which is then ended with 終了.
    int Buy(uint8_t house, int answer, const std::function<void(DaimInfoClient&)>& report) {
        // Stays at -1 if the purchase does not return a result, which neither success (0) nor a
        // report count could hide.
        int result = -1;
        questions.clear();
        reports = 0;
        // The callback runs repeatedly while BuyDaimyoInfo blocks. One pass answers the question,
        // and a later one finds the report that the answer opened.
        DuringModal(
            [&](int) {
                if (auto* q = Top<McSelectYN>()) {
                    questions.push_back(q->lines[0] + "|" + q->lines[1] + "|" + q->lines[2]);
                    q->EndModal(answer);
                } else if (auto* info = Top<DaimInfoPalette>()) {
                    // The palette can be found before its client has a window; returning here
                    // leaves the work to a later pass.
                    if (!info->Client()->IsWindow()) return;
                    ++reports;
                    report(*info->Client());
                    info->Client()->PressButton(103);
                }
            },
            [&] { result = BuyDaimyoInfo(house); });
        return result;
    }
    std::vector<std::string> questions;
    int reports = 0;
};

// Another house's report costs 1 CP and the fee; the map shows that house's castles while the
// report is open, the player's afterwards, and the list stays for further picks.
TEST_F(DaimyoInfoTest, BuyingAnotherHousesReport) {
    ASSERT_NE(DaimyoListClient(), nullptr);
    EXPECT_EQ(WindowSlots[SlotDaimList]->GetCaption(), "大名一覧(諜報)");
    EXPECT_EQ(Settings.CurrentCommand, 8);
    EXPECT_EQ(MessageText, "情報を見たい大名を選択して下さい");

    std::string caption;
    // Readings are taken inside the callback because the report's window is gone once Buy returns.
    // While it is open, castle 1 counts as own for house 2, and afterwards it is marked as
    // another's again.
    const int result = Buy(2, 1, [&](DaimInfoClient& info) {
        EXPECT_EQ(Siro[1].allegiance, kAllegianceOwn) << "marks relative to house 2";
        EXPECT_EQ(Kuni[a].displayState, 3);
        EXPECT_EQ(Kuni[d].displayState, 4);
        EXPECT_EQ(MessageText, "  FAMILY家の支配状況   [自国領]");
        info.PressButton(101);
        EXPECT_EQ(MessageText, "  FAMILY家の支配状況   [同盟国]");
        caption = info.InfoLine(3);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0],
              "  FAMILY家の情報を見るには、|ＣＰ(1)、費用( 10)|が必要です。よろしいですか？");
    EXPECT_EQ(caption, "  FAMILY家の支配状況");
    EXPECT_EQ(uint32_t(Daim[kPlayer].gold), 0u) << "exactly the fee";
    // One CP is charged beside the fee: 3 - 1 = 2.
    EXPECT_EQ(Daim[kPlayer].cp, 2);
    EXPECT_EQ(Siro[1].allegiance, kAllegianceOther);
    EXPECT_EQ(Kuni[d].displayState, 6) << "the player's colours";
    EXPECT_EQ(MessageText, "情報を見たい大名を選択して下さい");
    EXPECT_EQ(OpenWindowAt(SlotDaimInfo), nullptr);
    ASSERT_NE(DaimyoListClient(), nullptr);
    EXPECT_GT(WindowSlots[SlotDaimList]->GetWindowRect().Width(), 0) << "its size back";

    delete WindowSlots[SlotDaimList];
    EXPECT_EQ(Settings.CurrentCommand, -1) << "closing the list ends the command";
}

TEST_F(DaimyoInfoTest, RefusalsChargeNothing) {
    const auto none = [](DaimInfoClient&) { ADD_FAILURE() << "no report"; };
    // One short of the fee of 10. Gold is then raised to 50 so that the next refusal can come only
    // from the lack of CP.
    Daim[kPlayer].gold = 9;
    EXPECT_NE(Buy(2, 1, none), 0);
    EXPECT_EQ(MessageText, "費用が足りません（必要費用  10）");
    EXPECT_EQ(MessageColour, TColor(255, 0, 0));
    Daim[kPlayer].gold = 50;
    Daim[kPlayer].cp = 0;
    EXPECT_NE(Buy(2, 1, none), 0);
    EXPECT_EQ(MessageText, "ＣＰが足りません（必要ＣＰ  1）");
    Daim[kPlayer].cp = 3;
    EXPECT_NE(Buy(2, 2, none), 0) << "declined";
    Daim[4].head = kNoGeneral;
    EXPECT_NE(Buy(4, 1, none), 0) << "a destroyed house";
    // Buy empties the questions when it starts, so this count speaks for the last call alone: a
    // destroyed house is refused before anything is asked.
    EXPECT_EQ(questions.size(), 0u);
    EXPECT_EQ(uint32_t(Daim[kPlayer].gold), 50u);
    EXPECT_EQ(Daim[kPlayer].cp, 3);
}

TEST_F(DaimyoInfoTest, OwnHouseIsFreeAndShowsTheExactCp) {
    Daim[kPlayer].aiCpPools[0] = 50;
    std::string line2;
    EXPECT_EQ(Buy(kPlayer, 1, [&](DaimInfoClient& info) { line2 = info.InfoLine(2); }), 0);
    ASSERT_EQ(questions.size(), 1u);
    // Buy joins the three lines of the question with bars; the player's own house has one line, as
    // there is no cost to name.
    EXPECT_EQ(questions[0], "よろしいですか？||");
    // The first 18 characters hold prestige and CP. The 50 in the pool is left out, so the player
    // reads the 3 CP really held.
    EXPECT_EQ(line2.substr(0, 18), "         0       3");
    EXPECT_EQ(Daim[kPlayer].cp, 3);
    EXPECT_EQ(uint32_t(Daim[kPlayer].gold), 10u);
}

// A vassal house's third button stands for its overlord.
TEST_F(DaimyoInfoTest, VassalHouseShowsItsOverlord) {
    Daim[kPlayer].gold = 100;
    std::string vassalCaption;
    // Button 102 changes its caption with the house: a vassal gets 主家国, whereas house 3 gets 従属国.
    Buy(5, 1, [&](DaimInfoClient& info) {
        vassalCaption = info.ChildWithId(102)->GetCaption();
        info.PressButton(102);
        EXPECT_EQ(MessageText, "  FAMILY家の支配状況   [主家国]");
        EXPECT_EQ(Kuni[d].displayState, 2) << "the player's castle 3 of the same camp";
    });
    EXPECT_EQ(vassalCaption, "主家国");
    Buy(3, 1, [&](DaimInfoClient& info) { vassalCaption = info.ChildWithId(102)->GetCaption(); });
    EXPECT_EQ(vassalCaption, "従属国");
}

TEST_F(DaimyoInfoTest, ReportLines) {
    DaimData& h = Daim[2];
    h.cp = 10;
    h.aiCpPools[0] = h.aiCpPools[1] = 5;
    h.prestige = 3;
    h.gold = 1234;
    h.mobilisation = 40;
    // The half share of 999 is 499 and the report prints it in tens, hence the 49 expected below.
    Kuni[a].kokudaka = 999;  // house 2 holds half: 499
    Kuni[a].ruler = 2;
    Siro[1].town = 7;
    Records::Corps(64, 2, 1, {20, 21});
    // Soldiers and guns are printed ten times their stored value: 30 gives 300 on the second line
    // and 4 gives 40 at the end of the third.
    Busyo[20].soldiers = 30;
    Busyo[21].guns = 4;
    std::memcpy(Busyo[902].name, "FAMILYgiven ", 12);
    h.treatyHouses[0] = 3;
    h.treatyKinds[0] = 0;
    // Searches for the first title of rank 16 or higher, so the test does not depend on how titles
    // are numbered. It relies on such a title existing. A prestige of 3 then brings the :前 mark,
    // and 99 removes it.
    uint8_t former = 0;
    while (GetTitleRank(former) < 16) ++former;
    h.courtTitle = former;

    const auto lines = DaimyoInfoLines(2);
    char expected[3][160];
    std::snprintf(expected[0], 160,
                  "%8s家     :%14s       %4ld         %2d        %3d           %3d%%", "  FAMILY",
                  "  FAMILYgiven ", 49L, 1, 1, 40);
    // The second number is the CP shown for another house: 16, which is neither its 10 CP nor the
    // 20 it makes with both pools.
    std::snprintf(expected[2], 160,
                  "        %2d      %2d      %6ld      %5ld          %1d        %3d        %7lu", 3,
                  16, 1234L, 7L, 0, 2, 40UL);
    EXPECT_EQ(lines[0], expected[0]);
    EXPECT_EQ(lines[2], expected[2]);
    EXPECT_NE(lines[1].find(":前"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("          1          1            300"), std::string::npos)
        << lines[1];

    h.cp = 0;
    h.aiCpPools[0] = h.aiCpPools[1] = 0;
    h.prestige = 99;
    // Ten characters from column 8 cover just the prestige and CP fields.
    EXPECT_EQ(DaimyoInfoLines(2)[2].substr(8, 10), "99       0");
    EXPECT_NE(DaimyoInfoLines(2)[1].find(":  "), std::string::npos) << "prestige above the rank";
}

}  // namespace
