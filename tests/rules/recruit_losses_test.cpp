/*
 * Takes recruits from a province and checks what it loses by that: kokudaka falls by an exact
 * amount, sentiment by a random one that the table brackets from both sides.
 */
#include "rules/recruit_losses.h"

#include <gtest/gtest.h>

#include "data/random.h"
#include "data/record_fixture.h"

namespace {

class RecruitLossesTest : public RecordFixture {};

TEST_F(RecruitLossesTest, SentimentAndKokudakaFallWithThePool) {
    struct Case {
        uint16_t kokudaka;
        uint8_t sentiment;
        int pool;
        // In the second row the random factor gives 4 to 8, but a sentiment of 5 can lose only 4.
        int minLoss, maxLoss;  // of sentiment
        // Falls by pool / 10: 100 - 400 / 10 = 60. A kokudaka of 0 stays 0.
        uint16_t kokudakaAfter;
    };
    // clang-format off
    const Case cases[] = {
        // (20..40) x 100 / 10 x 50 / 1000
        {.kokudaka = 100, .sentiment = 50, .pool = 100, .minLoss = 10, .maxLoss = 20,
         .kokudakaAfter = 90},
        // the loss reaches the sentiment: 1 is left
        {.kokudaka = 100, .sentiment = 5, .pool = 400, .minLoss = 4, .maxLoss = 4,
         .kokudakaAfter = 60},
        // no kokudaka to weigh the loss by
        {.kokudaka = 0, .sentiment = 50, .pool = 30, .minLoss = 0, .maxLoss = 0,
         .kokudakaAfter = 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SeedRandom(3);
        Kuni[0].kokudaka = c.kokudaka;
        Kuni[0].sentiment = c.sentiment;
        TakeRecruitsFromProvince(0, c.pool);
        const int loss = c.sentiment - Kuni[0].sentiment;
        EXPECT_GE(loss, c.minLoss) << c.kokudaka << " " << c.pool;
        EXPECT_LE(loss, c.maxLoss) << c.kokudaka << " " << c.pool;
        EXPECT_EQ(Kuni[0].kokudaka, c.kokudakaAfter);
    }
}

}  // namespace
