/*
 * Checks seasonal growth at two levels: a table feeds hand-built provinces to the kokudaka
 * formula, then one call grows the global records and is checked against their ceilings. The table
 * passes the season as an argument, while the second test sets it in SysDat before the call. Only
 * the second test uses the fixture with the headless platform.
 */
#include "rules/season_growth.h"

#include "data/game_records.h"
#include "season_fixture.h"

namespace {

TEST(KokudakaGrowth, ByMaximumHalfFullnessRegionAndSeason) {
    const struct {
        uint16_t kokudaka, max;
        uint8_t region, season;
        int growth;
    } cases[] = {
        // more than half full: max / 100
        {.kokudaka = 1000, .max = 1500, .region = 1, .season = 1, .growth = 15},
        // half full or less: max / 50
        {.kokudaka = 700, .max = 1500, .region = 1, .season = 1, .growth = 30},
        // region 0 halves, truncating
        {.kokudaka = 1000, .max = 1500, .region = 0, .season = 1, .growth = 7},
        {.kokudaka = 30, .max = 40, .region = 1, .season = 0, .growth = 1},
        {.kokudaka = 30, .max = 40, .region = 1, .season = 2, .growth = 0},
        {.kokudaka = 30, .max = 40, .region = 1, .season = 1, .growth = 0},
        {.kokudaka = 70, .max = 80, .region = 1, .season = 0, .growth = 1},
        {.kokudaka = 70, .max = 80, .region = 1, .season = 2, .growth = 1},
        {.kokudaka = 70, .max = 80, .region = 1, .season = 3, .growth = 0},
        // computes to more than 0 already
        {.kokudaka = 90, .max = 100, .region = 1, .season = 2, .growth = 1},
        {.kokudaka = 40, .max = 100, .region = 1, .season = 1, .growth = 2},
        // above 100 nothing extra
        {.kokudaka = 120, .max = 150, .region = 0, .season = 0, .growth = 0},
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
    // In season 0 the formula gives 1000 / 100 = 10, so 995 would reach 1005 without the cap.
    Kuni[0].kokudaka = 995;
    Kuni[0].kokudakaMax = 1000;
    Kuni[0].region = 1;
    // Starts above its maximum, so the result must be pulled down to 60, not merely kept from
    // rising.
    Kuni[1].mine = 90;
    Kuni[1].mineMax = 60;
    Kuni[2].sentiment = 100;
    // The size of the gain is not pinned here; one point below the limit, any gain must still end
    // at 100 or less.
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
