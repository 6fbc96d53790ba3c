/*
 * Pins the arithmetic of the house and corps rules with hand-computed results. Each test fills a
 * few records and calls the rule, which finds castles, corps and generals through those records.
 * Rounding is the main concern: the inputs are chosen so that dividing at another point would
 * change the result.
 */
#include "data/house_rules.h"

#include "data/province_rules.h"
#include "record_fixture.h"

using HouseRules = RecordFixture;

// The rows sit on the edges of the rank steps: titles 1 and 4 share rank 9 and 5 starts rank 10,
// while 38 is the last title with a rank and 39 gives 0.
TEST_F(HouseRules, TitleRanks) {
    struct Case {
        uint8_t title;
        int rank;
    } cases[] = {{.title = 0, .rank = 8},   {.title = 1, .rank = 9},   {.title = 4, .rank = 9},
                 {.title = 5, .rank = 10},  {.title = 28, .rank = 15}, {.title = 29, .rank = 16},
                 {.title = 30, .rank = 17}, {.title = 38, .rank = 25}, {.title = 39, .rank = 0},
                 {.title = 40, .rank = 0},  {.title = 0xFF, .rank = 0}};
    for (const Case& c : cases) EXPECT_EQ(GetTitleRank(c.title), c.rank) << int{c.title};
}

TEST_F(HouseRules, SoldierLimits) {
    struct Case {
        uint8_t level, mobilisation;
        uint16_t kokudaka;
        int limit;
    } cases[] = {
        // (198 + 100 + 200) per hundred
        {.level = 0, .mobilisation = 0, .kokudaka = 100, .limit = 498},
        // (49 + 40 + 200) x 2.5, rounded down
        {.level = 3, .mobilisation = 50, .kokudaka = 250, .limit = 722},
        // only the base 200 remains
        {.level = 5, .mobilisation = 100, .kokudaka = 1000, .limit = 2000},
        {.level = 2, .mobilisation = 30, .kokudaka = 0, .limit = 0},
    };
    // The product is formed before the division: 289 x 250 / 100 gives 722, where cutting 250 /
    // 100 to 2 first would give 578. With no kokudaka even the base 200 yields nothing.
    for (const Case& c : cases) {
        Daim[4].level = c.level;
        Daim[4].mobilisation = c.mobilisation;
        Daim[4].kokudaka = c.kokudaka;
        EXPECT_EQ(ComputeDaimyoSoldierLimit(4), c.limit)
            << int{c.level} << " " << int{c.mobilisation} << " " << c.kokudaka;
    }
}

// Each province's term is rounded down before it is added.
TEST_F(HouseRules, KokudakaSumsRoundedShares) {
    // House 4 holds one castle of two in each province, so each gives 99 / 2 = 49 and the sum is
    // 98; rounding only the total would give 99.
    Province(0, 0, 1, 99);
    Province(1, 2, 3, 99);
    Castle(0, 4);
    Castle(1, 5);
    Castle(2, 4);
    Castle(3, 5);
    EXPECT_EQ(UpdateDaimyoKokudaka(4), 98);
    EXPECT_EQ(Daim[4].kokudaka, 98);
}

TEST_F(HouseRules, CorpsAbilitiesAndSums) {
    Castle(0, 4);
    Corps(70, 4, 0, {10, 11, 12});
    Busyo[10].military = 100;
    Busyo[11].military = 180;
    Busyo[12].military = 50;
    Busyo[10].intellect = 150;
    Busyo[11].intellect = 40;
    Busyo[10].politics = 19;
    Busyo[10].soldiers = 30;
    Busyo[12].soldiers = 20;
    Busyo[11].guns = 7;
    Corps(71, 4, 0, {13});
    Busyo[13].soldiers = 5;

    // An ability adds the best member's value to the first member's, then divides by 20. Intellect
    // shows it is not the two best: general 10 is both first and best, so 150 counts twice and
    // general 11's 40 is ignored.
    EXPECT_EQ(GetCorpsMilitary(70), (180 + 100) / 20);
    EXPECT_EQ(GetCorpsIntellect(70), (150 + 150) / 20);
    EXPECT_EQ(GetCorpsPolitics(70), (19 + 19) / 20);
    EXPECT_EQ(RateCorps(70), 14 + 15 + 3);
    EXPECT_EQ(SumCorpsSoldiers(70), 50);
    EXPECT_EQ(SumCorpsGuns(70), 7);
    // Corps 71 stands in the same castle, so its 5 soldiers join the 50 of corps 70.
    EXPECT_EQ(SumCastleSoldiers(0), 55);
    EXPECT_EQ(SumDaimyoSoldiers(4), 55u);
    // Having no corps is a valid argument here and rates 0.
    for (auto f : {GetCorpsMilitary, GetCorpsIntellect, GetCorpsPolitics, RateCorps})
        EXPECT_EQ(f(kNoCorps), 0);
    EXPECT_EQ(SumCorpsSoldiers(kNoCorps), 0);
}
