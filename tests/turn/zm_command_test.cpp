/*
 * Checks the step sequencer by running short series of calls on a small table and comparing the
 * current code and position afterwards. The position is the index of the entry the next call to
 * Next will take, so it runs one ahead of the code. Suspending and holding both keep it in place,
 * but a suspended Next clears the code while a held one repeats it. The last test pins entries of
 * the real turn table by index, so inserting or removing a step there means updating its numbers.
 */
#include "turn/zm_command.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle_command.h"
#include "turn/main_command.h"

namespace {

// The second and third entries share the top byte 0x02 and differ below it, so a seek has to
// compare the whole code.
const CommandStep kTable[] = {{0x01000000, 0}, {0x02000000, 0}, {0x02010000, 0}, {0x03000000, 0}, {kStepEnd, 0}};

struct Case {
    const char* name;
    std::function<void(ZmCommand&)> act;
    // Signed, because -1 stands for no current code, although a suspended Next returns 0xFF000000.
    int32_t code;      // expected current code afterwards
    int32_t position;  // expected position afterwards
};

TEST(ZmCommand, Sequencing) {
    const std::vector<Case> cases = {
        {"first Next returns entry 0", [](ZmCommand& c) { c.Next(); }, 0x01000000, 1},
        {"Next after the last entry wraps to the first",
         [](ZmCommand& c) { for (int i = 0; i < 5; ++i) c.Next(); }, 0x01000000, 1},
        {"SeekTo a missing code leaves position", [](ZmCommand& c) { c.Next(); c.SeekTo(0x07000000); },
         0x01000000, 1},
        {"SeekTo the code at position stays", [](ZmCommand& c) { c.Next(); c.SeekTo(0x02000000); c.Next(); },
         0x02000000, 2},
        {"SeekTo a code before position wraps",
         [](ZmCommand& c) { c.Next(); c.Next(); c.Next(); c.SeekTo(0x01000000); c.Next(); }, 0x01000000, 1},
        {"SeekTo does not change the code", [](ZmCommand& c) { c.Next(); c.SeekTo(0x03000000); },
         0x01000000, 3},
        {"Next while suspended gives none and keeps position",
         [](ZmCommand& c) { c.Next(); c.Suspend(); EXPECT_EQ(c.Next(), 0xFF000000u); }, -1, 1},
        {"after Resume the following entry comes",
         [](ZmCommand& c) { c.Next(); c.Suspend(); c.Next(); c.Resume(); c.Next(); }, 0x02000000, 2},
        {"Next while holding repeats the held code",
         [](ZmCommand& c) { c.Next(); c.Next(); c.HoldStep(); c.Next(); c.Next(); }, 0x02000000, 2},
        {"ReleaseStep then Next gives the entry after the held one",
         [](ZmCommand& c) { c.Next(); c.Next(); c.HoldStep(); c.Next(); c.ReleaseStep(); c.Next(); },
         0x02010000, 3},
        {"Reset returns to the start", [](ZmCommand& c) { c.Next(); c.Suspend(); c.HoldStep(); c.Reset(); },
         -1, 0},
        // A modal window inside a step: its idle pass finds the sequencer suspended and stores the
        // none code, so after the step's own Resume the code reads -1 until the next Next.
        {"nested pass inside a step",
         [](ZmCommand& c) {
             c.Next();
             c.Suspend();  // the step's pass
             EXPECT_EQ(c.Next(), 0xFF000000u);  // the nested pass
             // A second Suspend needs no second Resume: one Resume is enough for Next to move on,
             // so suspension is a flag and not a count.
             c.Suspend();
             c.Resume();  // the step ends
             EXPECT_EQ(c.Code(), -1);
             // The suspended pass left the position at 1, so this takes entry 1 and moves to 2.
             c.Next();
         },
         0x02000000, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new sequencer for each case, so no position, hold or suspension carries over.
        ZmCommand c(kTable);
        k.act(c);
        EXPECT_EQ(c.Code(), k.code);
        EXPECT_EQ(c.Position(), k.position);
    }
}

// The checks fit a mask in which 1 is suspended, 2 not suspended, 4 holding and 8 not holding, and
// every bit asked for must apply. So 10 (2 + 8) holds while running freely and fails once the step
// is held, and 5 (1 + 4) needs both suspension and hold.
TEST(ZmCommand, StateMaskAndStepParts) {
    ZmCommand c(kTable);
    c.Next();
    c.Next();
    c.Next();
    EXPECT_EQ(c.Step(), 0x02010000u);
    EXPECT_EQ(c.StepMasked(0xFFFFFFFF), 0x02010000u);
    EXPECT_TRUE(c.IsState(2));
    EXPECT_TRUE(c.IsState(8));
    EXPECT_TRUE(c.IsState(10));
    c.HoldStep();
    EXPECT_TRUE(c.IsState(4));
    EXPECT_FALSE(c.IsState(10));
    c.Suspend();
    EXPECT_TRUE(c.IsState(1));
    EXPECT_TRUE(c.IsState(5));
    EXPECT_FALSE(c.IsState(2));  // whatever holding is
    c.ReleaseStep();
    EXPECT_FALSE(c.IsState(2));
    EXPECT_EQ(c.OnUnknownStep(0xFF000000u), 0xFF000001u);
}

TEST(MainCommand, TableShape) {
    // 67 entries, then the end mark; the phases lie where the step loop expects them.
    EXPECT_EQ(MainTurnStepTable[67].code, kStepEnd);
    // An end mark any earlier would make Next wrap there and never reach the steps behind it.
    for (int i = 0; i < 67; ++i) EXPECT_NE(MainTurnStepTable[i].code, kStepEnd) << i;
    EXPECT_EQ(MainTurnStepTable[0].code, StepResetTurn);
    EXPECT_EQ(MainTurnStepTable[11].code, StepSeason);
    EXPECT_EQ(MainTurnStepTable[34].code, StepSeason | 0x170000);
    EXPECT_EQ(MainTurnStepTable[39].code, uint32_t(StepMilitary) | PlayerTurnPoll);
    EXPECT_EQ(MainTurnStepTable[50].code, StepOperations);
    EXPECT_EQ(MainTurnStepTable[60].code, StepIndependents | 0x030000);
    EXPECT_EQ(MainTurnStepTable[65].code, StepLoopTurn);
    EXPECT_EQ(MainTurnStepTable[66].code, StepFinishGame);
    int checks = 0;
    for (int i = 0; i < 67; ++i) checks += MainTurnStepTable[i].code == StepCheckData;
    EXPECT_EQ(checks, 7);

    // The season loop: seeking the turn test from the loop entry lands on entry 10.
    MainCommand m;
    // These 66 calls return entries 0 to 65 and leave the position at 66. The seek therefore has
    // to wrap past the end mark to find the turn test at index 9, and the Next after it moves the
    // position to 10.
    for (int i = 0; i < 66; ++i) m.Next();
    EXPECT_EQ(uint32_t(m.Code()), StepLoopTurn);
    m.SeekTo(StepTestTurns);
    m.Next();
    EXPECT_EQ(m.Position(), 10);
    EXPECT_EQ(BattleTurnStepTable[9].code, kStepEnd);
}

}  // namespace
