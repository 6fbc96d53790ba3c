/*
 * Plays whole operation commands on the castle map with real clicks, lists and questions: the
 * campaign order (44), the plots (52 to 54) and general mobilisation (48). For a campaign the
 * corps pick leaves the list waiting for a castle, the click on the map supplies it, and the
 * answer to the question decides whether the order is recorded. A plot takes its castle from a
 * second list instead. Answer has to be called before the click or command that raises a question,
 * because it works through a hook that runs while the question is open.
 */
#include "rules/operation_commands.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/widgets/mc_select_yn.h"
#include "data/castle_relations.h"
#include "rules/command_list_functions.h"
#include "rules/house_corps.h"
#include "screen/castle_map_fixture.h"
#include "screen/command_list_adapters.h"
#include "screen/list_palette.h"
#include "screen/message_line.h"
#include "turn/command_control.h"

namespace {

// The player (house 0) holds castle `lo`, alone in province 1, with corps 0 (generals 100,
// 101); house 1 holds the linked castle `hi` with corps 3 (general 120) and the linked castle
// `far` of no garrison; house 2, the player's ally, holds the linked castle `ally`.
class OperationCommands : public CastleMapTest {
  protected:
    void SetUp() override {
        CastleMapTest::SetUp();
        for (const char* file : {"CBListBg", "CGListBg", "CSListBg", "CKListBg"})
            WritePicture(std::string("GF/") + file + ".bmp", PlainPicture(456, 276, 20));
        map = OpenMap(1);
        lo = LoneCastle(1);
        hi = LoneCastle(1, 1);
        far = LoneCastle(1, 2);
        ally = LoneCastle(1, 3);
        Records::Province(1, uint16_t(lo), uint16_t(lo));
        const std::pair<int, uint8_t> owners[] = {{lo, 0}, {hi, 1}, {far, 1}, {ally, 2}};
        for (auto [c, owner] : owners) {
            Records::Castle(uint16_t(c), owner, 3);
            // The remainder and the two-digit format keep the name at exactly six characters, such
            // as Siro07, which is the length that Name reads back.
            std::snprintf(Siro[c].name, sizeof Siro[c].name, "Siro%02u", unsigned(c) % 100);
            Siro[c].provisions = 50;
        }
        for (int c : {hi, far, ally}) Records::LinkBoth(uint16_t(lo), uint16_t(c), 2);
        Records::Corps(0, 0, uint16_t(lo), {100, 101});
        Records::Corps(3, 1, uint16_t(hi), {120});
        Records::Corps(4, 2, uint16_t(ally), {130});
        for (int g : {100, 101, 120, 130}) {
            std::snprintf(Busyo[g].name, sizeof Busyo[g].name, "Fami%02uGiv%02u", unsigned(g) % 100,
                          unsigned(g) % 100);
            // Corps 0 has two generals and therefore 100 men, from which the campaign's price of
            // 10 gold follows.
            Busyo[g].soldiers = 50;
            Busyo[g].military = Busyo[g].intellect = Busyo[g].politics = 60;
            Busyo[g].loyalty = 80;
            Busyo[g].lifespan = 70;
        }
        Daim[2].treatyHouses[0] = 0;
        Daim[0].treatyHouses[0] = 2;
        Daim[0].treatyKinds[0] = Daim[2].treatyKinds[0] = 0;
        MarkCastleRelations(0);
        Siro[ally].allegiance = kAllegianceAllied;
        Daim[0].gold = 1000;
        Daim[0].cp = 20;
        Daim[0].level = 2;
        Display.CurrentProvince = 1;
    }
    void TearDown() override {
        // The hook captures this fixture and looks through the open windows, so it is removed
        // before the list and the map go.
        backend->SetPassHook({});
        delete OpenWindowAt(SlotCommandList);
        CastleMapTest::TearDown();
    }

