#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/random.h"
#include "data/record_fixture.h"
#include "rules/command_list_functions.h"
#include "rules/command_list_marks.h"
#include "rules/diplomacy_commands.h"
#include "support/recording_view.h"

namespace {

// 使者派遣 with no platform: the player (house 0, head 10 in corps 0) sends corps 2 (general
// 13) from castle 0 to house 1 (head 20 in castle 5), who likes the player best and asks for an
// alliance. The lists are the recording view's: the test fills the list buffer as they would.
class EnvoyCommand : public RecordFixture {
  protected:
    void SetUp() override {
        saved = CommandListTable[36];
        Arrange();
    }
    void TearDown() override { CommandListTable[36] = saved; }

    // A fresh start, also inside a test.
    void Arrange() {
        ClearRecords();
        view.asked.clear();
        view.houseListEnvoy = kNoCorps;
        Province(0, 0, 0, 1000);
        Castle(0, 0, 12);
        Province(1, 5, 5, 3000);
        Castle(5, 1);
        Corps(0, 0, 0, {10});
        Corps(2, 0, 0, {13});
        Corps(64, 1, 5, {20});
        std::memcpy(Busyo[20].name, "北条  氏康  ", 12);
        Busyo[13].politics = 250;
        for (auto& r : Daim[1].relations) r = 10;
        Daim[0].relations[1] = Daim[1].relations[0] = 75;
        Daim[0].cp = 10;
        Display.CurrentProvince = 0;
        SeedRandom(3);
    }

    // Rows of the list buffer from index 0, none marked.
    static void ListRows(std::vector<int16_t> ids) {
        for (int i = 0; i < kListBufferSize; ++i) Game.ListBuffer[i] = ListEntry{-1, 0, 0, 0, 7, 0};
        for (size_t i = 0; i < ids.size(); ++i) Game.ListBuffer[i].id = ids[i];
    }
    // The envoy from the command's start to its outcome on house 1, with `gold` to spend.
    int SendEnvoy(uint32_t gold) {
        Daim[0].gold = gold;
        BeginEnvoy();
        ListRows({0, 2});  // the corps list of castle 0
        const CommandListFunctions& f = CommandListTable[36];
        EXPECT_EQ(f.pick(0), 1) << "the head's corps";
        EXPECT_EQ(f.pick(1), 0);
        f.follow();
        ListRows({10, 20});  // the house list: a row per house
        MarkListEntry(1);
        return f.houseAction();
    }

    CommandListFunctions saved;
    RecordingView view;
};

// The whole road, request by request: the house list opens for the marked corps; after the
// question the house is lit, then the alliance; the fee for it cannot be paid a second time
// (20 of 30 went to the envoy), which costs relation; the house list returns before the result
// list shows, the command list is redrawn, and the player's colouring comes back last.
TEST_F(EnvoyCommand, AnAllianceWhoseFeeCannotBePaid) {
    ASSERT_EQ(SendEnvoy(30), 0);
    const std::vector<std::string> expected = {
        "refresh palettes",
        "OpenCommandList",
        "message どの軍団を使者にしますか",
        "error 当主のいる軍団です",
        "OpenHouseList 36 2",
        "message どの大名家に使者を送りますか",
        "colour 1 1",
        "confirm   北条  家に使者を送ります(費用  20)",
        "message   北条  家との関係が、改善されました",
        "confirm   北条  家が、不戦同盟を求めてきました\n不戦同盟を結びますか？",
        "message 当家は、  北条  家と不戦同盟を結びました",
        "pause 20",
        "message 同盟締結費用が払えませんでした",
        "pause 20",
        "pause 20",
        "ReturnHouseList",
        "ShowEnvoyResult",
        "OpenCommandList",
        "colour 0 0",
        "draw province 0 2",
        "refresh palettes",
    };
    EXPECT_EQ(view.asked, expected);
    EXPECT_EQ(uint32_t(Daim[0].gold), 10u);
    EXPECT_EQ(Daim[0].cp, 9);
    EXPECT_EQ(Daim[0].treatyHouses[0], 1);
    EXPECT_EQ(Daim[1].treatyHouses[0], 0);
    EXPECT_TRUE(Gun[2].flags & kCorpsActed);
    const int unpaid = Daim[0].relations[1];

    // The same draws with the fee paid: the relation the unpaid fee cost is 15 to 30.
    Arrange();
    ASSERT_EQ(SendEnvoy(1000), 0);
    EXPECT_EQ(uint32_t(Daim[0].gold), 1000u - 40u);
    EXPECT_GE(Daim[0].relations[1] - unpaid, 15);
    EXPECT_LE(Daim[0].relations[1] - unpaid, 30);
}

// An outcome without an open house list does nothing.
TEST_F(EnvoyCommand, NoHouseListNoOutcome) {
    Daim[0].gold = 1000;
    ListRows({10, 20});
    MarkListEntry(1);
    EXPECT_EQ(ExecuteEnvoy(), 1);
    EXPECT_TRUE(view.asked.empty());
    EXPECT_EQ(uint32_t(Daim[0].gold), 1000u);
    EXPECT_EQ(Daim[1].diplomacyDone, 0);
}

}  // namespace
