/*
 * Drives the player's commands 17 to 21 for house 0: stipend raises, banishment, retirement and
 * the two mobilisation reforms. Most tests open the list window through a Begin function, pick
 * rows, answer the yes/no question through Answering and read the outcome from the global records
 * (Busyo, Gun, Siro, Daim). Refusals are checked without a window: BuildFor fills Game.ListBuffer
 * and the pick function takes an index into it, returning 1 for a refusal and 0 for a pick it
 * accepts. Random outcomes are fixed with SeedWhere just before the pick.
 */
#include "data/slot_lookups.h"
#include "rules/house_cost_tables.h"
#include "rules/military_command_fixture.h"
#include "screen/command_list_adapters.h"

namespace {

// Rows of the generals list: 10, 11 (corps 0) and 13 (corps 2) in castle 0, 12 (corps 1) in
// castle 1.
constexpr int kRowOf11 = 1, kRowOf13 = 2, kRowOf12 = 3;

TEST_F(MilitaryCommandTest, StipendRaisesAtOnceAndOnlyDecideKeepsThem) {
    Daim[0].level = 2;
    Busyo[11].stipend = 248;
    Busyo[12].stipend = 10;
    Busyo[12].loyalty = 195;
    // Cancel has to run first: the second pass sets nothing up again, so it only starts from 20 CP
    // and stipends of 10 and 248 if cancelling restored them all.
    for (bool decide : {false, true}) {
        Settings.CurrentCommand = 17;
        BeginStipendRaise();
        Settle();
        ListClient* list = CommandListClient();
        ASSERT_NE(dynamic_cast<Com17ListClient*>(list), nullptr);
        EXPECT_EQ(MessageText, "加増する武将を選択して下さい(CP 1)");
        LeftPick(*list, kRowOf12);
        LeftPick(*list, kRowOf12);
        EXPECT_EQ(Busyo[12].stipend, 10 + 2 * CostForLevel(StipendStepTable, 2));
        // Two raises from 195 would pass the cap, so the value checked is the clamp and not the
        // sum.
        EXPECT_EQ(Busyo[12].loyalty, 200) << "loyalty stops at 200";
        LeftPick(*list, kRowOf11);
        EXPECT_EQ(Busyo[11].stipend, 250) << "the raise stops at 250";
        LeftPick(*list, kRowOf11);
        EXPECT_EQ(MessageText, "これ以上、俸禄を上げることはできません");
        LeftPick(*list, 0);
        EXPECT_EQ(MessageText, "当主・世継は、できません");
        // Only the three raises that took effect are charged, two for general 12 and one for
        // general 11: 20 - 3 = 17. The refused picks, at the stipend limit and on the head, cost
        // nothing.
        EXPECT_EQ(Daim[0].cp, 17);
        EXPECT_EQ(Game.cmdCost, 3);
        Click((decide ? list->DecideButton() : list->CancelButton()).ClientToScreen({10, 10}));
        Settle();
        EXPECT_EQ(Game.cmdCost, 0);
        EXPECT_EQ(Settings.CurrentCommand, -1);
        EXPECT_EQ(Daim[0].cp, decide ? 17 : 20) << decide;
        // General 11 got 2 of a full step before reaching 250, so cancelling must bring back the
        // stored 248; subtracting a step would give a different figure.
        EXPECT_EQ(Busyo[11].stipend, decide ? 250 : 248) << decide;
    }
    BuildFor(17);
    // Must follow BuildFor, which sets ListAltColumns back to 0.
    Display.ListAltColumns = 1;
    Daim[0].cp = 0;
    EXPECT_EQ(PickStipendRaiseGeneral(IndexOf(13)), 1);
    EXPECT_EQ(MessageText, "ＣＰが、足りません");
}

TEST_F(MilitaryCommandTest, BanishmentAndRetirementRefusals) {
    Gun[1].flags = 0x80;  // corps 1 (general 12) is a vassal corps
    // One year short of the 45 that the retirement refusal names. The same general is accepted for
    // banishment in the table below, so the age limit belongs to command 19 alone.
    Busyo[13].age = 44;
    const struct {
        int command;
        uint16_t general;
        uint8_t cp;
        const char* refusal;
    } cases[] = {
        {.command = 18, .general = 11, .cp = 0, .refusal = "ＣＰが、足りません"},
        {.command = 18, .general = 12, .cp = 5, .refusal = "臣従武将は、追放できません"},
        {.command = 18, .general = 10, .cp = 5, .refusal = "当主・世継武将は、追放できません"},
        {.command = 18, .general = 13, .cp = 5, .refusal = nullptr},
        {.command = 19, .general = 11, .cp = 0, .refusal = "ＣＰが、足りません"},
        {.command = 19, .general = 12, .cp = 5, .refusal = "臣従武将は、隠居できません"},
        {.command = 19, .general = 10, .cp = 5, .refusal = "当主・世継武将は、隠居できません"},
        {.command = 19, .general = 13, .cp = 5, .refusal = "隠居可能な武将は、４５歳以上です"},
    };
    for (const auto& c : cases) {
        // The list is rebuilt for each case, so a mark set by an accepted pick is not carried into
        // the next one.
        BuildFor(c.command);
        Daim[0].cp = c.cp;
        MessageText.clear();
        const int i = IndexOf(c.general);
        const int answer = c.command == 18 ? PickBanishmentGeneral(i) : PickRetirementGeneral(i);
        EXPECT_EQ(answer, c.refusal ? 1 : 0) << c.command << " " << c.general;
        EXPECT_EQ(MessageText, c.refusal ? c.refusal : "") << c.command << " " << c.general;
        // Bit 0x80 of the entry's type is the selection mark. A refusal must leave it clear as
        // well as return 1.
        EXPECT_EQ(Game.ListBuffer[i].type & 0x80, c.refusal ? 0 : 0x80);
    }
    // A commander's pick marks his whole corps.
    Gun[1].flags = 0;
    // The new corps has to exist before BuildFor runs, or IndexOf would find no entry for general
    // 14 and fail the test.
    Records::Corps(3, 0, 1, {14, 15});
    BuildFor(18);
    Daim[0].cp = 5;
    EXPECT_EQ(PickBanishmentGeneral(IndexOf(12)), 0);
    EXPECT_EQ(Game.ListBuffer[IndexOf(12)].type & 0x80, 0x80);
    EXPECT_EQ(Game.ListBuffer[IndexOf(14)].type & 0x80, 0) << "another corps";
}

TEST_F(MilitaryCommandTest, BanishedGeneralOfFullLoyaltyBecomesRonin) {
    Busyo[11].loyalty = 200;
    Busyo[11].guns = 7;
    Busyo[11].military = 90;
    Busyo[11].intellect = 60;
    Busyo[11].politics = 49;
    Settings.CurrentCommand = 18;
    BeginBanishment();
    Settle();
    ListClient* list = CommandListClient();
    ASSERT_NE(dynamic_cast<Com18ListClient*>(list), nullptr);
    // General 11 is a plain member of corps 0, which general 10 leads, so the question concerns
    // him alone.
    const auto asked = Answering(true, [&] { LeftPick(*list, kRowOf11); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("を追放しますか"), std::string::npos);
    EXPECT_EQ(asked[0].find("軍団を追放"), std::string::npos) << "one general, not his corps";
    EXPECT_EQ(Busyo[11].corps, kNoCorps);
    // All 50 of his soldiers are handed over and he is then set to 1; that is why the other three
    // hold 150 + 50 = 200 below, not 199.
    EXPECT_EQ(int(Busyo[11].soldiers), 1);
    EXPECT_EQ(int(Busyo[11].guns), 0);
    EXPECT_EQ(Busyo[11].debutHouse, kNoHouse);
    EXPECT_EQ(Busyo[11].stipend, 10);
    EXPECT_EQ(Gun[0].members[1], kNoGeneral);
    EXPECT_EQ(int(Busyo[10].soldiers + Busyo[12].soldiers + Busyo[13].soldiers), 200)
        << "his soldiers went to the house's corps";
    // 200 / 10 = 20 is taken from the 100 given in SetUp, leaving 80.
    EXPECT_EQ(Busyo[12].loyalty, 80) << "the house's generals lose his loyalty / 10";
    EXPECT_EQ(Daim[0].cp, 19);
    EXPECT_EQ(MessageText, "追放する武将を選択して下さい(CP 1)");
    EXPECT_EQ(Settings.CurrentCommand, 18) << "the list stays for the next";
    EXPECT_EQ(list->Row(kRowOf11).text.find("柴田"), std::string::npos) << "the list is rebuilt";
}

TEST_F(MilitaryCommandTest, BanishedCorpsRebelsInAnEmptyCastle) {
    Records::Province(0, 0, 2, 1000);
    // Castle 2 is added with no corps in it, which gives the banished corps somewhere to settle.
    // Without an empty castle the garrison checks below would have nothing to find.
    Records::Castle(2, 0, 3);
    Kuni[0].recruitMorale = 77;
    Busyo[12].loyalty = 0;
    Busyo[12].stipend = 30;
    Settings.CurrentCommand = 18;
    BeginBanishment();
    Settle();
    ListClient* list = CommandListClient();
    ASSERT_NE(list, nullptr);
    // Seeding waits until the window has settled, so that nothing drawn while it opens can use up
    // the chosen number. SeedWhere seeds again after its trial draw, so the first draw after this
    // line is the one that passed the test.
    SeedWhere(1999, [](int r) { return r + 1 < 200; });
    const auto asked = Answering(true, [&] { LeftPick(*list, kRowOf12); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("軍団を追放しますか"), std::string::npos);
    const uint16_t n = kIndependentCorpsFirst;
    EXPECT_EQ(Gun[n].members[0], 12);
    EXPECT_EQ(Gun[n].castle, 2);
    // The rebels take their morale from the recruitMorale of the province, set to 77 above so that
    // it stands out.
    EXPECT_EQ(Gun[n].morale, 77);
    EXPECT_EQ(Busyo[12].corps, n);
    // A rebel's stipend drops to 0, while the ronin in the test above ends with 10.
    EXPECT_EQ(Busyo[12].stipend, 0);
    EXPECT_EQ(Siro[2].garrison[0], n);
    EXPECT_EQ(Siro[2].owner, kNoHouse);
    EXPECT_EQ(Siro[2].independentId, 0) << "independents count from corps 320";
    // The old corps must vanish from each place that refers to it: the castle's garrison, its own
    // member list and the house's corps slots. A leftover in one of them would point to an empty
    // corps.
    EXPECT_EQ(Siro[1].garrison[0], kNoCorps);
    EXPECT_EQ(Gun[1].members[0], kNoGeneral);
    EXPECT_EQ(FindDaimyoCorpsSlot(0, 1), kNotFound);
    EXPECT_EQ(Daim[0].prestige, 49);
}

TEST_F(MilitaryCommandTest, DeclinedBanishmentClearsTheMarks) {
    Settings.CurrentCommand = 18;
    BeginBanishment();
    Settle();
    ListClient* list = CommandListClient();
    ASSERT_NE(list, nullptr);
    // General 12 commands corps 1, so the pick marks entries before the question is asked.
    // Answering no has to clear them and leave CP and cost as they were.
    Answering(false, [&] { LeftPick(*list, kRowOf12); });
    EXPECT_EQ(Busyo[12].corps, 1);
    EXPECT_EQ(Daim[0].cp, 20);
    EXPECT_EQ(Game.cmdCost, 0);
    for (const ListEntry& e : Game.ListBuffer) EXPECT_EQ(e.type & 0x80, 0);
    Click(list->EndButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

TEST_F(MilitaryCommandTest, RetirementWithAndWithoutHeir) {
    Busyo[13].age = 60;
    Busyo[13].guns = 4;
    Busyo[12].status = 0;
    std::memcpy(Busyo[12].name + 6, "長秀  ", 6);
    // The heir comes first because he keeps the record in use: general 13 stays in corps 2 and can
    // be retired again. Without an heir he leaves his corps, and no second pass would be possible.
    for (bool heir : {true, false}) {
        Settings.CurrentCommand = 19;
        BeginRetirement();
        Settle();
        ListClient* list = CommandListClient();
        ASSERT_NE(dynamic_cast<Com19ListClient*>(list), nullptr);
        // DecideNoHeir: a draw of 80 or more leaves him without heir.
        SeedWhere(100, [&](int r) { return heir ? r < 80 : r >= 80; });
        const auto asked = Answering(true, [&] { LeftPick(*list, kRowOf13); });
        ASSERT_EQ(asked.size(), 1u) << heir;
        EXPECT_NE(asked[0].find("に、隠居を命じますか"), std::string::npos);
        if (heir) {
            EXPECT_EQ(Busyo[13].corps, 2);
            EXPECT_LT(Busyo[13].age, 60);
            EXPECT_NE(MessageText.find("が、あとを継ぎました"), std::string::npos) << MessageText;
            // The heir is younger, so the age is put back to 60; otherwise the next pass could be
            // refused for being under 45.
            Busyo[13].age = 60;
        } else {
            EXPECT_EQ(Busyo[13].corps, kNoCorps);
            EXPECT_EQ(Gun[2].members[0], kNoGeneral);
            EXPECT_EQ(Siro[0].garrison[1], kNoCorps) << "the corps left without commander goes";
            EXPECT_EQ(FindDaimyoCorpsSlot(0, 2), kNotFound);
            // The retired man's 4 guns are shared among the generals who remain; none may be lost.
            EXPECT_EQ(int(Busyo[10].guns + Busyo[11].guns + Busyo[12].guns), 4);
            EXPECT_EQ(MessageText, "隠居させる武将を選択して下さい(CP 1)");
        }
        // CP is not refilled between the passes, so one point each gives 20, 19, 18.
        EXPECT_EQ(Daim[0].cp, heir ? 19 : 18);
        Click(list->EndButton().ClientToScreen({10, 10}));
        Settle();
        EXPECT_EQ(Settings.CurrentCommand, -1);
    }
}

TEST_F(MilitaryCommandTest, ReformsAskActAndLeave) {
    // clang-format off
    const struct {
        int command;
        bool yes;
        uint8_t mobilisation, cp, reformDone;
        const char* text;
    } cases[] = {
        {.command = 20, .yes = true, .mobilisation = 100, .cp = 15, .reformDone = 1,
         .text = "動員率が、100％に上がりました"},
        {.command = 20, .yes = false, .mobilisation = 95, .cp = 20, .reformDone = 0, .text = ""},
        {.command = 21, .yes = true, .mobilisation = 85, .cp = 18, .reformDone = 1,
         .text = "動員率が、 85％に下がりました"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case starts from the same values. Without the reset the declined case would see the
        // 100, 15 and 1 left by the first. A step of 10 gives 95 + 10, capped at 100, for command
        // 20 and 95 - 10 = 85 for command 21.
        Daim[0].mobilisation = 95;
        Daim[0].mobilisationStep = 10;
        Daim[0].cp = 20;
        Daim[0].reformDone = 0;
        MessageText.clear();
        std::string shown;
        const auto asked = Answering(c.yes, [&] {
            SelectCommand(uint8_t(c.command));
            shown = MessageText;
        });
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], c.command == 20 ? "兵農分離を行ないますか(CP 5)"
                                            : "郷士制度を行ないますか(CP 2)");
        EXPECT_EQ(Daim[0].mobilisation, c.mobilisation) << c.command << c.yes;
        EXPECT_EQ(Daim[0].cp, c.cp);
        EXPECT_EQ(Daim[0].reformDone, c.reformDone);
        EXPECT_EQ(Settings.CurrentCommand, -1) << "the reform leaves at once";
    }
    // The step is still 10 from the loop, so 4 - 10 must stop at 0 and not wrap round in the
    // unsigned field.
    Daim[0].mobilisation = 4;
    Answering(true, [] { RunMobilizationCut(); });
    EXPECT_EQ(Daim[0].mobilisation, 0);
}

}  // namespace
