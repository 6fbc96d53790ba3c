#include "platform/core/game_seed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

class GameSeedTest : public ::testing::Test {
  protected:
    void TearDown() override { unsetenv("ORVANTI_SEED"); }
};

TEST_F(GameSeedTest, TakesTheEnvironmentsSeed) {
    for (const auto& [text, seed] : {std::pair{"0", 0}, {"7", 7}, {"65535", 65535}}) {
        setenv("ORVANTI_SEED", text, 1);
        EXPECT_EQ(NewGameSeed(), seed) << text;
    }
}

TEST_F(GameSeedTest, WithoutItTheClock) {
    unsetenv("ORVANTI_SEED");
    const uint16_t before = uint16_t(std::time(nullptr));
    const uint16_t seed = NewGameSeed();
    EXPECT_LE(uint16_t(seed - before), 1);
}

// A seed that would be read as another one must not run a game that passes for its replay.
TEST_F(GameSeedTest, RefusesWhatIsNotASeed) {
    for (const char* text : {"65536", "-1", "7x", "x", " 7"}) {
        setenv("ORVANTI_SEED", text, 1);
        EXPECT_EXIT(NewGameSeed(), ::testing::ExitedWithCode(2), "ORVANTI_SEED") << text;
    }
}

}  // namespace
