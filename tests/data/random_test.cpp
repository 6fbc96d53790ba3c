/*
 * Fixes the raw random sequence and the way RandomUpTo scales it. The generator is shared state,
 * so every test seeds it first, and one draw too many or too few would shift all values after it.
 */
#include "data/random.h"

#include <gtest/gtest.h>

// Saved seeds must replay the same game, so the raw sequence is fixed.
TEST(Random, ReproducesTheRuntimeSequence) {
    SeedRandom(1);
    for (int expected : {346, 130, 10982, 1090, 11656}) EXPECT_EQ(NextRandomValue(), expected);
}

TEST(Random, UpToScalesOneRawValue) {
    struct Case {
        uint16_t n;
        // The values fit 346 x (n + 1) / 32768, rounded down: 1023 gives 10.8 and so 10.
        uint16_t expected;  // from the first raw value after seed 1, 346
    } cases[] = {{.n = 1, .expected = 0},
                 {.n = 99, .expected = 1},
                 {.n = 1023, .expected = 10},
                 {.n = 32767, .expected = 346},
                 {.n = 65535, .expected = 692}};
    for (const Case& c : cases) {
        SeedRandom(1);
        EXPECT_EQ(RandomUpTo(c.n), c.expected) << "n " << c.n;
        EXPECT_EQ(NextRandomValue(), 130) << "n " << c.n << " drew more than once";
    }
}

TEST(Random, UpToZeroDrawsNothing) {
    SeedRandom(1);
    EXPECT_EQ(RandomUpTo(0), 0);
    EXPECT_EQ(NextRandomValue(), 346);
}

TEST(Random, UpToStaysInRange) {
    SeedRandom(7);
    bool seen[2] = {};
    for (int i = 0; i < 200; ++i) {
        const uint16_t r = RandomUpTo(1);
        // ASSERT, since a larger value would index past the array in the next step.
        ASSERT_LE(r, 1);
        seen[r] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}
