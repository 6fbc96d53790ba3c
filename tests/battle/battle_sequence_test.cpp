#include "battle/battle_sequence.h"

#include "app/widgets/mbutton.h"
#include "battle/phase850_win.h"
#include "battle_fixture.h"
#include "screen/message_line.h"

namespace {

// The attacker brings fewer than 2 (tens of) soldiers against a full garrison: one general
// with ten men.
void WeakenAttackers() {
    Gun[64].members[1] = kNoGeneral;
    Busyo[11].corps = kNoCorps;
    Busyo[10].soldiers = 1;
    Busyo[10].guns = 0;
}

}  // namespace

TEST_F(BattleTest, ComputerBattleRunsToItsEndInOneIdlePass) {
    WeakenAttackers();
    const uint64_t before = app->IdlePasses();
    StartBattle(client, 0);
    EXPECT_LE(app->IdlePasses() - before, 2u);
    EXPECT_EQ(Battle.watchMode, WatchNone);
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
    EXPECT_EQ(MessageText, "  Name10軍が、 Kyoto城に攻め込みました") << MessageText;
    // The attackers are home again with their troops, the castle unchanged.
    EXPECT_EQ(Siro[0].attackers[0], kNoCorps);
    EXPECT_EQ(Siro[1].garrison[0], 64);
    EXPECT_EQ(Busyo[10].soldiers, 1);
    EXPECT_EQ(Busyo[20].soldiers, 50);
    EXPECT_EQ(Siro[0].owner, 2);
    EXPECT_EQ(WindowSlots[SlotBattle], nullptr);
    EXPECT_EQ(Settings.InputEnabled, 1);
    ExpectRecordsConsistent();
}

TEST_F(BattleTest, WatchedBattleRunsOnePhasePerPass) {
    SysDat.playerHouse = 1;
    WeakenAttackers();
    std::vector<int32_t> codes;
    bool noticed = false;
    DuringModal(
        [&](int) {
            BattleClient* w = BattleWindow();
            if (w) {
                EXPECT_EQ(Settings.InputEnabled, 0);
            }
            if (w && (codes.empty() || codes.back() != w->Command.Code()))
                codes.push_back(w->Command.Code());
            // The attacker is too weak for the field: the notice asks for a confirmation.
            if (auto* notice = RunningModal<Phase850Win>(); notice && !noticed) {
                noticed = true;
                notice->confirmButton->Click();
            }
        },
        [&] { StartBattle(client, 0); }, 200000);
    EXPECT_TRUE(noticed);
    EXPECT_EQ(Battle.watchMode, WatchAttacking);
    EXPECT_EQ(Battle.attackerSide, 0);
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
    // Each entry was seen on its own between passes; popups keep the sequencer suspended (-1).
    std::vector<int32_t> entries;
    for (int32_t c : codes)
        if (c != -1) entries.push_back(c);
    const std::vector<int32_t> table = {0x00000000, 0x02000000, 0x04000000, 0x05000000, 0x06000000,
                                        0x08000000, 0x09000000, 0x0A000000, 0x0F000000};
    EXPECT_EQ(entries, table);
    EXPECT_EQ(Siro[1].garrison[0], 64);
    EXPECT_EQ(Settings.PalettePos[PosBattle].x, client->GetWindowRect().left);
    ExpectRecordsConsistent();
}
