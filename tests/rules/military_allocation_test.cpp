/*
 * Drives the commands that hand out recruits and guns and those that raise castle levels and
 * provisions. A test either calls the pick, unpick and execute functions on a list made by
 * BuildFor, or opens the command and clicks in its list window. Picks gather in Game.ListBuffer,
 * Game.cmdTally and Game.cmdCost, and execution carries them into the general, corps, castle,
 * province and house records. A pick or unpick answers 0 when accepted and 1 when refused.
 */
#include "rules/gun_supply_table.h"
#include "rules/military_command_fixture.h"
#include "screen/command_list_adapters.h"

namespace {

// A null refusal means the pick is accepted, an empty one that it is refused without a message, as
// when the list shows its other columns.
struct RecruitCase {
    const char* what;
    int soldiers, cap, tally, altColumns;
    uint32_t gold;
    const char* refusal;  // null: accepted
};

TEST_F(MilitaryCommandTest, RecruitPickRefusals) {
    // clang-format off
    const RecruitCase cases[] = {
        {.what = "accepted below both limits", .soldiers = 490, .cap = 500, .tally = 5,
         .altColumns = 0, .gold = 100, .refusal = nullptr},
        {.what = "no recruits left", .soldiers = 50, .cap = 500, .tally = 0, .altColumns = 0,
         .gold = 100, .refusal = "募集兵が、いません"},
        {.what = "no gold for the next twentieth", .soldiers = 50, .cap = 500, .tally = 5,
         .altColumns = 0, .gold = 0, .refusal = "残金が、足りません"},
        {.what = "at the most a general leads", .soldiers = 500, .cap = 600, .tally = 5,
         .altColumns = 0, .gold = 100, .refusal = "兵数が、最大です"},
        {.what = "at the year's cap", .soldiers = 100, .cap = 100, .tally = 5, .altColumns = 0,
         .gold = 100, .refusal = "現在の年度では、これ以上配分することはできません"},
        {.what = "other columns shown", .soldiers = 50, .cap = 500, .tally = 5, .altColumns = 1,
         .gold = 100, .refusal = ""},
    };
    // clang-format on
    for (const RecruitCase& c : cases) {
        BuildFor(12);
        Game.cmdTally = int16_t(c.tally);
        // One below a full twentieth: the next pick brings the cost to 20 and needs one gold, so
        // with no gold it is refused.
        Game.cmdCost = 19;
        Display.ListAltColumns = uint8_t(c.altColumns);
        Busyo[11].soldiers = uint16_t(c.soldiers);
        SysDat.soldierCap = uint16_t(c.cap);
        Daim[0].gold = c.gold;
        MessageText.clear();
        const int i = IndexOf(11);
        const int answer = PickRecruitGeneral(i);
        EXPECT_EQ(answer, c.refusal ? 1 : 0) << c.what;
        EXPECT_EQ(MessageText, c.refusal ? c.refusal : "") << c.what;
        EXPECT_EQ(Game.ListBuffer[i].amount, c.refusal ? 0 : 1) << c.what;
        EXPECT_EQ(Game.cmdTally, c.refusal ? c.tally : c.tally - 1) << c.what;
    }
}

TEST_F(MilitaryCommandTest, RecruitGoldIsTheCostInTwentiethsAndMoraleBlends) {
    SysDat.soldierCap = 1000;
    Kuni[0].recruitMorale = 90;
    Gun[1].morale = 60;
    const struct {
        int picks;
        uint32_t gold;
    } cases[] = {{.picks = 1, .gold = 1}, {.picks = 20, .gold = 1}, {.picks = 21, .gold = 2}};
    for (const auto& c : cases) {
        Daim[0].gold = 100;
        Busyo[12].soldiers = 50;
        BuildFor(12);
        Game.cmdTally = 100;
        Game.cmdCost = 19;  // 20 - (level + 1)
        for (int n = 0; n < c.picks; ++n) ASSERT_EQ(PickRecruitGeneral(IndexOf(12)), 0);
        // Pick, take back, fail to take back again, pick: the case still ends with one allotment,
        // so the totals below hold.
        if (c.picks == 1) {
            EXPECT_EQ(UnpickRecruitGeneral(IndexOf(12)), 0);
            EXPECT_EQ(Game.ListBuffer[IndexOf(12)].type & 0x80, 0) << "unmarked at no allotment";
            EXPECT_EQ(UnpickRecruitGeneral(IndexOf(12)), 1) << "nothing to take back";
            ASSERT_EQ(PickRecruitGeneral(IndexOf(12)), 0);
        }
        ExecuteRecruit();
        // A pick adds 1 to a cost that starts at 19, and the gold is that cost divided by 20,
        // rounded down: 1 pick gives 20 / 20 = 1, 20 picks 39 / 20 = 1, 21 picks 40 / 20 = 2.
        EXPECT_EQ(uint32_t(Daim[0].gold), 100 - c.gold) << c.picks;
        EXPECT_EQ(int(Busyo[12].soldiers), 50 + c.picks);
        // The rest of the tally ends up as the province's pool, so recruits spent in an earlier
        // case do not matter here.
        EXPECT_EQ(int(Kuni[0].recruitPool), 100 - c.picks);
        // ExecuteRecruit has blended the recruits' morale into the corps, so the start value is
        // put back for the next case and for the calculation after the loop.
        Gun[1].morale = 60;
    }
    // 10 picks: (50 x 60 + 10 x 90) / 60.
    Busyo[12].soldiers = 50;
    BuildFor(12);
    Game.cmdTally = 100;
    for (int n = 0; n < 10; ++n) PickRecruitGeneral(IndexOf(12));
    ExecuteRecruit();
    EXPECT_EQ(int(Gun[1].morale), 65);
}

// The province's recruits, its sentiment, kokudaka and the CP come back when the list closes
// without 決定; 決定 keeps them and both end the command.
TEST_F(MilitaryCommandTest, RecruitListCancelRestoresAndDecideCommits) {
    SysDat.soldierCap = 1000;
    Kuni[0].sentiment = 80;
    Kuni[0].recruitPool = 300;
    // Cancel goes first: only if it gives back the kokudaka and the CP does the second opening
    // arrive at 970 and 19 again.
    for (bool decide : {false, true}) {
        Settings.CurrentCommand = 12;
        BeginRecruit();
        Settle();
        ListClient* list = CommandListClient();
        // A missing list fails here too, since dynamic_cast of null gives null; the lines below
        // can then use the pointer.
        ASSERT_NE(dynamic_cast<Com12ListClient*>(list), nullptr);
        EXPECT_EQ(Kuni[0].recruitedFlag, 1);
        EXPECT_LT(Kuni[0].sentiment, 80);
        EXPECT_EQ(int(Kuni[0].kokudaka), 970);
        EXPECT_EQ(Daim[0].cp, 19);
        // Soldiers are stored in units of ten men: a pool of 300 reads 3000, and 50 plus two picks
        // shows as 520.
        EXPECT_EQ(MessageText, "募集兵は、3000人います。武将に兵を与えて下さい。");
        LeftPick(*list, 1);  // general 11
        LeftPick(*list, 1);
        EXPECT_NE(list->Row(1).text.find(" 520 "), std::string::npos) << "the allotment shows";
        Click((decide ? list->DecideButton() : list->CancelButton()).ClientToScreen({10, 10}));
        Settle();
        EXPECT_EQ(Settings.ListPaletteOpen, 0);
        EXPECT_EQ(Settings.CurrentCommand, -1);
        if (decide) {
            EXPECT_EQ(int(Busyo[11].soldiers), 52);
            EXPECT_EQ(int(Kuni[0].recruitPool), 298);
            EXPECT_EQ(Kuni[0].recruitedFlag, 1);
        } else {
            EXPECT_EQ(int(Busyo[11].soldiers), 50);
            EXPECT_EQ(Kuni[0].sentiment, 80);
            EXPECT_EQ(int(Kuni[0].kokudaka), 1000);
            EXPECT_EQ(Daim[0].cp, 20);
            EXPECT_EQ(Kuni[0].recruitedFlag, 0);
        }
    }
}

TEST_F(MilitaryCommandTest, GunPurchasePaysAtStartAndGunsStayBelowSoldiers) {
    Kuni[0].gunLevel = 7;
    Kuni[0].gunStock = 5;
    Settings.CurrentCommand = 13;
    BeginGunPurchase();
    Settle();
    ListClient* list = CommandListClient();
    ASSERT_NE(dynamic_cast<Com13ListClient*>(list), nullptr);
    EXPECT_EQ(Daim[0].cp, 20 - GunSupplyTable[7].cp);
    EXPECT_EQ(uint32_t(Daim[0].gold), 1000u - GunSupplyTable[7].gold);
    EXPECT_EQ(Kuni[0].gunsBoughtFlag, 1);
    // Changed after the list was opened: the picks go by the general's current record. Guns may
    // equal soldiers, so two are accepted and the third is refused.
    Busyo[11].soldiers = 2;
    Busyo[11].guns = 0;
    EXPECT_EQ(PickGunPurchaseGeneral(IndexOf(11)), 0);
    EXPECT_EQ(PickGunPurchaseGeneral(IndexOf(11)), 0);
    EXPECT_EQ(PickGunPurchaseGeneral(IndexOf(11)), 1);
    EXPECT_EQ(MessageText, "鉄砲が、多過ぎます");
    // A general with 250 guns gets no more, even with 300 soldiers to carry them.
    Busyo[12].guns = 250;
    Busyo[12].soldiers = 300;
    EXPECT_EQ(PickGunPurchaseGeneral(IndexOf(12)), 1);
    EXPECT_EQ(MessageText, "鉄砲が、多過ぎます");
    // With the two guns of general 11 these use up the stock of 5; the refused picks took nothing
    // from it.
    for (int n = 0; n < 3; ++n) PickGunPurchaseGeneral(IndexOf(13));
    EXPECT_EQ(PickGunPurchaseGeneral(IndexOf(10)), 1);
    EXPECT_EQ(MessageText, "残鉄砲が、ありません");
    Click(list->DecideButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(int(Busyo[11].guns), 2);
    EXPECT_EQ(int(Busyo[13].guns), 3);
    EXPECT_EQ(int(Kuni[0].gunStock), 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);

    // The next opening of the turn pays nothing; an empty stock opens no list.
    Settings.CurrentCommand = 13;
    BeginGunPurchase();
    EXPECT_EQ(Settings.ListPaletteOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_EQ(Daim[0].cp, 20 - GunSupplyTable[7].cp);
}

TEST_F(MilitaryCommandTest, CastleWorksCostGrowsPerLevelAndStopsBelowTheMaximum) {
    Siro[0].level = 2;
    Siro[0].levelMax = 10;
    Siro[0].terrain = 3;
    Siro[1].level = 4;
    Siro[1].levelMax = 5;
    BuildFor(24, true);
    const int a = IndexOf(0), b = IndexOf(1);
    for (int n = 0; n < 3; ++n) ASSERT_EQ(PickCastleWorksCastle(a), 0);
    // Levels 3, 4 and 5 cost 15, 22 and 30 gold. The CP cost counts castles, not levels, so it is
    // 1 here and 2 once castle 1 is picked as well.
    EXPECT_EQ(Game.cmdTally, 15 + 22 + 30);
    EXPECT_EQ(Game.cmdCost, 1);
    EXPECT_EQ(PickCastleWorksCastle(a), 1);
    EXPECT_EQ(MessageText, "一回の普請は、３レベルまでです");
    // This takes castle 1 from level 4 to 5, its levelMax, so the next pick has no room.
    EXPECT_EQ(PickCastleWorksCastle(b), 0);
    EXPECT_EQ(PickCastleWorksCastle(b), 1);
    EXPECT_EQ(MessageText, "これ以上の普請は、できません");
    // The last level picked is the first given back: its 30 leaves the tally, 15 + 22 stay, and 14
    // is the level of castle 1.
    EXPECT_EQ(UnpickCastleWorksCastle(a), 0);
    EXPECT_EQ(Game.cmdTally, 15 + 22 + 14);
    ExecuteCastleWorks();
    EXPECT_EQ(Siro[0].level, 4);
    EXPECT_EQ(Siro[1].level, 5);
    EXPECT_EQ(Siro[0].actionCount, 1);
    EXPECT_EQ(uint32_t(Daim[0].gold), 1000u - 51);
    EXPECT_EQ(Daim[0].cp, 18);
    BuildFor(24, true);
    // The works just carried out block another pick, though level 4 is well below the maximum of
    // 10.
    EXPECT_EQ(PickCastleWorksCastle(IndexOf(0)), 1);
    EXPECT_EQ(MessageText, "この城は、普請済みです");
}

TEST_F(MilitaryCommandTest, CastleWorksRefusals) {
    const struct {
        uint32_t gold;
        uint8_t cp;
        const char* refusal;
    } cases[] = {{.gold = 14, .cp = 5, .refusal = "残金が、足りません"},
                 {.gold = 100, .cp = 0, .refusal = "ＣＰが、足りません"},
                 {.gold = 15, .cp = 1, .refusal = nullptr}};
    // The first level costs 15 gold and 1 CP, so 14 gold is one short, while exactly 15 with 1 CP
    // is enough.
    for (const auto& c : cases) {
        Siro[0] = SiroData{};
        Siro[0].owner = 0;
        Siro[0].level = 2;
        Siro[0].levelMax = 9;
        Siro[0].terrain = 3;
        for (uint16_t& g : Siro[0].garrison) g = kNoCorps;
        Daim[0].gold = c.gold;
        Daim[0].cp = c.cp;
        BuildFor(24, true);
        MessageText.clear();
        EXPECT_EQ(PickCastleWorksCastle(IndexOf(0)), c.refusal ? 1 : 0);
        EXPECT_EQ(MessageText, c.refusal ? c.refusal : "");
    }
}

TEST_F(MilitaryCommandTest, ProvisionIncrease) {
    Siro[0].provisions = 95;
    Siro[0].level = 3;
    Siro[0].terrain = 2;
    Siro[1].provisions = 100;
    Daim[0].level = 1;
    BuildFor(25, true);
    const int a = IndexOf(0), b = IndexOf(1);
    EXPECT_EQ(PickProvisionIncreaseCastle(a), 0);
    // A pick adds up to 10 but stops at 100, so 95 gains only 5. The price follows level and
    // terrain, (3 + 2) x 2 = 10, not the gain.
    EXPECT_EQ(Game.ListBuffer[a].value, 5);
    EXPECT_EQ(Game.cmdTally, (3 + 2) * 2);
    // The first pick already brings this castle to 100, yet the message names the limit per
    // command and not the full store.
    EXPECT_EQ(PickProvisionIncreaseCastle(a), 1);
    EXPECT_EQ(MessageText, "一回の加増は、10％までです");
    EXPECT_EQ(PickProvisionIncreaseCastle(b), 1);
    EXPECT_EQ(MessageText, "これ以上の加増は、できません");
    EXPECT_EQ(UnpickProvisionIncreaseCastle(b), 1);
    EXPECT_EQ(UnpickProvisionIncreaseCastle(a), 0);
    EXPECT_EQ(Game.cmdTally, 0);
    EXPECT_EQ(Game.cmdCost, 0);
    // Picked again, because the unpick above has emptied the list and the execution needs an entry
    // to carry out.
    EXPECT_EQ(PickProvisionIncreaseCastle(a), 0);
    ExecuteProvisionIncrease();
    EXPECT_EQ(Siro[0].provisions, 100);
    EXPECT_EQ(Siro[0].actionFlag, 1);
    EXPECT_EQ(uint32_t(Daim[0].gold), 990u);
    EXPECT_EQ(Daim[0].cp, 19);
    BuildFor(25, true);
    // Provisions are at 100 now, but the message is the one for a castle already served, so that
    // check comes before the one for a full store.
    EXPECT_EQ(PickProvisionIncreaseCastle(IndexOf(0)), 1);
    EXPECT_EQ(MessageText, "この城は、加増済みです");
}

// The castle list end to end: picks on the window, 決定 commits and the command ends.
TEST_F(MilitaryCommandTest, ProvisionListThroughTheWindow) {
    Siro[0].provisions = 50;
    Siro[0].level = 1;
    SelectCommand(25);
    Settle();
    ListClient* list = CommandListClient();
    ASSERT_NE(dynamic_cast<Com25ListClient*>(list), nullptr);
    EXPECT_EQ(MessageText, "兵糧を増やす城を選択して下さい");
    LeftPick(*list, 0);
    // The row already shows the result of the pick, 50 + 10, before 決定 is clicked.
    EXPECT_NE(list->Row(0).text.find(" 60%"), std::string::npos) << list->Row(0).text;
    Click(list->DecideButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(Siro[0].provisions, 60);
    EXPECT_EQ(Settings.ListPaletteOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

}  // namespace
