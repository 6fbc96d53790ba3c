/*
 * Plays the player's diplomatic commands from the command button through the corps and house
 * lists, and checks what they leave in the house, corps and castle records. AnswerQuestions
 * installs a pass hook that closes each question with a scripted answer and notes the message
 * line, so it has to run before the click that raises a question; SendEnvoy then clicks through
 * both lists. The court envoy works from the corps list alone, and one test calls the corps pick
 * directly. Tests that loop over whole missions call TearDown and SetUp between rounds.
 */
#include "rules/diplomacy_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/widgets/mc_select_yn.h"
#include "data/random.h"
#include "rules/court_envoy_command.h"
#include "rules/house_corps.h"
#include "screen/command_list_fixture.h"
#include "screen/daim_list.h"
#include "screen/daim_list_commands.h"
#include "screen/message_line.h"

namespace {

// The command list fixture's player (house 0, head 10 in corps 0) with the envoy corps 2
// (general 13, row 1 of the corps list). House 1 (castle 5, corps 64 of general 20) and house 2
// (castle 6) are linked to castle 0.
class DiplomacyCommands : public CommandListTest {
  protected:
    void SetUp() override {
        CommandListTest::SetUp();
        WritePicture("Gf/DListC.bmp", PlainPicture(146, 18, 90));
        SeedRandom(3);
        Settings.CurrentCommand = -1;
        // Relations of 50 are the baseline: later checks, such as house 1's rising above 50 or
        // house 2's falling below it, are measured from here.
        for (auto& d : Daim)
            for (auto& r : d.relations) r = 50;
        Records::Province(1, 5, 5, 10);
        Records::Province(2, 6, 6, 10);
        Records::Castle(5, 1);
        Records::Castle(6, 2);
        Records::Link(0, 5, 1);
        Records::Link(0, 6, 1);
        Records::Corps(64, 1, 5, {20});
        Records::Corps(66, 2, 6, {22});
        Records::Corps(65, 1, 5, {21});
        for (uint16_t g : {20, 21, 22}) Busyo[g].status = 1;
        Busyo[21].status = 0;
        NameGeneral(20, "北条  氏康  ");
        NameGeneral(21, "北条  綱成  ");
        NameGeneral(22, "今川  義元  ");
        Busyo[13].politics = Busyo[13].intellect = 250;
        Daim[0].gold = 10000;
        Daim[0].cp = 10;
    }
    void TearDown() override {
        // The hook keeps this and, through watch, references to locals of the test body, so it is
        // dropped before the windows are destroyed.
        backend->SetPassHook({});
        delete OpenWindowAt(SlotDaimList);
        delete OpenWindowAt(SlotCommandList);
        CommandListTest::TearDown();
    }

