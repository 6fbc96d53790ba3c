/*
 * Checks the growth formula on bare provinces first, then the whole seasonal update on records
 * placed close to their limits. The update must stop each value at its maximum and still move the
 * smallest ones.
 */
#include "rules/season_growth.h"

#include "data/game_records.h"
#include "season_fixture.h"

namespace {

TEST(KokudakaGrowth, ByMaximumHalfFullnessRegionAndSeason) {
    // A computed 0 becomes 1 only in some seasons: 30 of 40 gives 40 / 100 = 0, which season 0
    // raises to 1 and seasons 1 and 2 leave.
    const struct {
        uint16_t kokudaka, max;
        uint8_t region, season;
        int growth;
    } cases[] = {
        {1000, 1500, 1, 1, 15},  // more than half full: max / 100
        {700, 1500, 1, 1, 30},   // half full or less: max / 50
        {1000, 1500, 0, 1, 7},   // region 0 halves, truncating
        {30, 40, 1, 0, 1},      {30, 40, 1, 2, 0},  {30, 40, 1, 1, 0},
        {70, 80, 1, 0, 1},      {70, 80, 1, 2, 1},  {70, 80, 1, 3, 0},
        {90, 100, 1, 2, 1},     {40, 100, 1, 1, 2},  // computes to more than 0 already
        {120, 150, 0, 0, 0},                         // above 100 nothing extra
    };
    for (const auto& c : cases) {
        KuniData k{};
        k.kokudaka = c.kokudaka;
        k.kokudakaMax = c.max;
        k.region = c.region;
        EXPECT_EQ(KokudakaGrowth(k, c.season), c.growth)
            << c.kokudaka << "/" << c.max << " region " << int(c.region) << " season "
            << int(c.season);
    }
}

class SeasonGrowth : public SeasonFixture {};

TEST_F(SeasonGrowth, ValuesStopAtTheirMaxima) {
    SysDat.season = 0;
    // Growth would be 1000 / 100 = 10, which passes the maximum, so only 5 is gained.
    Kuni[0].kokudaka = 995;
    Kuni[0].kokudakaMax = 1000;
    Kuni[0].region = 1;
    // Starts above its maximum and is expected to be brought down to it.
    Kuni[1].mine = 90;
    Kuni[1].mineMax = 60;
    Kuni[2].sentiment = 100;
    Kuni[3].sentiment = 99;
    Siro[0].town = 99;
    Siro[0].townMax = 100;
    Siro[1].town = 0;
    Siro[1].townMax = 10;  // 3 % is 0: at least 1
    GrowProvincesAndCastles();
    EXPECT_EQ(Kuni[0].kokudaka, 1000);
    EXPECT_EQ(Kuni[1].mine, 60);
    EXPECT_EQ(Kuni[2].sentiment, 100);
    EXPECT_LE(Kuni[3].sentiment, 100);
    EXPECT_GE(Kuni[4].sentiment, 1);  // at most 50 always gains
    EXPECT_EQ(Siro[0].town, 100);
    EXPECT_EQ(Siro[1].town, 1);
}

}  // namespace
