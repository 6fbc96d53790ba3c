#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/record_fixture.h"
#include "rules/house_phases.h"
#include "support/recording_steps.h"
#include "support/recording_view.h"

namespace {

// One entry of a house phase at a time, on a recording sequencer and view; no platform runs.
class HousePhaseSteps : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        SysDat.playerHouse = kPlayer;
        for (uint8_t& h : SysDat.houseOrder) h = 9;  // a house without a head: it never acts
        Game.turnEnabled = 1;
    }

    static constexpr uint8_t kPlayer = 5;
    RecordingView view;
};

// After a load the phase starts again at the player's place in the turn order; a player
// missing from it ends the phase.
TEST_F(HousePhaseSteps, ALoadedPhaseSelectsThePlayerFirst) {
    SysDat.houseOrder[3] = kPlayer;
    Game.turnResumed = 0;
    PhaseTurnPosition[1] = 0;
    RecordingSteps steps(StepPolitical + PhaseSelectHouse);
    RunPoliticalPhase(steps);
    EXPECT_EQ(PhaseTurnPosition[1], 3);
    EXPECT_EQ(Game.currentHouse, kPlayer);
    EXPECT_TRUE(steps.seeks.empty());
    EXPECT_EQ(view.asked, std::vector<std::string>{"message "});

    SysDat.houseOrder[3] = 9;
    PhaseTurnPosition[1] = 0;
    RunPoliticalPhase(steps);
    EXPECT_EQ(steps.seeks, std::vector<uint32_t>{StepCheckData});
}

// The end of a house's turn goes back to the selection until every place in the order had its
// turn; each phase keeps its own place.
TEST_F(HousePhaseSteps, TheEndOfATurnSelectsTheNextPlaceUntilTheLast) {
    const struct {
        void (*run)(GameSteps&);
        uint32_t phase;
        int index;
    } kPhases[] = {{.run = RunMilitaryPhase, .phase = StepMilitary, .index = 0},
                   {.run = RunPoliticalPhase, .phase = StepPolitical, .index = 1},
                   {.run = RunOperationsPhase, .phase = StepOperations, .index = 2}};
    for (const auto& p : kPhases) {
        Game.currentHouse = 9;
        PhaseTurnPosition[0] = PhaseTurnPosition[1] = PhaseTurnPosition[2] = 0;
        RecordingSteps steps(p.phase + PhaseNextHouse);
        p.run(steps);
        EXPECT_EQ(PhaseTurnPosition[p.index], 1) << p.index;
        EXPECT_EQ(PhaseTurnPosition[0] + PhaseTurnPosition[1] + PhaseTurnPosition[2], 1);
        EXPECT_EQ(steps.seeks, std::vector<uint32_t>{p.phase + PhaseSelectHouse}) << p.index;

        PhaseTurnPosition[p.index] = kDaimCount - 1;
        steps.seeks.clear();
        view.asked.clear();
        p.run(steps);
        EXPECT_TRUE(steps.seeks.empty()) << p.index;
        EXPECT_EQ(view.asked, (std::vector<std::string>{"colour 9 3", "message "})) << p.index;
    }
}

}  // namespace
