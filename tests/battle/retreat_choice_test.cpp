#include "battle/retreat_choice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "app/widgets/mbutton.h"
#include "battle/battle_state.h"
#include "data/game_records.h"
#include "data/record_fixture.h"
#include "platform/ui/ui_fixture.h"

namespace {

struct Records : RecordFixture {
    using RecordFixture::ClearRecords;
};

// The defender (side 1) has corps under generals 20 and 30 in slots 0 and 2, and one under 21
// in slot 1 that has no will to fight (state 2).
class RetreatTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Records::ClearRecords();
        Battle = BattleState{};
        Battle.defenderSide = 1;
        for (BattleUnit& u : Battle.units[1]) u.general = -1;
        for (int g : {20, 21, 30}) std::snprintf(Busyo[g].name, 13, "Name%02dGiv%02d", g, g);
        Battle.units[1][0].general = 20;
        Battle.units[1][4].general = 21;
        Battle.units[1][8].general = 30;
        Battle.holdOrRetreat[0] = 0;
        Battle.holdOrRetreat[1] = 2;
        Battle.holdOrRetreat[2] = 0;
    }
    // Runs the choice, doing `during` on each loop pass (the window is set up from pass 1).
    int Run(Retreat& r, const std::function<void(int)>& during) {
        int result = -1;
        DuringModal(during, [&] { result = r.Execute(); });
        return result;
    }
    static void ClickButton(MButton* b) { b->Click(); }
};

TEST_F(RetreatTest, SlotsShowTheirCorpsAndState) {
    Battle.units[1][8].general = -1;
    Retreat r(nullptr, "退却選択");
    r.SetRetreatLimit(1);
    Run(r, [&](int pass) {
        if (pass != 2) return;
        EXPECT_EQ(r.SlotText(0), "  Name20Giv20軍団  篭城");
        EXPECT_EQ(r.SlotText(1), "  Name21Giv21軍団  －－");
        EXPECT_EQ(r.SlotText(2), "－－－－－－－－－  －－");
        EXPECT_TRUE(r.slotButtons[0]->IsWindowEnabled());
        EXPECT_TRUE(r.slotButtons[1]->IsWindowEnabled());
        EXPECT_FALSE(r.slotButtons[2]->IsWindowEnabled());
        EXPECT_EQ(r.StatusLine(), "１軍団退却できます");
        EXPECT_TRUE(r.decideButton->IsWindowVisible());
        EXPECT_FALSE(r.confirmButton->IsWindowVisible());
        ClickButton(r.decideButton);
    });
}

// Clicks on the slots mark and unmark corps within the limit of one; a corps without will
// stays as it is; 決定 closes with 0 and leaves the choice in the battle state.
TEST_F(RetreatTest, MarkingWithinTheLimit) {
    Retreat r(nullptr, "退却選択");
    r.SetRetreatLimit(1);
    const struct {
        int slot;
        int16_t states[3];
        int marked;
    } steps[] = {
        {.slot = 0, .states = {1, 2, 0}, .marked = 1},  // marked
        {.slot = 2, .states = {1, 2, 0}, .marked = 1},  // over the limit
        {.slot = 1, .states = {1, 2, 0}, .marked = 1},  // no will
        {.slot = 0, .states = {0, 2, 0}, .marked = 0},  // unmarked
        {.slot = 2, .states = {0, 2, 1}, .marked = 1},  // now another may go
    };
    size_t step = 0;
    const int result = Run(r, [&](int pass) {
        if (pass < 2) return;
        if (step > 0) {
            const auto& s = steps[step - 1];
            SCOPED_TRACE(step);
            EXPECT_EQ(Battle.holdOrRetreat[0], s.states[0]);
            EXPECT_EQ(Battle.holdOrRetreat[1], s.states[1]);
            EXPECT_EQ(Battle.holdOrRetreat[2], s.states[2]);
            EXPECT_EQ(r.MarkedCount(), s.marked);
        }
        if (step < std::size(steps))
            ClickButton(r.slotButtons[steps[step++].slot]);
        else if (step++ == std::size(steps))
            ClickButton(r.decideButton);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(step, std::size(steps) + 1);
    EXPECT_EQ(r.SlotText(2), "  Name30Giv30軍団  退却");
    EXPECT_EQ(Battle.holdOrRetreat[2], 1);
}

// With a limit of 0 only 確認 is offered and nobody can be marked; Alt+F4 does not close it.
TEST_F(RetreatTest, NoRetreatPossible) {
    Retreat r(nullptr, "退却選択");
    bool openAfterAltF4 = false;
    const int result = Run(r, [&](int pass) {
        if (pass == 2) {
            EXPECT_EQ(r.StatusLine(), "  退却できません");
            EXPECT_FALSE(r.decideButton->IsWindowVisible());
            EXPECT_TRUE(r.confirmButton->IsWindowVisible());
            ClickButton(r.slotButtons[0]);
        }
        if (pass == 3) Key(VK_F4, true);
        if (pass == 8) {
            openAfterAltF4 = r.IsWindow() && r.IsModalRunning();
            ClickButton(r.confirmButton);
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(openAfterAltF4);
    EXPECT_EQ(Battle.holdOrRetreat[0], 0);
    EXPECT_EQ(r.MarkedCount(), 0);
}

}  // namespace
