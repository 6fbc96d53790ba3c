
#include "data/data_check.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "rules/house_thinking.h"
#include "rules/independents_phase.h"
#include "rules/season_phase.h"
#include "support/generated_scenario.h"
#include "support/headless_test.h"
#include "support/program_dir.h"
#include "turn/main_command.h"

namespace {

class IndependentsRun : public HeadlessTest {
  protected:
    ScopedProgramDir dir{"independents_run"};
};

// Ten years of updates, computer operations and independents' phases on the generated
// scenario at the hardest level leave the records consistent, and the independents attack.
TEST_F(IndependentsRun, FortySeasonsKeepTheDataConsistent) {
    CopyGeneratedScenario(dir.Path(), 3);
    LoadGameData(kFirstScenario);
    SysDat.difficulty = 2;
    Game.turnEnabled = 1;
    Game.turnResumed = 1;
    MessageBoxLog().clear();

    int orders = 0;
    for (int season = 0; season < 40; ++season) {
        for (uint32_t sub = 1; sub <= 0x17; ++sub) RunSeasonStep(StepSeason + (sub << 16));
        for (uint8_t h : SysDat.houseOrder)
            if (h != SysDat.playerHouse) ThinkOperations(h);
        BeginIndependentsPhase();
        for (uint32_t sub = 1; sub <= 3; ++sub) RunIndependentsStep(StepIndependents + (sub << 16));
        for (int c = kIndependentCorpsFirst; c < kGunCount; ++c)
            orders += Gun[c].targetCastle != kNoCastle;
        CheckGameData();
        // The attacks wait for the campaign resolution, which is not played here.
        for (GunData& g : Gun) g.targetCastle = kNoCastle;
        SysDat.phase = 6;
    }
    for (const MessageBoxRecord& b : MessageBoxLog()) EXPECT_NE(b.caption, "Data Check") << b.text;
    EXPECT_GT(orders, 0);
}

}  // namespace
