/*
 * Plays forty seasons of updates on a generated scenario and then examines the records as a whole.
 * It looks for damage that builds up over time, not for single results.
 */
#include <algorithm>

#include "data/data_check.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "rules/season_economy.h"
#include "rules/season_phase.h"
#include "support/generated_scenario.h"
#include "support/headless_test.h"
#include "support/program_dir.h"
#include "turn/main_command.h"

namespace {

class SeasonRun : public HeadlessTest {
  protected:
    ScopedProgramDir dir{"season_run"};
};

// Ten years of updates on the generated scenario leave the records consistent.
TEST_F(SeasonRun, FortySeasonsKeepTheDataConsistent) {
    CopyGeneratedScenario(dir.Path(), 3);
    LoadGameData(kFirstScenario);
    ASSERT_EQ(SysDat.playerHouse, 3);
    const uint16_t firstYear = SysDat.year;
    MessageBoxLog().clear();

    // The sub-step goes in the upper 16 bits of the step code, and all 23 run in order. Four
    // seasons make a year, hence ten years.
    for (int season = 0; season < 40; ++season)
        for (uint32_t sub = 1; sub <= 0x17; ++sub) RunSeasonStep(StepSeason + (sub << 16));

    EXPECT_EQ(SysDat.year, firstYear + 10);
    CheckGameData();
    for (const MessageBoxRecord& b : MessageBoxLog()) EXPECT_NE(b.caption, "Data Check") << b.text;
    uint8_t order[kDaimCount];
    // Sorting a copy shows whether each house still occurs exactly once.
    std::copy(std::begin(SysDat.houseOrder), std::end(SysDat.houseOrder), order);
    std::sort(std::begin(order), std::end(order));
    for (int i = 0; i < kDaimCount; ++i) EXPECT_EQ(order[i], i);
    for (const DaimData& d : Daim) EXPECT_LE(uint32_t(d.gold), kGoldMax);
}

}  // namespace
