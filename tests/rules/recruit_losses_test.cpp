/*
 * Checks what taking recruits costs a province: kokudaka falls by a tenth of the pool, and
 * sentiment by a random loss within bounds.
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
        int minLoss, maxLoss;  // of sentiment
        uint16_t kokudakaAfter;
    };
    const Case cases[] = {
        {100, 50, 100, 10, 20, 90},  // (20..40) x 100 / 10 x 50 / 1000
        {100, 5, 400, 4, 4, 60},     // the loss reaches the sentiment: 1 is left
        {0, 50, 30, 0, 0, 0},        // no kokudaka to weigh the loss by
    };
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
