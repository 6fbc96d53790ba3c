/*
 * Drives the organise window with clicks and checks where the generals end up, what it costs and
 * which refusals appear. Open() goes through command 16's castle list; a move is then two row
 * clicks, the first picking a general and the second giving the place. Moves change Busyo, Gun and
 * Siro at once, while the command point is taken only at IdFinish; IdAbort or the closing of the
 * list puts the records back. Rows run four to a garrison slot, so row 5 is the second place of
 * slot 1.
 */
#include "screen/organize_palette.h"

#include "data/slot_lookups.h"
#include "rules/military_command_fixture.h"
#include "screen/command_list_adapters.h"

namespace {

// Castle 0 holds corps 0 (rows 0-3: the head 10 and 11) and corps 2 (rows 4-7: 13); rows 8-11
// are the free garrison slot. The window is opened through command 16's castle list.
class OrganizeTest : public MilitaryCommandTest {
  protected:
    void SetUp() override {
        MilitaryCommandTest::SetUp();
        WritePicture("GF/OrgBg.bmp", PlainPicture(376, 384, 30));
        Gun[0].morale = 40;
        Gun[2].morale = 80;
    }

    // Returns null when the list or the window fails to open, since EXPECT_NE does not stop a
    // test; callers check with ASSERT_NE before they use the pointer.
    OrganizeClient* Open() {
        SelectCommand(16);
        Settle();
        list = CommandListClient();
        EXPECT_NE(dynamic_cast<Com16ListClient*>(list), nullptr);
        if (!list) return nullptr;
        LeftPick(*list, 0);
        auto* palette = dynamic_cast<OrganizePalette*>(WindowSlots[SlotOrganize]);
        EXPECT_NE(palette, nullptr);
        return palette ? palette->Client() : nullptr;
    }
    void ClickRow(OrganizeClient& w, int row) {
        const TRect r = OrganizeClient::GetRowRect(row);
        Click(w.ClientToScreen({r.left + 20, r.top + 10}));
        Settle();
    }
    void Move(OrganizeClient& w, int from, int to) {
        ClickRow(w, from);
        ClickRow(w, to);
    }
    void Button(OrganizeClient& w, int id) {
        w.SendMessage(WM_COMMAND, uint64_t(id));
        Settle();
    }

    // Set by Open(). The castle list outlives a finished or aborted organise window, so a test can
    // pick from it again.
    ListClient* list = nullptr;
};

TEST_F(OrganizeTest, MovesAndNewCorpsKeptByFinishForOneCp) {
    OrganizeClient* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Game.cmdCost, 1);
    EXPECT_EQ(MessageText, "どの武将を移動させますか？");
    EXPECT_NE(w->RowText(1).find("柴田"), std::string::npos);
    EXPECT_EQ(w->RowText(8), "-------------- -- -- -- -- -- ---- ---- ----");

    ClickRow(*w, 1);
    EXPECT_EQ(w->PickState(), 1);
    EXPECT_NE(MessageText.find("をどこに移動させますか？"), std::string::npos);
    ClickRow(*w, 5);
    EXPECT_EQ(w->PickState(), 0);
    EXPECT_EQ(Busyo[11].corps, 2);
    EXPECT_EQ(Gun[2].members[1], 11);
    EXPECT_EQ(Gun[0].members[1], kNoGeneral);
    EXPECT_EQ(Busyo[11].loyalty, 100) << "a member moves without resentment";
    // 13 counts with weight 50 at morale 80 and 11 with weight 50 at 40: (4000 + 2000) / 100 = 60.
    EXPECT_EQ(int(Gun[2].morale), (80 * 50 + 50 * 40) / 100);

    Move(*w, 4, 8);  // 13 founds a corps in the free slot; 11 stays in corps 2
    const uint16_t made = Busyo[13].corps;
    ASSERT_LT(made, kHouseCorpsFirst);
    EXPECT_NE(made, 2);
    // Row 8 is the first place of the third garrison slot: 8 / 4 = 2.
    EXPECT_EQ(Siro[0].garrison[2], made);
    EXPECT_EQ(Gun[made].castle, 0);
    // The new corps starts with the morale of the corps he left, 60 after the blend above.
    EXPECT_EQ(int(Gun[made].morale), int(Gun[2].morale));
    EXPECT_NE(FindDaimyoCorpsSlot(0, made), kNotFound);
    EXPECT_EQ(Gun[2].members[0], 11) << "the corps he left gets a new commander";

