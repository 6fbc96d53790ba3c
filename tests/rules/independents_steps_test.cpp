#include "app/game_screen_fixture.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "rules/independents_phase.h"
#include "support/generated_scenario.h"
#include "turn/game_step.h"
#include "turn/main_command.h"

namespace {

// The generated scenario with house 3 as the player, the sequencer at the independents.
class IndependentsSteps : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        CopyGeneratedScenario(programDir.Path(), 3);
        LoadGameData(kFirstScenario);
        Game.gameRunning = 1;
        client->MainCommand.Resume();
        client->MainCommand.SeekTo(StepIndependents);
        SysDat.phase = 4;
        SysDat.season = 2;
    }
};

TEST_F(IndependentsSteps, SkippedWithoutTurns) {
    Game.turnEnabled = 0;
    RunGameStep(client);
    RunGameStep(client);
    EXPECT_EQ(client->MainCommand.Step(), StepCheckData);
    EXPECT_EQ(SysDat.phase, 4);
}

// The four steps run in one pass each and leave no season marks on the castles.
TEST_F(IndependentsSteps, FourStepsThenTheDataCheck) {
    Game.turnEnabled = 1;
    for (int i = 0; i < 4; ++i) RunGameStep(client);
    EXPECT_EQ(SysDat.phase, 5);
    EXPECT_EQ(client->MainCommand.Step(), StepIndependents + 0x030000);
    int ordered = 0;
    for (int c = kIndependentCorpsFirst; c < kGunCount; ++c) ordered += Gun[c].flags & 1;
    EXPECT_GT(ordered, 0);
    for (const SiroData& s : Siro) EXPECT_EQ(s.marchScratch, 0);
}

}  // namespace
