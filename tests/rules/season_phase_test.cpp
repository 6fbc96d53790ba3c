#include "rules/season_phase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_records.h"
#include "media/sound_cues.h"
#include "support/recording_steps.h"
#include "support/recording_view.h"

namespace {

// The update runs only when the phase counter says the campaign resolution came last; a game
// loaded inside a house phase goes on to the data check and stays a resumed load. No platform
// runs: the head entry's effects are the seek and the requests to the view.
TEST(SeasonPhase, HeadEntryRunsOrSkipsTheUpdate) {
    const struct {
        uint8_t phase;
        std::vector<uint32_t> seeks;
        int turnResumed;
        std::vector<std::string> asked;
    } kCases[] = {
        {.phase = 6,
         .seeks = {},
         .turnResumed = 1,
         .asked = {"music " + std::to_string(MusicSeasonUpdate)}},
        {.phase = 3, .seeks = {StepCheckData}, .turnResumed = 0, .asked = {}},
    };
    for (const auto& c : kCases) {
        RecordingView view;
        RecordingSteps steps(StepSeason);
        SysDat.phase = c.phase;
        Game.turnResumed = 0;
        RunSeasonPhase(steps);
        EXPECT_EQ(steps.seeks, c.seeks) << int(c.phase);
        EXPECT_EQ(int(Game.turnResumed), c.turnResumed) << int(c.phase);
        EXPECT_EQ(view.asked, c.asked) << int(c.phase);
    }
}

}  // namespace
