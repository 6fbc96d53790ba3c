#include "rules/independents_phase.h"

#include "data/data_check.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "platform/ui/message_box.h"
#include "rules/independent_regroup.h"
#include "rules/independent_targets.h"
#include "season_fixture.h"

namespace {

// Province 0 holds castles 0-5 in a row 0-1-2-3-4, castle 5 linked to 0 only.
class Independents : public SeasonFixture {
  protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        Build();
    }
    static void Build() {
        ClearRecords();
        SysDat.playerHouse = 0;
        SysDat.year = 1560;
        Province(0, 0, 5, 1000);
        for (uint16_t c = 0; c < 6; ++c) Castle(c, kNoHouse, 2, 2);
        for (uint16_t c = 0; c < 4; ++c) LinkBoth(c, uint16_t(c + 1), 5);
        LinkBoth(0, 5, 5);
        Kuni[0].aiScratch = 1;
    }

    // An independent corps of one general with the soldiers.
    static void Force(uint16_t corps, uint16_t castle, uint16_t general, uint16_t soldiers,
                      uint8_t status = 0) {
        Corps(corps, kNoHouse, castle, {general});
        Busyo[general].soldiers = soldiers;
        Busyo[general].status = status;
    }

    static void ExpectConsistent() {
        MessageBoxLog().clear();
        CheckGameData();
        for (const MessageBoxRecord& b : MessageBoxLog()) ADD_FAILURE() << b.text;
    }
};

TEST_F(Independents, WhoMayActBySeasonAndDifficulty) {
    struct Case {
        uint8_t season, difficulty;
        int least, most;  // provinces of 68 that may act
    } cases[] = {{.season = 2, .difficulty = 0, .least = 68, .most = 68},
                 {.season = 3, .difficulty = 0, .least = 68, .most = 68},
                 {.season = 0, .difficulty = 0, .least = 0, .most = 0},
                 {.season = 1, .difficulty = 2, .least = 68, .most = 68},
                 {.season = 0, .difficulty = 1, .least = 20, .most = 48}};
    for (const Case& c : cases) {
        SysDat.season = c.season;
        SysDat.difficulty = c.difficulty;
        BeginIndependentsPhase();
        int acting = 0;
        for (const KuniData& k : Kuni) acting += k.aiScratch;
        EXPECT_GE(acting, c.least) << int{c.season} << " " << int{c.difficulty};
        EXPECT_LE(acting, c.most) << int{c.season} << " " << int{c.difficulty};
    }
    EXPECT_EQ(SysDat.phase, 5);
}

TEST_F(Independents, JointProvincesByShareAndNeverCleared) {
    for (uint16_t c : {0, 1, 2}) Castle(c, 1, 2, 2);  // house 1 holds 3 of 6 equal castles
    BeginIndependentsPhase();
    EXPECT_EQ(Kuni[0].independentFlag, 0);
    Castle(3, 1, 2, 2);  // independents 33 %
    BeginIndependentsPhase();
    EXPECT_EQ(Kuni[0].independentFlag, 1);
    for (uint16_t c = 0; c < 4; ++c) Castle(c, kNoHouse, 2, 2);
    Castle(5, 1, 2, 2);  // 83 %: the mark stays
    BeginIndependentsPhase();
    EXPECT_EQ(Kuni[0].independentFlag, 1);
    Castle(5, kNoHouse, 2, 2);
    Kuni[0].independentFlag = 0;
    BeginIndependentsPhase();  // all of it
    EXPECT_EQ(Kuni[0].independentFlag, 1);
}

TEST_F(Independents, GrowthOfMontoAndRegulars) {
    SysDat.soldierCap = 100;
    Kuni[0].gunLevel = 3;
    Kuni[0].kokudaka = 0;
    Force(320, 0, 10, 495, 2);
    Force(321, 1, 11, 49);
    Force(322, 2, 12, 60);
    Siro[0].levelMax = 4;
    Siro[0].provisions = 50;
    Siro[1].provisions = 98;
    Kuni[0].independentFlag = 1;
    for (uint16_t c : {320, 321, 322}) GrowIndependentCorps(c);
    EXPECT_EQ(Busyo[10].soldiers, 500);
    EXPECT_EQ(Busyo[10].guns, 1);  // gun level 3 reaches the monto threshold
    EXPECT_EQ(Busyo[11].soldiers, 59);
    EXPECT_EQ(Busyo[11].guns, 1);  // the one gun of a gun province, no more below level 6
    EXPECT_EQ(Busyo[12].soldiers, 60);
    EXPECT_EQ(Siro[0].level, 3);
    EXPECT_EQ(Siro[0].provisions, 60);
    EXPECT_EQ(Siro[1].provisions, 100);
    EXPECT_EQ(Gun[320].flags, 2);
    GrowIndependentCorps(320);  // once per season for the castle
    EXPECT_EQ(Siro[0].level, 3);
    EXPECT_EQ(Siro[0].provisions, 60);
}

