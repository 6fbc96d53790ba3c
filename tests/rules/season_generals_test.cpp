/*
 * Pins the season's changes to generals at their limits: who wakes, whose corps loses a flag bit
 * and where abilities stop growing. Each test fills a few records, calls the rule directly and
 * reads Busyo or Gun afterwards. Chance is met by repeating over seeds or rounds.
 */
#include "rules/season_generals.h"

#include "data/game_records.h"
#include "data/random.h"
#include "season_fixture.h"

namespace {

class SeasonGenerals : public SeasonFixture {};

TEST_F(SeasonGenerals, MontoRiseOnlyUnderAStrongHouse) {
    // Province 18: castles 0 (house 1) and 1 (independent, with the dormant monto).
    Province(18, 0, 1);
    Castle(0, 1, 10);
    Castle(1, kNoHouse, 10);
    Corps(320, kNoHouse, 1, {40, 41});
    Busyo[40].status = 9;
    Daim[1].head = 2;
    Daim[1].level = 2;
    // Level 2 changes nothing. The same records at level 3 wake general 40, but not 41, whose
    // status was never 9.
    StirMonto();
    EXPECT_EQ(Busyo[40].status, 9);
    Daim[1].level = 3;
    StirMonto();
    EXPECT_EQ(Busyo[40].status, 2);
    EXPECT_EQ(Busyo[41].status, 0);
}

TEST_F(SeasonGenerals, VassalBitFallsOnlyForSmallCorpsAndNeverForTheShogun) {
    Province(0, 0, 0);
    Castle(0, 7, 10);
    SysDat.playerHouse = 1;
    Corps(64, 7, 0, {10});              // one member: r <= 4
    Corps(65, 7, 0, {20, 21, 22, 23});  // four: r <= 1
    Corps(66, 7, 0, {30});              // the shogun's
    SysDat.shogun = 30;
    int fullCleared = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        // Set again for each seed, because a bit cleared once would count in all later ones.
        for (uint16_t c : {64, 65, 66}) Gun[c].flags = 0x80;
        MakeCorpsHereditary();
        fullCleared += !(Gun[65].flags & 0x80);
        ASSERT_EQ(Gun[66].flags, 0x80);
    }
    EXPECT_GT(fullCleared, 0);
    EXPECT_LT(fullCleared, 40);
}

TEST_F(SeasonGenerals, TrainingAndMaturingStopAt200) {
    Province(0, 0, 0);  // an ownerless province
    Corps(320, kNoHouse, 0, {5});
    Busyo[5].military = Busyo[5].intellect = Busyo[5].politics = 200;
    Busyo[6].debutYear = 60;  // not yet in service
    Busyo[6].military = 200;
    SysDat.year = 1560;
    for (int i = 0; i < 100; ++i) {
        TrainGenerals();
        DriftUnseenGenerals();
    }
    EXPECT_EQ(Busyo[5].military, 200);
    EXPECT_EQ(Busyo[6].military, 200);
    // Shows that the drift reached general 6, so his steady 200 is the cap at work.
    EXPECT_GT(Busyo[6].intellect, 0);
}

}  // namespace
