#include "turn/pause.h"

#include "app/game_screen_fixture.h"
#include "platform/core/application.h"

namespace {

class PauseTest : public GameScreenTest {};

// A pause inside a step: the game's idle hook has nothing to do while its step waits, so the
// loop sleeps from tick to tick (on the virtual clock: jumps) instead of spinning through it.
TEST_F(PauseTest, APauseInsideAStepIdlesOncePerTick) {
    app->SetMainWindow(frame);
    const uint64_t start = Now(), passes = app->IdlePasses();
    ShowPause(20);
    EXPECT_EQ(Now() - start, 2200u);
    EXPECT_LE(app->IdlePasses() - passes, 30u);
    app->SetMainWindow(nullptr);
}

}  // namespace