TEST_F(Independents, DormantMontoNeitherJoinsNorChooses) {
    Force(320, 2, 10, 400, 9);
    Force(321, 3, 11, 100);
    Kuni[0].independentFlag = 1;
    GrowIndependentCorps(320);
    EXPECT_EQ(Gun[320].flags, 0);
    Kuni[0].independentFlag = 0;
    GrowIndependentCorps(320);
    EXPECT_EQ(Gun[320].targetCastle, kNoCastle);
}

TEST_F(Independents, ConnectionMarksStopAtADormantMontoCastle) {
    Siro[2].independentId = Siro[3].independentId = 1;
    Force(320, 2, 10, 100, 9);
    MarkConnectedCastles(0, 0);
    EXPECT_EQ(Siro[0].actionFlag, ConnectedGroup);
    EXPECT_EQ(Siro[1].actionFlag, ConnectedGroup);
    EXPECT_EQ(Siro[2].actionFlag, ConnectedAttackable);
    EXPECT_EQ(Siro[3].actionFlag, ConnectedProvince);
    EXPECT_EQ(Siro[100].actionFlag, ConnectedElsewhere);
    Siro[2].independentId = 0;  // the walk goes on through 2, whose monto guards 3
    MarkConnectedCastles(0, 0);
    EXPECT_EQ(Siro[2].actionFlag, ConnectedGroup);
    EXPECT_EQ(Siro[3].actionFlag, ConnectedProvince);
}

// Castle 0 (group 0) faces castle 1 of another group.
TEST_F(Independents, SingleCorpsPicksTheStrongestWeakerNeighbour) {
    Siro[1].independentId = Siro[5].independentId = 1;
    Force(320, 0, 10, 149);
    Force(321, 1, 11, 50);
    Force(322, 5, 12, 60);
    ChooseIndependentTarget(320);  // below 150: never
    EXPECT_EQ(Gun[320].targetCastle, kNoCastle);
    Busyo[10].soldiers = 200;
    ChooseIndependentTarget(320);  // values 75 and 90
    EXPECT_EQ(Gun[320].targetCastle, 5);
    EXPECT_EQ(Gun[320].flags, 1);
    Kuni[0].aiScratch = 0;
    ChooseIndependentTarget(320);
    EXPECT_EQ(Gun[320].targetCastle, kNoCastle);
}

TEST_F(Independents, SingleCorpsTakesOnAStrongerCastleByChance) {
    Siro[1].independentId = 1;
    Force(320, 0, 10, 200);
    Force(321, 1, 11, 160);  // value 240: ratio 120
    int attacks = 0;
    for (uint32_t seed = 0; seed < 100'000; seed += 997) {
        SeedRandom(seed);
        const bool expected = RandomUpTo(100) < 30;
        SeedRandom(seed);
        ChooseIndependentTarget(320);
        EXPECT_EQ(Gun[320].targetCastle == 1, expected) << seed;
        attacks += expected;
    }
    EXPECT_GT(attacks, 0);
    Busyo[11].soldiers = 201;  // ratio 150: never
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SeedRandom(seed);
        ChooseIndependentTarget(320);
        EXPECT_EQ(Gun[320].targetCastle, kNoCastle);
    }
}

// The corps of castle 1 attacks castle 3 of another group from castle 2, its group's castle
// next to the target; a full staging castle is passed over.
TEST_F(Independents, SingleCorpsMovesToTheStagingCastle) {
    Siro[3].independentId = Siro[4].independentId = 1;
    Force(320, 1, 10, 300);
    Force(321, 3, 11, 100);
    Siro[1].levelMax = 0;
    ChooseIndependentTarget(320);
    ASSERT_EQ(Gun[320].targetCastle, 3);
    EXPECT_EQ(Gun[320].castle, 2);
    EXPECT_EQ(Siro[2].garrison[0], 320);
    EXPECT_EQ(Siro[1].garrison[0], kNoCorps);
    ExpectConsistent();
    Force(322, 2, 12, 10);
    Force(323, 2, 13, 10);
    Force(324, 0, 14, 300);  // castle 0 is linked to 1 only, which is the group's
    ChooseIndependentTarget(320);
    EXPECT_EQ(Gun[320].targetCastle, 3);
    EXPECT_EQ(Gun[320].castle, 2);
}