    // Gives a loop inside one test fresh records and windows, since a finished command leaves the
    // CP, gold and acted flag changed. The framework's own TearDown then pairs with the last SetUp
    // made here.
    void Restart() {
        TearDown();
        SetUp();
    }
    // Every question answered (1 決定, 2 中止) as it comes, its first line kept.
    void Answer(int answer) {
        backend->SetPassHook([this, answer] {
            for (TWindow* w : Wm().TopLevels())
                if (auto* q = dynamic_cast<McSelectYN*>(w)) {
                    // A question that is not on the screen yet is left for a later pass.
                    if (!q->IsWindowVisible()) continue;
                    questions.push_back(q->lines[0]);
                    q->EndModal(answer);
                }
        });
    }
    // Moves the open list to (640, 300) at its old size, so that clicks meant for castles reach
    // the map, and returns the list's client. It is called again after a corps pick has opened a
    // second list, as that list needs moving too.
    ListClient* BesideTheMap() {
        if (TWindow* palette = WindowSlots[SlotCommandList]) {
            const TRect r = palette->GetWindowRect();
            palette->MoveWindow(640, 300, r.Width(), r.Height());
        }
        Settle();
        return CommandListClient();
    }
    void PickRow(ListClient* list, int row) {
        // Rows are 20 pixels apart with the first one hit at y 32, so row 2 is clicked at y 72.
        Click(list->ClientToScreen({50, 32 + 20 * row}));
        Settle();
    }
    static std::string Name(int castle) { return std::string(Siro[castle].name, 6); }
    void ClickCastle(int castle) {
        Click(OnScreen(map, castle));
        Settle();
    }

    // The using declarations make RecordFixture's builders public here, so this fixture can call
    // them although it derives from CastleMapTest.
    struct Records : RecordFixture {
        using RecordFixture::Castle;
        using RecordFixture::Corps;
        using RecordFixture::LinkBoth;
        using RecordFixture::Province;
    };
    McSubMapClient* map = nullptr;
    int lo = 0, hi = 0, far = 0, ally = 0;
    std::vector<std::string> questions;
};

// The corps is picked in the list, its target on the castle map; the order stands until the
// season's campaigns.
TEST_F(OperationCommands, CampaignOrderFromListToMap) {
    SelectCommand(44);
    ListClient* list = BesideTheMap();
    ASSERT_TRUE(list);
    EXPECT_EQ(std::string(Game.messagePrefix), "［作戦：作戦行動］");
    EXPECT_EQ(MessageText, "どの軍団に命令しますか");

    PickRow(list, 0);
    EXPECT_EQ(Game.cmdTally, 10) << "100 men at 10 %";
    // The corps pick keeps the castle the corps marches from and then the corps number, ready for
    // the click on the map.
    EXPECT_EQ(Game.campaignPick[0], lo);
    EXPECT_EQ(Game.campaignPick[1], 0);
    // A mark of 0 leaves a castle open to the click. Even lo and ally have it, and their refusal
    // comes only after the click; the last castle of the table is not linked to lo and gets 1.
    for (int c : {lo, hi, far, ally}) EXPECT_EQ(Siro[c].pickMark, 0) << c;
    EXPECT_EQ(Siro[kSiroCount - 1].pickMark, 1);
    EXPECT_NE(MessageText.find("軍団に、どの城を攻めさせますか"), std::string::npos);

    const struct {
        int castle;
        int answer;
        std::string message;
    } kRefused[] = {
        {.castle = lo, .answer = 1, .message = Name(lo) + "城は、我家の城です"},
        {.castle = ally, .answer = 1, .message = Name(ally) + "城は、同盟大名の城です"},
        {.castle = hi, .answer = 2, .message = ""},  // declined: asked again
    };
    for (const auto& r : kRefused) {
        SCOPED_TRACE(r.castle);
        Answer(r.answer);
        ClickCastle(r.castle);
        if (!r.message.empty()) {
            EXPECT_NE(MessageText.find(r.message), std::string::npos) << MessageText;
        }
        // Neither a refusal nor 中止 may leave a trace: the corps has no target yet and the list
        // still waits for a castle, so the next click can try again.
        EXPECT_EQ(uint16_t(Gun[0].targetCastle), kNoCastle);
        EXPECT_EQ(list->ListKindValue(), ListKindAwaitCastle);
    }
    EXPECT_NE(MessageText.find("軍団に、どの城を攻めさせますか"), std::string::npos);

    // Drops the question declined in the loop, so the count below covers the accepted one alone.
    questions.clear();
    Answer(1);
    ClickCastle(hi);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("軍団に、"), std::string::npos);
    EXPECT_EQ(uint16_t(Gun[0].targetCastle), hi);
    EXPECT_TRUE(Gun[0].flags & kCorpsActed);
    EXPECT_EQ(Siro[hi].actionCount, 1);
    EXPECT_EQ(uint32_t(Daim[0].gold), 990u);
    EXPECT_EQ(Game.cmdTally, 0) << "paid: the next corps' gold test counts nothing pending";
    EXPECT_EQ(Siro[kSiroCount - 1].pickMark, 0) << "the marks go with the castle pick";
    EXPECT_EQ(MessageText, "どの軍団に命令しますか");
    EXPECT_EQ(list->ListKindValue(), ListKindCorps);

    PickRow(list, 0);
    EXPECT_EQ(MessageText, "行動済みです") << "one order a turn";

