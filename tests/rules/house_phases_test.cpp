/*
 * Runs the three house phases of a season on the generated scenario with the real sequencer, then
 * two rules of the turn directly on records. The phase tests step until a given code is reached,
 * end the player's turn by command and look at the automatic slots, at resuming from them and at
 * the cases where a phase is skipped. The rest covers the recruit pool and the game stage with its
 * effect on goals.
 */
#include "rules/house_phases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/game_files.h"
#include "data/game_records.h"
#include "rules/house_phase_fixture.h"
#include "rules/player_turn_resets.h"
#include "turn/command_control.h"
#include "turn/game_step.h"
#include "turn/main_command.h"

namespace fs = std::filesystem;

namespace {

// A season from its update: each phase holds on the player's polling entry until the
// end-of-phase command, which saves the phase into its automatic slot.
TEST_F(HousePhaseTest, PlayerEndsEachPhaseIntoItsSlot) {
    FromSeasonStart();
    // In the order the season runs them, since the loop below only steps forward from one polling
    // entry to the next.
    const struct {
        uint32_t poll;
        const char* slot;
    } kPhases[] = {{.poll = At(StepMilitary, PlayerTurnPoll), .slot = "DP2"},
                   {.poll = At(StepPolitical, PlayerTurnPoll), .slot = "DP3"},
                   {.poll = At(StepOperations, PlayerTurnPoll), .slot = "DP4"}};
    for (const auto& phase : kPhases) {
        ASSERT_TRUE(RunUntil(phase.poll)) << std::hex << phase.poll;
        EXPECT_EQ(Game.currentHouse, kPlayer);
        // Further steps must leave the sequencer where it is: the phase waits for the player's
        // command, not for a number of passes.
        for (int i = 0; i < 5; ++i) RunGameStep(client);
        EXPECT_EQ(Code(), phase.poll) << "the polling entry holds";
        // The slot must still be empty here, or its existence after the command would prove
        // nothing.
        EXPECT_FALSE(fs::exists(fs::path(phase.slot) / "SYSDAT.BIN"));
        SelectCommand(5);
        EXPECT_EQ(Game.playerActing, 0);
        EXPECT_EQ(Settings.CurrentCommand, -1);
        EXPECT_TRUE(fs::exists(fs::path(phase.slot) / "SYSDAT.BIN")) << phase.slot;
    }
    ASSERT_TRUE(RunUntil(StepSeason));
    // Loading replaces the records in play, so it waits until the season is over. The slots give
    // 1, 2 and 3, the counters with which the military, political and operations phases start, so
    // a loaded phase can run again.
    for (int slot = kAutoSaveMilitary; slot < kAutoSaveMilitary + 3; ++slot) {
        LoadGameData(slot);
        EXPECT_EQ(SysDat.phase, slot - kAutoSaveMilitary + 1) << "stored minus 1";
    }
}

// After a load the phase repeats from its start, the houses before the player are passed over
// and the player's turn begins without the per-turn reset.
TEST_F(HousePhaseTest, LoadedGameResumesAtThePlayersTurn) {
    FromSeasonStart();
    ASSERT_TRUE(RunUntil(At(StepMilitary, PlayerTurnPoll)));
    SelectCommand(5);
    ASSERT_TRUE(RunUntil(At(StepPolitical, PlayerTurnPoll)));
    // A mark that the per-turn reset would clear. It is set before the command that saves the
    // political phase, so it travels through the slot.
    Kuni[0].floodWorkDone = 1;
    SelectCommand(5);

    LoadGameData(kAutoSaveMilitary + 1);
    ASSERT_EQ(Game.turnResumed, 0);
    ASSERT_EQ(Kuni[0].floodWorkDone, 1);
    client->MainCommand.SeekTo(StepPolitical);
    ASSERT_TRUE(RunUntil(At(StepPolitical, PhaseHouseTurn)));
    EXPECT_EQ(Game.currentHouse, kPlayer);
    // The place in the order is the player's own, although none of the houses before it had a turn
    // since the load.
    EXPECT_EQ(PhaseTurnPosition[1], PlayerPosition());
    RunGameStep(client);
    EXPECT_EQ(Code(), At(StepPolitical, PlayerTurnPoll));
    EXPECT_EQ(Kuni[0].floodWorkDone, 1) << "no reset on the first turn after a load";
    // The first turn uses up the loaded state; the flag is back at the value of a game in normal
    // progress.
    EXPECT_EQ(Game.turnResumed, 1);
}

// A load whose turn order lacks the player must not walk past the 61 positions.
TEST_F(HousePhaseTest, WalkToThePlayerStopsAtTheEndOfTheOrder) {
    // House 0 takes the player's place and so stands in the order twice, while the player is
    // nowhere. With turnResumed at 0 the selection looks for the player first and has to give up.
    std::replace(std::begin(SysDat.houseOrder), std::end(SysDat.houseOrder), kPlayer, uint8_t(0));
    Game.turnResumed = 0;
    SysDat.phase = 1;
    client->MainCommand.SeekTo(StepMilitary);
    ASSERT_TRUE(RunUntil(At(StepMilitary, PhaseSelectHouse)));
    RunGameStep(client);
    EXPECT_EQ(client->MainCommand.Step(), StepCheckData);
}

TEST_F(HousePhaseTest, PhasesSkipWithoutTurnsOrTheCounterBefore) {
    const struct {
        uint32_t phase;
        uint8_t turnEnabled, counter;
    } kCases[] = {{.phase = StepMilitary, .turnEnabled = 0, .counter = 1},
                  {.phase = StepPolitical, .turnEnabled = 1, .counter = 1},
                  {.phase = StepOperations, .turnEnabled = 1, .counter = 4}};
    // The military row has the right counter but turns disabled. The other two have turns enabled
    // and a wrong counter: political needs 2 and gets 1, operations needs 3 and gets 4.
    for (const auto& c : kCases) {
        Game.turnEnabled = c.turnEnabled;
        SysDat.phase = c.counter;
        client->MainCommand.SeekTo(c.phase);
        // The first step only arrives at the phase's entry after the seek; the second runs that
        // entry and skips.
        RunGameStep(client);
        ASSERT_EQ(Code(), c.phase);
        RunGameStep(client);
        EXPECT_EQ(client->MainCommand.Step(), StepCheckData) << std::hex << c.phase;
        // A skipped phase must not advance the counter, or a later phase would take it for its own
        // turn.
        EXPECT_EQ(SysDat.phase, c.counter);
    }
}

// share x kokudaka x (50..99) x sentiment passes 32 bits here.
TEST_F(HousePhaseTest, RecruitPoolOfALargeProvince) {
    KuniData& kuni = Kuni[0];
    // Holding all castles, the last one included, makes the share 100.
    for (uint16_t c = kuni.firstCastle; c <= kuni.lastCastle; ++c) Siro[c].owner = kPlayer;
    kuni.kokudaka = 5000;
    kuni.sentiment = 250;
    kuni.recruitedFlag = 1;
    ResetPlayerMilitaryTurn();
    // The product runs from 6,250,000,000 to 12,375,000,000, so the pool lies between 6250 and
    // 12375. The LL factor keeps the test's own arithmetic in 64 bits.
    EXPECT_GE(kuni.recruitPool, 100 * 5000 * 50LL * 250 / 1000000);
    EXPECT_LE(kuni.recruitPool, 100 * 5000 * 99LL * 250 / 1000000);
    EXPECT_EQ(kuni.recruitedFlag, 0);
}

// One house holds province 0 with the given kokudaka; every other province yields nothing.
TEST_F(HousePhaseTest, GameStageRisesWithTheLargestHouseAndNeverFalls) {
    // With the other provinces at zero, the largest house's total is exactly what a row writes
    // into province 0.
    for (KuniData& kuni : Kuni) kuni.kokudaka = 0;
    for (uint16_t c = Kuni[0].firstCastle; c <= Kuni[0].lastCastle; ++c) Siro[c].owner = kPlayer;
    const struct {
        uint8_t stageBefore;
        uint16_t largest;
        uint8_t stageAfter;
    } kCases[] = {{.stageBefore = 0, .largest = 999, .stageAfter = 0},
                  {.stageBefore = 0, .largest = 1000, .stageAfter = 1},
                  {.stageBefore = 0, .largest = 5000, .stageAfter = 2},
                  {.stageBefore = 1, .largest = 4999, .stageAfter = 1},
                  {.stageBefore = 1, .largest = 5000, .stageAfter = 2},
                  {.stageBefore = 2, .largest = 10, .stageAfter = 2},
                  {.stageBefore = 1, .largest = 10, .stageAfter = 1}};
    // The limits are 1000 for stage 1 and 5000 for stage 2, and 5000 lifts stage 0 to 2 in one
    // call. A total of 10 leaves stages 1 and 2 as they are.
    for (const auto& c : kCases) {
        SysDat.gameStage = c.stageBefore;
        Kuni[0].kokudaka = c.largest;
        UpdateGameStage();
        EXPECT_EQ(SysDat.gameStage, c.stageAfter) << int(c.stageBefore) << " " << c.largest;
    }
}

// Leaving stage 0 the houses drop the goals they hold 20 % or less of.
TEST_F(HousePhaseTest, FirstStageRiseDropsWeakGoals) {
    for (KuniData& kuni : Kuni) kuni.kokudaka = 0;
    for (uint16_t c = Kuni[0].firstCastle; c <= Kuni[0].lastCastle; ++c) Siro[c].owner = kPlayer;
    // 2000 lies between the limits, so the stage rises from 0 to 1.
    Kuni[0].kokudaka = 2000;
    Daim[kPlayer].goalProvinces[0] = 0;
    Daim[kPlayer].goalProvinces[1] = 1;
    // Without an owner for its castles the player's share of province 1 is 0, below the 20
    // percent. Province 0 is held in full, so that goal stays in its place.
    for (uint16_t c = Kuni[1].firstCastle; c <= Kuni[1].lastCastle; ++c) Siro[c].owner = kNoHouse;
    SysDat.gameStage = 0;
    UpdateGameStage();
    EXPECT_EQ(Daim[kPlayer].goalProvinces[0], 0);
    EXPECT_EQ(Daim[kPlayer].goalProvinces[1], kNoProvince);
}

}  // namespace