// Castles 0-2 and 5 are the independents' group; house 1 holds 3 and 4, with 400 soldiers at 3.
TEST_F(Independents, JointForceOfTheThreeStrongest) {
    Castle(3, 1, 2, 2);
    Castle(4, 1, 2, 2);
    Corps(64, 1, 3, {30});
    Busyo[30].soldiers = 400;
    Force(320, 0, 10, 100);
    Force(321, 0, 11, 150);
    Force(322, 1, 12, 90);
    Force(323, 1, 13, 500, 9);  // dormant: never listed
    Force(324, 2, 14, 80);
    RunJointOperation(320);
    // The force 340 meets 400 (ratio 117): a joint force goes on, from castle 2, and the three
    // are regrouped there into one corps of three generals.
    EXPECT_EQ(Siro[2].garrison[0], 321);
    EXPECT_EQ(Gun[321].members[0], 11);
    EXPECT_EQ(Gun[321].members[1], 10);
    EXPECT_EQ(Gun[321].members[2], 12);
    EXPECT_EQ(Gun[321].targetCastle, 3);
    EXPECT_EQ(Gun[321].flags, 1);
    EXPECT_EQ(Gun[320].castle, kNoCastle);
    EXPECT_EQ(Gun[322].castle, kNoCastle);
    // The one left (80) is too weak for a target: it only gathers in the lowest free castle.
    EXPECT_EQ(Gun[324].castle, 0);
    EXPECT_EQ(Gun[324].targetCastle, kNoCastle);
    EXPECT_EQ(Gun[323].castle, 1);
    EXPECT_EQ(Gun[323].flags, 0);
    ExpectConsistent();
}

// A joint force of 200 against a stronger castle: the draw of 0 or 1 turns it back only at a
// ratio of 149 (half the time) or 150 (always).
TEST_F(Independents, JointForceTurnsBackOnlyAtTheTop) {
    struct Case {
        uint16_t defenders;
        int least, most;  // attacks in 20 tries
    } cases[] = {{.defenders = 250, .least = 20, .most = 20},
                 {.defenders = 296, .least = 20, .most = 20},
                 {.defenders = 298, .least = 1, .most = 19},
                 {.defenders = 300, .least = 0, .most = 0}};
    for (const Case& c : cases) {
        int attacks = 0;
        for (uint32_t seed = 0; seed < 20'000; seed += 1000) {
            Build();
            Castle(3, 1, 2, 2);
            Castle(4, 1, 2, 2);
            Corps(64, 1, 3, {30});
            Busyo[30].soldiers = c.defenders;
            Force(320, 2, 10, 200);
            SeedRandom(seed);
            RunJointOperation(320);
            attacks += Gun[320].targetCastle == 3;
        }
        EXPECT_GE(attacks, c.least) << c.defenders;
        EXPECT_LE(attacks, c.most) << c.defenders;
    }
}

TEST_F(Independents, RegroupDealsGeneralsByStrength) {
    Corps(320, kNoHouse, 0, {10, 11});
    Corps(321, kNoHouse, 0, {12});
    Corps(322, kNoHouse, 0, {13});
    Busyo[13].status = 2;  // a monto corps stays out
    const uint16_t soldiers[] = {10, 300, 100, 50};
    for (int i = 0; i < 4; ++i) Busyo[10 + i].soldiers = soldiers[i];
    Gun[320].morale = 80;
    Gun[321].morale = 20;
    RegroupIndependentCorps(0);
    EXPECT_EQ(Gun[320].members[0], 11);
    EXPECT_EQ(Gun[320].members[1], 12);
    EXPECT_EQ(Gun[320].members[2], 10);
    EXPECT_EQ(Gun[320].morale, (300 * 80 + 100 * 20 + 10 * 80) / 410);
    EXPECT_EQ(Gun[321].members[0], kNoGeneral);
    EXPECT_EQ(Gun[321].castle, kNoCastle);
    EXPECT_EQ(Siro[0].garrison[1], 322);
    EXPECT_EQ(Busyo[12].corps, 320);
    ExpectConsistent();
}

}  // namespace
