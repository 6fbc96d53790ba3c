/*
 * Calls the domestic rules directly on the records, without lists or questions, and checks their
 * gains, costs and limits for house 1 and its corps 64. Where dice matter, a test seeds the
 * generator, works out the expected result from the same throws, seeds it again and applies the
 * rule.
 */
#include "rules/domestic_rules.h"

#include "data/random.h"
#include "season_fixture.h"

namespace {

class DomesticRules : public SeasonFixture {
  protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        Holding(0, 0, 1);
        Corps(64, 1, 0, {10});
        Busyo[10].politics = 200;  // politics value 20
    }
};

TEST_F(DomesticRules, FloodControlAtTheMaximumStillPleases) {
    Kuni[0].kokudaka = Kuni[0].kokudakaMax = 400;
    Kuni[0].sentiment = 50;
    ApplyFloodControl(64, 0);
    EXPECT_EQ(Kuni[0].kokudaka, 400);
    EXPECT_EQ(Kuni[0].sentiment, 51);
    Kuni[0].kokudaka = 10;
    Kuni[0].kokudakaMax = 20;  // half or less: room 50, gain 20..60, capped
    ApplyFloodControl(64, 0);
    EXPECT_EQ(Kuni[0].kokudaka, 20);
    Kuni[0].kokudaka = 5;
    Kuni[0].kokudakaMax = 0;
    // A maximum of 0 must neither be divided by nor pull the kokudaka of 5 down to it.
    ApplyFloodControl(64, 0);
    EXPECT_EQ(Kuni[0].kokudaka, 5);
}

// Below the cap the dice of the seed decide: gain = room x P x 2 x (RU(20) + 10) / 1000, then
// sentiment + gain x (RU(20) + 10) / 100 + 1; room is 50 up to half the maximum.
TEST_F(DomesticRules, FloodControlGainBelowItsCap) {
    const struct {
        uint16_t kokudaka, kokudakaMax;
        int room;
    } cases[] = {{.kokudaka = 300, .kokudakaMax = 400, .room = 25},
                 {.kokudaka = 201, .kokudakaMax = 400, .room = 49},
                 {.kokudaka = 200, .kokudakaMax = 400, .room = 50},
                 {.kokudaka = 100, .kokudakaMax = 400, .room = 50}};
    // Above half the maximum, room is the free share in percent: (400 - 300) x 100 / 400 = 25, and
    // 199 x 100 / 400 rounds down to 49. The largest gain is 60 and the largest rise 19, so
    // neither value reaches its cap.
    for (const auto& c : cases) {
        for (uint32_t s = 1; s <= 10; ++s) {
            const uint32_t seed = s * 2654435761u;
            Kuni[0].kokudaka = c.kokudaka;
            Kuni[0].kokudakaMax = c.kokudakaMax;
            Kuni[0].sentiment = 40;
            SeedRandom(seed);
            // The throw for the gain comes before the one for the sentiment; swapping them would
            // predict other numbers from the same seed.
            const int gain = c.room * 20 * 2 * (RandomUpTo(20) + 10) / 1000;
            const int rise = gain * (RandomUpTo(20) + 10) / 100 + 1;
            SeedRandom(seed);
            ApplyFloodControl(64, 0);
            EXPECT_EQ(Kuni[0].kokudaka, c.kokudaka + gain) << c.kokudaka << " " << seed;
            EXPECT_EQ(Kuni[0].sentiment, 40 + rise) << c.kokudaka << " " << seed;
        }
    }
}

TEST_F(DomesticRules, MarketReformGainsAtLeastOneUpToTheMaximum) {
    Busyo[10].politics = 0;
    Siro[0].town = 10;
    Siro[0].townMax = 12;
    Kuni[0].sentiment = 100;
    // With politics 0 the threshold is 0, so a town of 10 costs 10 / 3 = 3. At politics 200 the
    // threshold is 100, far above the town of 12, and the minimum of 1 applies.
    EXPECT_EQ(MarketReformCost(64, 0), 3);
    ApplyMarketReform(64, 0);
    EXPECT_EQ(Siro[0].town, 11);
    EXPECT_EQ(Kuni[0].sentiment, 100);
    Siro[0].town = 12;
    ApplyMarketReform(64, 0);
    EXPECT_EQ(Siro[0].town, 12);
    Busyo[10].politics = 200;
    EXPECT_EQ(MarketReformCost(64, 0), 1);
}

TEST_F(DomesticRules, GeneralMobilisationByShare) {
    Province(1, 1, 2);
    Castle(1, 1);
    Castle(2, 2);  // house 1 holds half of province 1
    // clang-format off
    struct Case {
        uint8_t mobilisation, level;
        int cost;
        uint8_t rate, sentiment;
        uint8_t wholeRate, wholeSentiment, partRate, partSentiment;
    } cases[] = {
        // fall 40, half 20
        {.mobilisation = 0, .level = 5, .cost = 6, .rate = 50, .sentiment = 50, .wholeRate = 10,
         .wholeSentiment = 48, .partRate = 30, .partSentiment = 49},
        // fall 0
        {.mobilisation = 99, .level = 3, .cost = 1, .rate = 50, .sentiment = 50, .wholeRate = 50,
         .wholeSentiment = 48, .partRate = 50, .partSentiment = 49},
        // at or below the fall: 1
        {.mobilisation = 0, .level = 0, .cost = 6, .rate = 20, .sentiment = 2, .wholeRate = 1,
         .wholeSentiment = 1, .partRate = 10, .partSentiment = 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Province 0 belongs wholly to house 1 and takes the full fall, province 1 half of it. In
        // the last case the fall is 20: a rate of 20 would reach 0 and stops at 1, while the
        // half-held province goes to 10. Sentiment drops by 2 or 1 and also stops at 1.
        Daim[1].mobilisation = c.mobilisation;
        Daim[1].level = c.level;
        Daim[1].cp = 10;
        Daim[1].fullMobilised = 0;
        for (int p : {0, 1}) {
            Kuni[p].harvestRate = c.rate;
            Kuni[p].sentiment = c.sentiment;
        }
        ApplyGeneralMobilisation(1);
        EXPECT_EQ(Daim[1].cp, 10 - c.cost);
        EXPECT_EQ(Daim[1].fullMobilised, 1);
        EXPECT_EQ(Kuni[0].harvestRate, c.wholeRate) << int{c.mobilisation};
        EXPECT_EQ(Kuni[0].sentiment, c.wholeSentiment);
        EXPECT_EQ(Kuni[1].harvestRate, c.partRate);
        EXPECT_EQ(Kuni[1].sentiment, c.partSentiment);
    }
}

}  // namespace
