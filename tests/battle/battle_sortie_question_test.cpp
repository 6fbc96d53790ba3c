#include <fstream>
#include <iterator>

#include "app/widgets/mbutton.h"
#include "battle/battle_history.h"
#include "battle/phase840_win.h"
#include "battle/phase850_win.h"
#include "battle/retreat_choice.h"
#include "battle_fixture.h"

namespace {

// What the sortie question showed and how it was answered.
struct Asked {
    std::string caption;
    std::vector<bool> visible;  // はい, いいえ, 確認
    std::string lines[4];
};

std::vector<uint8_t> ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// The player's castle is attacked by 2 generals with 100 (tens of) soldiers and 20 guns. The
// battle is fought on to its end; the outcome the answer chose is the one seen just after it.
class SortieQuestionTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        SysDat.playerHouse = 2;
        Busyo[21].soldiers = 30;
        Busyo[21].guns = 6;
    }
    // Fights the battle, answering the question with the button `answer`.
    Asked Fight(int answer) {
        Asked asked;
        int questions = 0;
        DuringModal(
            [&](int) {
                if (AnswerFieldBattle()) return;
                if (Retreat* r = RunningModal<Retreat>()) {  // the garrison holds
                    r->PostMessage(WM_COMMAND, uint64_t(r->decideButton->GetId()));
                    return;
                }
                Phase840Win* q = RunningModal<Phase840Win>();
                if (questions == 1 && !q && chosen < 0) chosen = Battle.outcome;
                if (!q || questions > 0) return;
                ++questions;
                asked.caption = q->GetCaption();
                for (MButton* b : {q->yesButton, q->noButton, q->confirmButton})
                    asked.visible.push_back(b->IsWindowVisible());
                for (int i = 0; i < 4; ++i) asked.lines[i] = q->Line(i);
                q->PostMessage(WM_COMMAND, uint64_t(answer));
            },
            [&] { StartBattle(client, 0); }, 200000);
        EXPECT_EQ(questions, 1);
        EXPECT_NE(Battle.outcome, OutcomeFieldBattle);  // decided
        EXPECT_NE(Battle.outcome, OutcomeSiege);
        EXPECT_EQ(Battle.watchMode, WatchDefending);
        EXPECT_EQ(asked.caption, "野戦");
        EXPECT_EQ(asked.lines[0], " Kyoto城が  Name10軍に攻め込まれました");
        EXPECT_EQ(asked.lines[1], "  Name10軍の戦力");
        EXPECT_EQ(asked.lines[2], "武将 2人、兵士 1000人、鉄砲  200丁");
        return asked;
    }
    int chosen = -1;  // the outcome just after the answer
};

// Only はい brings the garrison out into the field.
TEST_F(SortieQuestionTest, YesFights) {
    const Asked asked = Fight(100);
    EXPECT_EQ(asked.visible, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(asked.lines[3], "武将 2人、兵士  800人、鉄砲  160丁");
    EXPECT_EQ(chosen, OutcomeFieldBattle);
}

TEST_F(SortieQuestionTest, NoHolds) {
    EXPECT_EQ(Fight(101).visible, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(chosen, OutcomeSiege);
}

// With ten men or fewer the garrison can only confirm and stays in the castle.
TEST_F(SortieQuestionTest, WeakGarrisonOnlyConfirms) {
    Busyo[20].soldiers = 1;
    Busyo[21].soldiers = 0;
    const Asked asked = Fight(102);
    EXPECT_EQ(asked.visible, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(asked.lines[3], "武将 2人、兵士   10人、鉄砲  160丁");
    EXPECT_EQ(chosen, OutcomeSiege);
}

// The player attacks with ten men: the notice tells him, and the attackers go home.
TEST_F(BattleTest, WeakPlayerAttackerIsToldAndWithdraws) {
    SysDat.playerHouse = 1;
    Gun[64].members[1] = kNoGeneral;
    Busyo[11].corps = kNoCorps;
    Busyo[10].soldiers = 1;
    std::string caption;
    DuringModal(
        [&](int) {
            Phase850Win* notice = RunningModal<Phase850Win>();
            if (!notice || !caption.empty()) return;
            caption = notice->GetCaption();
            EXPECT_TRUE(notice->confirmButton->IsWindowVisible());
            notice->PostMessage(WM_COMMAND, uint64_t(notice->confirmButton->GetId()));
        },
        [&] { StartBattle(client, 0); }, 200000);
    EXPECT_EQ(caption, "野戦不可能の確認");
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
    EXPECT_EQ(Siro[1].garrison[0], 64);
    ExpectRecordsConsistent();
}

// A watched battle with a family general on the field enters the chronicle when it closes;
// the record follows the chronicle's header and season snapshots unchanged.
TEST_F(BattleTest, DefendedBattleEntersTheChronicle) {
    SysDat.playerHouse = 2;
    SysDat.year = 1561;
    SysDat.season = 2;
    Siro[0].level = 7;
    const std::vector<uint8_t> before = {0x19, 0x06, 1, 0x55, 0x55};
    std::ofstream("KANIME.BIN", std::ios::binary)
        .write(reinterpret_cast<const char*>(before.data()), std::streamsize(before.size()));
    DuringModal(
        [&](int) {
            if (Phase840Win* q = RunningModal<Phase840Win>(); q && q->IsWindowVisible())
                q->noButton->Click();
            if (Retreat* r = RunningModal<Retreat>())
                r->PostMessage(WM_COMMAND, uint64_t(r->decideButton->GetId()));
        },
        [&] { StartBattle(client, 0); }, 200000);
    const std::vector<uint8_t> file = ReadFile("KANIME.BIN");
    ASSERT_EQ(file.size(), before.size() + 540);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), file.begin()));
    HistoryBattleRecord r;
    std::memcpy(&r, file.data() + before.size(), sizeof r);
    EXPECT_STREQ(r.tag, "HISTORY");
    EXPECT_EQ(int(r.length), 540);
    EXPECT_EQ(int(r.year), 1561);
    EXPECT_EQ(int(r.season), 2);
    EXPECT_STREQ(r.attacker.name, "  Name10軍");
    EXPECT_EQ(int(r.attacker.soldiers), 100);
    EXPECT_EQ(int(r.defender.soldiers), 100);
    EXPECT_STREQ(r.castleName, "Kyoto");
    EXPECT_EQ(int(r.castleLevel), 7);
    EXPECT_EQ(int(r.castleFell), 0);
    EXPECT_EQ(Display.MapRecolourHold, 0);
}