    delete WindowSlots[SlotCommandList];
    // The slot is emptied by hand after the delete, so that TearDown does not find the same window
    // there and delete it a second time.
    WindowSlots[SlotCommandList] = nullptr;
    Settle();
    EXPECT_EQ(Settings.CurrentCommand, -1);

    // What the season's campaigns read: the castle is still another house's, the corps ordered.
    MarkCastleRelations(0);
    EXPECT_EQ(Siro[hi].allegiance, kAllegianceOther);
    EXPECT_EQ(Siro[lo].garrison[0], 0);
}

// The three plots: a corps, then a castle of the second list; refusals and 中止 keep the list,
// 決定 carries the plot out and ends the command.
TEST_F(OperationCommands, PlotsFromCorpsToCastle) {
    for (int command : {52, 53, 54}) {
        SCOPED_TRACE(command);
        // A finished plot leaves corps 0 marked as acted, which would have it refused in the next
        // round.
        if (command != 52) Restart();
        const uint8_t level = Siro[hi].level, provisions = Siro[hi].provisions;
        SelectCommand(uint8_t(command));
        ListClient* corps = BesideTheMap();
        ASSERT_TRUE(corps);
        EXPECT_EQ(Game.cmdTally, 60);
        EXPECT_EQ(Game.cmdCost, 3);
        EXPECT_EQ(MessageText, "どの軍団に実行させますか");
        PickRow(corps, 0);
        ASSERT_EQ(Settings.SecondListOpen, 1);
        ListClient* castles = BesideTheMap();
        EXPECT_NE(MessageText.find("軍団に、どの城を工作させますか"), std::string::npos);

        // The second list holds hi, far and ally in rows 0 to 2, as the texts and questions that
        // follow bear out.
        PickRow(castles, 2);
        EXPECT_EQ(MessageText, "この城は同盟大名の城です");
        questions.clear();
        Answer(2);
        PickRow(castles, 1);
        // Command 54 needs an enemy corps in the castle and far has none, so it refuses there
        // without asking. Commands 52 and 53 do ask about far, and with the question about hi that
        // makes two.
        if (command == 54) {
            EXPECT_EQ(MessageText, "敵軍団がいません");
        }
        PickRow(castles, 0);
        if (command != 54) {
            ASSERT_EQ(questions.size(), 2u) << "far, then hi";
            questions.erase(questions.begin());
        }
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], Name(hi) + "城に工作します");
        EXPECT_EQ(Game.ListBuffer[0].type & 0x80, 0) << "declined: unmarked";
        EXPECT_EQ(Settings.SecondListOpen, 1);
        EXPECT_EQ(uint32_t(Daim[0].gold), 1000u);

        Answer(1);
        PickRow(castles, 0);
        Settle();
        EXPECT_EQ(Settings.SecondListOpen, 0);
        EXPECT_EQ(Settings.ListPaletteOpen, 0);
        EXPECT_EQ(Settings.CurrentCommand, -1);
        EXPECT_EQ(Daim[0].cp, 17);
        EXPECT_EQ(uint32_t(Daim[0].gold), 940u);
        EXPECT_TRUE(Gun[0].flags & kCorpsActed);
        EXPECT_EQ(Siro[hi].actionFlag, 1);
        // No seed is set, so the plot may succeed or fail and only the direction of the change can
        // be checked. The payment and the flags above are the same either way.
        if (command == 52) {
            EXPECT_LE(Siro[hi].level, level);
        }
        if (command == 53) {
            EXPECT_LE(Siro[hi].provisions, provisions);
        }
        if (command != 54) {
            EXPECT_EQ(Siro[far].actionFlag, 0) << "the declined pick left no mark";
        }
        backend->SetPassHook({});
    }
}

TEST_F(OperationCommands, GeneralMobilisation) {
    for (int answer : {2, 1}) {
        SCOPED_TRACE(answer);
        if (answer == 1) Restart();
        Daim[0].mobilisation = 0;
        questions.clear();
        Answer(answer);
        // This command has no list: the question comes up inside SelectCommand itself, so the
        // answering hook must already be in place.
        SelectCommand(48);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], "全兵力を動員しますか(CP 6)");
        // 決定 pays the 6 CP named in the question, 20 - 6 = 14, while 中止 leaves all 20.
        EXPECT_EQ(Daim[0].cp, answer == 1 ? 14 : 20);
        EXPECT_EQ(Daim[0].fullMobilised, answer == 1 ? 1 : 0);
        EXPECT_EQ(Settings.CurrentCommand, -1);
        backend->SetPassHook({});
    }
}

}  // namespace
