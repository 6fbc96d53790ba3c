#include "rules/season_phase.h"

#include <gtest/gtest.h>

#include "app/game_screen_fixture.h"
#include "data/game_records.h"

namespace {

class SeasonPhaseTest : public GameScreenTest {
  protected:
    // Runs the season's head entry as the step loop does; returns the code of the entry after it.
    uint32_t AfterHead() {
        ::MainCommand& c = client->MainCommand;
        c.Reset();
        c.SeekTo(StepSeason);
        c.Next();
        c.Suspend();
        RunSeasonPhase(c);
        c.Resume();
        c.Next();
        return uint32_t(c.Code());
    }
};

// The update runs only when the phase counter says the campaign resolution came last.
TEST_F(SeasonPhaseTest, HeadEntryRunsOrSkipsTheUpdate) {
    SysDat.phase = 6;
    Game.turnResumed = 0;
    EXPECT_EQ(AfterHead(), uint32_t(StepSeason) | 0x010000);
    EXPECT_EQ(Game.turnResumed, 1);
    SysDat.phase = 3;  // a game loaded in the political phase
    EXPECT_EQ(AfterHead(), uint32_t(StepCheckData));
}

}  // namespace