    // The questions from now on get the answers in turn (1 決定, 2 中止), the last one repeated.
    void AnswerQuestions(std::vector<int> answers) {
        // asked is the index of the next answer, so it restarts with each new list of answers;
        // clearing lines keeps Said from finding a message of an earlier step.
        asked = 0;
        lines.clear();
        backend->SetPassHook([this, answers] {
            // A text is noted when it differs from the last one noted, so a message that stands
            // for many passes appears once. One that is replaced before the next pass is not noted
            // at all.
            if (!MessageText.empty() && (lines.empty() || lines.back() != MessageText))
                lines.push_back(MessageText);
            // Runs before the question is closed, so watch still sees asked at 0 while the first
            // question is up.
            if (watch) watch();
            if (auto* q = dynamic_cast<McSelectYN*>(Platform::Get().Windows().InputTarget())) {
                // With answers {1, 2} the first question gets 1 and the later ones 2. The list
                // must hold at least one answer, since size() - 1 wraps around for an empty one.
                q->EndModal(answers[std::min<size_t>(asked, answers.size() - 1)]);
                ++asked;
            }
        });
    }
    static void Relate(uint8_t a, uint8_t b, uint8_t r) {
        Daim[a].relations[b] = Daim[b].relations[a] = r;
    }
    // Writes one side only: a pact that both houses hold takes two calls, as in the command 39
    // case.
    static void Treaty(uint8_t a, int slot, uint8_t b, uint8_t kind) {
        Daim[a].treatyHouses[slot] = b;
        Daim[a].treatyKinds[slot] = kind;
    }
    // The command from its button: corps row 1 as the envoy, then house 1.
    void SendEnvoy(int command, int house = 1) {
        SelectCommand(uint8_t(command));
        Settle();
        ASSERT_NE(CommandListClient(), nullptr) << command;
        LeftPick(*CommandListClient(), 1);
        DaimListClient* houses = DaimyoListClient();
        ASSERT_NE(houses, nullptr) << command;
        const TRect r = DaimListClient::GetDaimListCellRect(house);
        Click(houses->ClientToScreen({r.left + 20, r.top + 8}));
        Settle();
    }
    bool Said(const std::string& text) const {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    int asked = 0;
    std::vector<std::string> lines;  // the message line as the passes saw it
    std::function<void()> watch;     // looks at the screen on every pass
};

// An envoy goes from its button to the house and back: both lists close and the command ends.
TEST_F(DiplomacyCommands, EnvoyFromButtonToResult) {
    // Houses 10 to 17 take slots 0 to 7 of house 1's treaties, which leaves the envoy's own
    // question as the only one; asked is checked for 1 below.
    for (int i = 0; i < 8; ++i) Treaty(1, i, uint8_t(10 + i), 0);  // no alliance offer
    AnswerQuestions({1});
    SelectCommand(36);
    Settle();
    ListClient* corps = CommandListClient();
    ASSERT_NE(corps, nullptr);
    EXPECT_EQ(std::string(Game.messagePrefix), "［政略：使者派遣］");
    EXPECT_EQ(Game.cmdCost, 1);
    EXPECT_EQ(MessageText, "どの軍団を使者にしますか");
    LeftPick(*corps, 0);
    EXPECT_EQ(MessageText, "当主のいる軍団です");
    EXPECT_EQ(DaimyoListClient(), nullptr);
    LeftPick(*corps, 1);
    ASSERT_NE(DaimyoListClient(), nullptr);
    EXPECT_EQ(MessageText, "どの大名家に使者を送りますか");
    EXPECT_EQ(static_cast<HouseActionDaimListClient*>(DaimyoListClient())->GetActingCorps(), 2);

    // The house lists seen, and house 1's row as the envoy's result shows it.
    std::vector<std::string> captions;
    std::string resultRow;
    // The hook reads the watch member on each pass, so it can be set after AnswerQuestions. The
    // house list is up for only part of the run, hence the null check, and a caption is collected
    // once per change, which gives the order in which the lists appeared.
    watch = [&] {
        auto* houses = dynamic_cast<DaimListPalette*>(WindowSlots[SlotDaimList]);
        if (!houses) return;
        if (captions.empty() || captions.back() != houses->GetCaption())
            captions.push_back(houses->GetCaption());
        if (houses->GetCaption() == "大名一覧(使者派遣結果)")
            resultRow = houses->Client()->Cell(1).text;
    };
    const TRect r = DaimListClient::GetDaimListCellRect(1);
    Click(DaimyoListClient()->ClientToScreen({r.left + 20, r.top + 8}));
    Settle();
    EXPECT_EQ(captions, (std::vector<std::string>{"大名一覧(使者派遣)", "大名一覧(使者派遣結果)"}));
    const char* const kRelations[] = {"絶交", "険悪", "平常", "親密", "盟友"};
    // Each name covers 20 points: 51 to 60 gives index 2, 平常, and 61 to 80 gives index 3, 親密. The
    // minus 1 keeps a relation of 100 at index 4, inside the table.
    EXPECT_NE(resultRow.find(kRelations[(Daim[0].relations[1] - 1) / 20]), std::string::npos)
        << "the row from the new relation";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(uint32_t(Daim[0].gold), 10000u - 20u) << "10 for each house of level 0";
    EXPECT_EQ(Daim[0].cp, 9);
    EXPECT_EQ(Daim[1].diplomacyDone, 1);
    EXPECT_GT(Daim[0].relations[1], 50);
    EXPECT_TRUE(Gun[2].flags & kCorpsActed);
    EXPECT_EQ(Settings.DaimListPaletteOpen, 0);
    EXPECT_EQ(Settings.ListPaletteOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

// Declined, nothing is paid and the house list waits for another house.
TEST_F(DiplomacyCommands, DeclinedEnvoyStays) {
    AnswerQuestions({2});
    SendEnvoy(37);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(uint32_t(Daim[0].gold), 10000u);
    EXPECT_EQ(Daim[1].diplomacyDone, 0);
    EXPECT_EQ(Game.ListBuffer[1].type & 0x80, 0) << "unmarked";
    ASSERT_NE(DaimyoListClient(), nullptr);
    EXPECT_TRUE(WindowSlots[SlotDaimList]->IsWindowEnabled());
    EXPECT_EQ(Settings.CurrentCommand, 37);
}

// The alliance house 1 asks for after the envoy (the best-liked, far larger house): refused
// it costs relation; taken, the fee is paid a second time.
TEST_F(DiplomacyCommands, AllianceOfferAfterTheEnvoy) {
    for (int answer : {2, 1}) {  // to the alliance; the envoy is sent
        Kuni[1].kokudaka = 3000;
        Relate(0, 1, 95);
        // The first question is the envoy's and gets 1 in both rounds; the second is house 1's
        // offer and gets the answer under test.
        AnswerQuestions({1, answer});
        SendEnvoy(36);
        EXPECT_EQ(asked, 2) << answer;
        if (answer == 2) {
            EXPECT_LT(Daim[0].relations[1], 95);
            EXPECT_EQ(Daim[0].treatyHouses[0], kNoHouse);
            EXPECT_EQ(uint32_t(Daim[0].gold), 10000u - 20u);
        } else {
            // An alliance is entered on both sides, each house naming the other. The gold is 20
            // for the envoy and 20 more for the alliance.
            EXPECT_EQ(Daim[0].treatyHouses[0], 1);
            EXPECT_EQ(Daim[1].treatyHouses[0], 0);
            EXPECT_EQ(uint32_t(Daim[0].gold), 10000u - 40u);
            EXPECT_TRUE(Said("同盟締結費用、  20を払いました"));
        }
        EXPECT_EQ(Settings.CurrentCommand, -1);
        // Rebuilds the records so that the second round again starts from 10000 gold and no
        // treaties. The SetUp after the last round leaves a complete fixture for the TearDown that
        // the test framework runs itself.
        TearDown();
        SetUp();
    }
}

// Each command's outcome through its lists, answered 決定.
TEST_F(DiplomacyCommands, OutcomesByCommand) {
    // clang-format off
    const struct {
        int command;
        const char* caption;  // of the house list
        const char* text;
        int gold, cp;
    } kCases[] = {
        {.command = 33, .caption = "大名一覧(援軍要請)",
         .text = "  北条  家は、  北条  綱成  軍団を援軍として送りました", .gold = 0, .cp = 1},
        {.command = 37, .caption = "大名一覧(大名従属)", .text = "  北条  家は、当家に従属しました",
         .gold = 40, .cp = 1},
        {.command = 38, .caption = "大名一覧(大名臣従)", .text = "  北条  家は、臣従しました",
         .gold = 40, .cp = 1},
        {.command = 39, .caption = "大名一覧(同盟破棄)", .text = nullptr, .gold = 10, .cp = 2},
    };
    // clang-format on
    for (const auto& c : kCases) {
        Relate(0, 1, 90);
        // The starting tie differs by command: 33 and 38 address a house already under the
        // player's, with overlord 0 and a treaty of kind 1; 39 breaks an alliance of kind 0
        // entered on both sides; 37 starts with neither.
        if (c.command == 33 || c.command == 38) {
            Daim[1].overlord = 0;
            Treaty(0, 0, 1, 1);
        }
        if (c.command == 39) {
            Treaty(0, 0, 1, 0);
            Treaty(1, 0, 0, 0);
        }
        AnswerQuestions({1});
        // The player drags the house list while asked; the outcome puts it back there.
        TPoint listDuringOutcome;
        std::string caption;
        watch = [&] {
            TWindow* houses = WindowSlots[SlotDaimList];
            if (!Settings.DaimListPaletteOpen || !houses) return;
            caption = houses->GetCaption();
            // The stored position changes only until the first question is answered, so finding
            // the list at (300, 200) while the outcome text shows means that the window was moved
            // to the stored position.
            if (asked == 0) Settings.PalettePos[PosDaimList] = {300, 200};
            // Command 39 has no text; the null test comes first because a string must not be
            // compared with a null pointer.
            if (c.text && MessageText == c.text)
                listDuringOutcome = houses->GetWindowRect().TopLeft();
        };
        SendEnvoy(c.command);
        EXPECT_EQ(caption, c.caption) << c.command;
        EXPECT_EQ(asked, 1) << c.command;
        if (c.text) {
            EXPECT_TRUE(Said(c.text)) << c.command;
            EXPECT_EQ(listDuringOutcome, TPoint(300, 200)) << c.command;
        }
        EXPECT_EQ(uint32_t(Daim[0].gold), uint32_t(10000 - c.gold)) << c.command;
        EXPECT_EQ(Daim[0].cp, 10 - c.cp) << c.command;
        EXPECT_TRUE(Gun[2].flags & kCorpsActed) << c.command;
        EXPECT_EQ(Settings.CurrentCommand, -1) << c.command;
        switch (c.command) {
            case 33:
                // Found through general 21 rather than as corps 65, so the check holds whatever
                // number the lent corps carries under the player.
                EXPECT_EQ(Gun[Busyo[21].corps].lentBy, 1);
                EXPECT_EQ(Gun[Busyo[21].corps].castle, 0);
                EXPECT_LE(Daim[0].relations[1], 85);
                break;
            case 37:
                EXPECT_EQ(Daim[1].overlord, 0);
                break;
            case 38:
                EXPECT_EQ(Daim[1].head, kNoGeneral);
                EXPECT_EQ(Siro[5].owner, 0);
                EXPECT_LT(Daim[0].relations[2], 50);
                break;
            case 39:
                EXPECT_EQ(Daim[0].treatyHouses[0], kNoHouse);
                EXPECT_EQ(Daim[1].treatyHouses[0], kNoHouse);
                break;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DiplomacyCommands, EnvoyPicksRefused) {
    const struct {
        int row;
        bool acted;
        const char* text;
    } kCases[] = {{.row = 0, .acted = false, .text = "当主のいる軍団です"},
                  {.row = 1, .acted = true, .text = "行動済みです"},
                  {.row = 1, .acted = false, .text = ""}};
    for (int command : {33, 36, 37, 38, 39, 42}) {
        for (const auto& c : kCases) {
            Game.commandNumber = uint8_t(command);
            BuildCorpsSelection();
            Gun[2].flags = c.acted ? kCorpsActed : 0;
            MessageText.clear();
            // The expected text also tells the expected result: a refusal returns 1 with a message
            // and marks nothing, while an accepted pick returns 0, stays silent and marks corps 2.
            EXPECT_EQ(PickEnvoyCorpsRow(c.row), *c.text ? 1 : 0) << command << " row " << c.row;
            EXPECT_EQ(MessageText, c.text) << command;
            EXPECT_EQ(MarkedListCorps(), *c.text ? kNoCorps : 2) << command;
        }
    }
}

// The court envoy: its own list, the question, then prestige and a title; the list closes.
TEST_F(DiplomacyCommands, CourtEnvoy) {
    Daim[0].prestige = 8;
    Daim[0].courtTitle = 0;
    AnswerQuestions({2});
    SelectCommand(42);
    Settle();
    ListClient* corps = CommandListClient();
    ASSERT_NE(corps, nullptr);
    EXPECT_EQ(Game.cmdTally, 640);
    EXPECT_EQ(MessageText, "どの軍団に実行させますか");
    LeftPick(*corps, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(uint32_t(Daim[0].gold), 10000u) << "declined";
    EXPECT_EQ(MarkedListCorps(), kNoCorps);
    EXPECT_EQ(Settings.ListPaletteOpen, 1);

    // The declined question left the list open, so corps still points to a live window and the
    // same row can be picked again. This time the 640 shown in cmdTally is really paid.
    AnswerQuestions({1});
    LeftPick(*corps, 1);
    EXPECT_EQ(uint32_t(Daim[0].gold), 10000u - 640u);
    EXPECT_EQ(Daim[0].cp, 9);
    EXPECT_EQ(Daim[0].prestige, 9);
    EXPECT_GE(Daim[0].courtTitle, 1);
    EXPECT_LE(Daim[0].courtTitle, 4);
    EXPECT_TRUE(Said("  織部  家の威信は、 9になりました"));
    EXPECT_TRUE(Gun[2].flags & kCorpsActed);
    EXPECT_EQ(Settings.ListPaletteOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

}  // namespace
