/*
 * Checks the rules behind the missions straight on the global records, with no list or window in
 * between: moving a corps, ability growth, loyalty loss, poaching and agitation. Random results
 * are tested either through bounds that hold for each draw or by seeding twice, to foresee the
 * draw that the rule will make. After a poaching has succeeded, CheckGameData goes over the
 * records and must log no message, which shows that corps, castles and houses still agree.
 */
#include "rules/mission_rules.h"

#include "data/data_check.h"
#include "data/random.h"
#include "platform/ui/message_box.h"
#include "season_fixture.h"

namespace {

using MissionRules = SeasonFixture;

TEST_F(MissionRules, MoveCompactsBothCastlesAndRefusesAFullOne) {
    Castle(0, 1);
    Castle(1, 1);
    Corps(64, 1, 0, {10});
    Corps(65, 1, 0, {11});
    Corps(66, 1, 1, {12});
    EXPECT_TRUE(MoveCorpsBetweenCastles(64, 0, 1));
    EXPECT_EQ(Siro[0].garrison[0], 65);
    EXPECT_EQ(Siro[0].garrison[1], kNoCorps);
    EXPECT_EQ(Siro[1].garrison[1], 64);  // the third slot, compacted
    EXPECT_EQ(Gun[64].castle, 1);
    // Castle 1 now holds 66, 64 and 67, which fills its three slots. The refused move must leave
    // both castles as they were.
    Corps(67, 1, 1, {13});
    EXPECT_FALSE(MoveCorpsBetweenCastles(65, 0, 1));
    EXPECT_EQ(Gun[65].castle, 0);
    EXPECT_EQ(Siro[1].garrison[2], 67);
}

TEST_F(MissionRules, GrowthByPercentAndKind) {
    Corps(64, 1, 0, {10, 11, 12});
    Busyo[10].intellect = 200;
    Busyo[11].intellect = 50;
    Busyo[12].status = 1;
    Busyo[12].loyalty = Busyo[11].loyalty = 70;
    // The last argument is a chance in percent. At 100 each general below the ceiling of 200 gains
    // exactly 1, and at 0 nobody gains, so the test needs no seed.
    GrowCorpsAbilities(64, MissionIntellect, 100);
    EXPECT_EQ(Busyo[10].intellect, 200);
    EXPECT_EQ(Busyo[11].intellect, 51);
    EXPECT_EQ(Busyo[12].intellect, 1);
    GrowCorpsAbilities(64, MissionIntellect, 0);
    EXPECT_EQ(Busyo[11].intellect, 51);
    GrowCorpsAbilities(64, MissionLoyalty, 100);  // only retainers grow loyal
    EXPECT_EQ(Busyo[11].loyalty, 71);
    EXPECT_EQ(Busyo[12].loyalty, 70);
}

TEST_F(MissionRules, LoyaltyLossSparesFamilyAndStopsAtOne) {
    Corps(64, 1, 0, {10, 11, 12});
    Busyo[10].status = 1;
    Busyo[10].loyalty = 50;
    Busyo[11].loyalty = 1;
    Busyo[12].loyalty = 100;
    SeedRandom(5);
    // General 11 already stands at the floor of 1, so 200 rounds would bring out a step below it.
    // General 10 is spared by his status of 1.
    for (int i = 0; i < 200; ++i) LowerLoyaltyAfterMission(64, MissionLoyalty);
    EXPECT_EQ(Busyo[10].loyalty, 50);
    EXPECT_EQ(Busyo[11].loyalty, 1);
    EXPECT_LT(Busyo[12].loyalty, 100);
    EXPECT_GE(Busyo[12].loyalty, 1);
    Busyo[12].loyalty = 100;
    for (int i = 0; i < 50; ++i) LowerLoyaltyAfterMission(64, MissionMilitary);
    EXPECT_EQ(Busyo[12].loyalty, 100);
}

// House 1's corps 64 (intellect below 10, so the first step takes no loyalty) poaches from
// the independent corps 320 of four generals in castle 1.
class IndependentPoaching : public MissionRules {
  protected:
    void SetUp() override {
        MissionRules::SetUp();
        Build();
    }
    // Builds the records from nothing, so the test can call it again for each seed after a win has
    // taken general 22 out of corps 320.
    static void Build() {
        ClearRecords();
        SysDat.playerHouse = 0;
        Castle(0, 1);
        Castle(1, kNoHouse);
        Corps(64, 1, 0, {10});
        Busyo[10].intellect = 5;
        Corps(320, kNoHouse, 1, {20, 21, 22, 23});
        // The commander's loyalty counts at 160 percent, which puts 20 out of reach, while general
        // 22 counts at his plain 40: a roll of 40 fails and 41 wins him.
        Busyo[20].loyalty = 50;
        Busyo[22].loyalty = 40;
    }
};

TEST_F(IndependentPoaching, OnlyTheRollOfFiftyDecides) {
    int won = 0;
    for (uint32_t seed = 0; seed < 60'000; seed += 1000) {
        Build();
        SeedRandom(seed);
        const int roll = RandomUpTo(50);
        SeedRandom(seed);
        EXPECT_FALSE(ResolvePoaching(64, 20)) << seed;  // 50 x 160 / 100 = 80 beats every roll
        SeedRandom(seed);
        const bool result = ResolvePoaching(64, 22);
        EXPECT_EQ(result, roll > 40) << seed << " roll " << roll;
        if (!result) continue;
        ++won;
        const uint16_t n = Busyo[22].corps;
        EXPECT_GE(n, kHouseCorpsFirst);
        EXPECT_EQ(Gun[n].flags, 1);
        EXPECT_EQ(Siro[0].garrison[1], n);
        EXPECT_EQ(Gun[320].members[2], 23);  // reordered
        MessageBoxLog().clear();
        CheckGameData();
        EXPECT_TRUE(MessageBoxLog().empty());
    }
    // Guards against a run in which no roll passed 40, as the checks that follow a win would then
    // never have been made.
    EXPECT_GT(won, 0);
}

// A commander won takes his whole corps along, out of the other house's list.
TEST_F(MissionRules, WonCommanderBringsHisCorps) {
    SysDat.playerHouse = 0;
    Castle(0, 1);
    Castle(1, 2);
    Corps(64, 1, 0, {10});
    Corps(65, 2, 1, {11});
    Corps(66, 2, 1, {20, 21});
    Busyo[10].intellect = 5;
    Busyo[20].loyalty = 1;
    Daim[1].kokudaka = 100;
    Daim[2].kokudaka = 10;  // the power term alone (100) outweighs any loyalty
    Daim[1].relations[2] = Daim[2].relations[1] = 50;
    Busyo[20].military = Busyo[21].military = 200;  // worth 4 each, 2 each lost
    ASSERT_TRUE(ResolvePoaching(64, 20));
    const uint16_t n = Busyo[20].corps;
    EXPECT_EQ(Busyo[21].corps, n);
    EXPECT_EQ(Gun[66].members[0], kNoGeneral);
    EXPECT_EQ(Siro[1].garrison[1], kNoCorps);
    EXPECT_EQ(Daim[2].corpsList[1], kNoCorps);
    // Two generals changed sides at a loss of 2 each: 50 - 4 = 46.
    EXPECT_EQ(Daim[1].relations[2], 46);
    EXPECT_GE(Busyo[20].loyalty, 30);
    MessageBoxLog().clear();
    CheckGameData();
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(MissionRules, AgitationKeepsSentimentAtThirtyOrMore) {
    Province(0, 0, 0);
    Castle(0, 1);
    Corps(64, 1, 0, {10});
    struct Case {
        uint8_t sentiment;
        bool low;
    } cases[] = {{.sentiment = 100, .low = false},
                 {.sentiment = 29, .low = true},
                 {.sentiment = 5, .low = true}};
    for (const Case& c : cases) {
        Kuni[0].sentiment = c.sentiment;
        // From 100 the loss is at most 20, so the result stays at 80 or more. From 29 or 5 the
        // floor works upwards and the sentiment rises to 30.
        ApplyAgitation(64, 0);
        if (c.low)
            EXPECT_EQ(Kuni[0].sentiment, 30) << int{c.sentiment};
        else
            EXPECT_GE(Kuni[0].sentiment, 80);
    }
}

}  // namespace