    Button(*w, OrganizeClient::IdFinish);
    EXPECT_EQ(WindowSlots[SlotOrganize], nullptr);
    EXPECT_EQ(Daim[0].cp, 19);
    EXPECT_EQ(Game.cmdCost, 0);
    EXPECT_EQ(Busyo[13].corps, made) << "kept";
    EXPECT_EQ(MessageText, "編成を行なう城を選んで下さい(CP 1)");
    EXPECT_EQ(Settings.CurrentCommand, 16) << "the castle list stays";
    Click(list->EndButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

TEST_F(OrganizeTest, AbortOrClosingTheListRestoresAndFinishWithoutChangeIsFree) {
    OrganizeClient* w = Open();
    ASSERT_NE(w, nullptr);
    Move(*w, 1, 5);
    Move(*w, 4, 8);
    Button(*w, OrganizeClient::IdAbort);
    EXPECT_EQ(Busyo[11].corps, 0);
    EXPECT_EQ(Busyo[13].corps, 2);
    EXPECT_EQ(Siro[0].garrison[2], kNoCorps);
    EXPECT_EQ(Daim[0].cp, 20);

    ASSERT_EQ(list, CommandListClient());
    LeftPick(*list, 0);
    w = static_cast<OrganizePalette*>(WindowSlots[SlotOrganize])->Client();
    Button(*w, OrganizeClient::IdFinish);
    EXPECT_EQ(Daim[0].cp, 20) << "nothing changed, nothing paid";

    LeftPick(*list, 0);
    w = static_cast<OrganizePalette*>(WindowSlots[SlotOrganize])->Client();
    Move(*w, 1, 5);
    // The list is destroyed with a move still unfinished, which must undo it as an abort does.
    delete Palette();
    Settle();
    EXPECT_EQ(WindowSlots[SlotOrganize], nullptr) << "the list takes the window with it";
    EXPECT_EQ(Busyo[11].corps, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

TEST_F(OrganizeTest, LoneCommanderMayJoinButNotFound) {
    Busyo[13].loyalty = 50;
    OrganizeClient* w = Open();
    ASSERT_NE(w, nullptr);
    Move(*w, 4, 8);
    EXPECT_EQ(MessageText, "できません") << "the refusal stays up";
    EXPECT_EQ(Busyo[13].corps, 2) << "refused: he would leave his corps empty";
    // Row 2 is a free place in corps 0, so this is a join, and his old corps may end empty.
    Move(*w, 4, 2);
    EXPECT_EQ(Busyo[13].corps, 0);
    EXPECT_EQ(Siro[0].garrison[1], kNoCorps) << "his corps is dissolved";
    EXPECT_EQ(Gun[2].castle, kNoCastle);
    EXPECT_EQ(FindDaimyoCorpsSlot(0, 2), kNotFound);
    // Giving up his corps costs the commander 1 to 6 loyalty, which leaves 44 to 49 of the 50.
    EXPECT_GE(Busyo[13].loyalty, 44);
    EXPECT_LE(Busyo[13].loyalty, 49);
    EXPECT_EQ(Daim[0].cp, 20) << "paid only on 終了";
}

TEST_F(OrganizeTest, SwapBlendsMoraleAndCostsCommandingRetainersLoyalty) {
    OrganizeClient* w = Open();
    ASSERT_NE(w, nullptr);
    Move(*w, 1, 4);  // 11 (member of corps 0) and 13 (commander of corps 2)
    EXPECT_EQ(Busyo[11].corps, 2);
    EXPECT_EQ(Busyo[13].corps, 0);
    EXPECT_EQ(Busyo[11].loyalty, 100);
    EXPECT_LT(Busyo[13].loyalty, 100);
    EXPECT_GE(Busyo[13].loyalty, 94);
    // Both sums use the morale from before the swap. Corps 0 keeps weight 50 at 40 and gains 50 at
    // 80, giving 60; nobody stays in corps 2, so its 80 has weight 0 and 11's 40 is the whole
    // result.
    EXPECT_EQ(int(Gun[0].morale), (40 * 50 + 50 * 80) / 100);
    EXPECT_EQ(int(Gun[2].morale), (80 * 0 + 50 * 40) / 50);
    // The family head commands corps 0: swapping him costs him nothing, and he stays first.
    Move(*w, 0, 4);
    EXPECT_EQ(Busyo[10].loyalty, 100);
    EXPECT_EQ(Busyo[10].corps, 2);
    EXPECT_EQ(Gun[2].members[0], 10);
}

TEST_F(OrganizeTest, RefusalsAndCancelledPick) {
    // The index c - 7 runs from 3 to 63 and fills the list behind its first three entries, so
    // founding a corps finds no room while joining one needs none.
    for (int c = 10; c < 71; ++c) Daim[0].corpsList[c - 7] = uint16_t(c);  // 64 corps
    Gun[0].flags = 0x80;
    OrganizeClient* w = Open();
    ASSERT_NE(w, nullptr);
    ClickRow(*w, 1);
    EXPECT_EQ(MessageText, "臣従軍団の編成はできません");
    EXPECT_EQ(w->PickState(), 0);
    Gun[0].flags = 0;
    // The flag was cleared behind the open window, so the castle is loaded again before the next
    // pick.
    w->LoadCastleCorps(0);
    Move(*w, 1, 8);
    EXPECT_EQ(MessageText, "これ以上軍団を増やすことはできません");
    EXPECT_EQ(w->PickState(), 0);
    EXPECT_EQ(Busyo[11].corps, 0) << "no 65th corps";
    Move(*w, 1, 5);
    EXPECT_EQ(MessageText, "どの武将を移動させますか？");
    EXPECT_EQ(Busyo[11].corps, 2) << "moves still work";

    ClickRow(*w, 4);
    EXPECT_EQ(Game.ListBuffer[4].type, 1);
    // Button 1 pressed and released over the window cancels the pick instead of choosing a target.
    Press(w->ClientToScreen({30, 38}), 1);
    Release(w->ClientToScreen({30, 38}), 1);
    Settle();
    EXPECT_EQ(w->PickState(), 0);
    EXPECT_EQ(Game.ListBuffer[4].type, 0) << "the grid is reloaded";
}

}  // namespace
