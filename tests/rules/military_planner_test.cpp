/*
 * Checks the computer house's military planning step by step on a small map, with kHouse (reached
 * through H()) facing kRival. A test writes the global records, runs one planner function and
 * reads back what it changed; the last test runs the whole phase through ThinkMilitary. CP and
 * gold are reserved by moving them from the house's own stock into pools, and later steps spend
 * from a pool, so tests of those steps fill the pool by hand. Several tests call
 * UpdateDaimyoKokudaka after changing land, before the planner step runs. Loops must restore
 * whatever the previous case spent.
 */
#include "rules/military_planner.h"

#include <gtest/gtest.h>

#include "data/house_rules.h"
#include "rules/house_thinking.h"
#include "rules/planner_fixture.h"

namespace {

class MilitaryPlannerTest : public PlannerFixture {
  protected:
    // H's four generals of 10 soldiers in province 0 (kokudaka 500) and general 6 alone in
    // province 2 of the given kokudaka, both at sentiment 100; one CP to recruit with.
    static void TwoRecruitingProvinces(uint16_t kokudaka) {
        Land(2, 3, kHouse, kokudaka);
        Generals({6}, 10);
        Corps(66, kHouse, 3, {6});
        Kuni[0].kokudaka = 500;
        Kuni[0].sentiment = Kuni[2].sentiment = 100;
        for (uint16_t g = 0; g < 4; ++g) Busyo[g].soldiers = 10;
        // With 1000 gold at hand, the single CP is what limits recruiting to one province.
        H().cp = 1;
        H().gold = 1000;
        // Comes last, once the kokudaka of both provinces is set, so that the house's total
        // includes them.
        UpdateDaimyoKokudaka(kHouse);
    }
};

// One row of the stance table. With a cap of 100 each, the four generals can hold 400, so
// soldiersEach of 10, 50 and 95 stand for 40, 200 and 380 in all.
struct StanceCase {
    uint8_t season, stage, mobilisation;
    uint16_t soldiersEach;  // of the four generals (cap 100)
    uint8_t expected;
};

// Many rows differ from another in a single field, so a failure points to one rule. The first two
// differ only in game stage, and the rows with 95 soldiers change either the mobilisation or the
// season.
TEST_F(MilitaryPlannerTest, StanceFollowsSeasonStageAndLimits) {
    // clang-format off
    const StanceCase cases[] = {
        // far below both limits
        {.season = 0, .stage = 1, .mobilisation = 0, .soldiersEach = 10, .expected = kStanceRest},
        // game stage 0 never rests
        {.season = 0, .stage = 0, .mobilisation = 0, .soldiersEach = 10,
         .expected = kStanceMobilise},
        // autumn
        {.season = 2, .stage = 0, .mobilisation = 0, .soldiersEach = 10, .expected = kStanceSteady},
        // not far below the generals' capacity
        {.season = 1, .stage = 1, .mobilisation = 0, .soldiersEach = 50,
         .expected = kStanceMobilise},
        // mobilised already
        {.season = 1, .stage = 1, .mobilisation = 80, .soldiersEach = 50,
         .expected = kStanceSteady},
        // near the capacity in spring
        {.season = 0, .stage = 1, .mobilisation = 0, .soldiersEach = 95,
         .expected = kStanceMobilise},
        // ... with mobilisation above 79
        {.season = 0, .stage = 1, .mobilisation = 80, .soldiersEach = 95,
         .expected = kStanceSteady},
        // ... in winter
        {.season = 3, .stage = 1, .mobilisation = 0, .soldiersEach = 95, .expected = kStanceSteady},
    };
    // clang-format on
    for (const StanceCase& c : cases) {
        SysDat.season = c.season;
        SysDat.gameStage = c.stage;
        H().mobilisation = c.mobilisation;
        for (uint16_t g = 0; g < 4; ++g) Busyo[g].soldiers = c.soldiersEach;
        UpdateDaimyoKokudaka(kHouse);
        ChooseMilitaryStanceAI();
        EXPECT_EQ(H().aiStance, c.expected)
            << "season " << int(c.season) << " stage " << int(c.stage) << " mobilisation "
            << int(c.mobilisation) << " soldiers " << c.soldiersEach;
    }
}

// One row of the reserve table; expectedPool is the CP moved into the operations pool, 0 when the
// house declines.
struct MobilisationCase {
    uint8_t difficulty, harvest;
    uint32_t gold;
    uint8_t expectedPool;
};

TEST_F(MilitaryPlannerTest, MobilisationReserveNeedsDifficultyAndSettledLand) {
    // House 5 holds 79 % of province 0: castle weights 77 + 2 against 19 + 2.
    Siro[0].level = 77;
    Province(0, 0, 1, 100);
    Castle(1, kRival, 19);
    const MobilisationCase cases[] = {
        {.difficulty = 0, .harvest = 100, .gold = 1000, .expectedPool = 0},  // never at 初級
        // 79 % with harvest 60 is not unsettled
        {.difficulty = 1, .harvest = 60, .gold = 0, .expectedPool = 6},
        {.difficulty = 1, .harvest = 40, .gold = 0, .expectedPool = 0},  // unsettled and poor
        // unsettled but rich enough: gold >= 79 x 1 x 2
        {.difficulty = 1, .harvest = 40, .gold = 800, .expectedPool = 6},
    };
    // CP and the pool are both reset for each case, because a successful reserve changes the two
    // together.
    for (const MobilisationCase& c : cases) {
        SysDat.difficulty = c.difficulty;
        SysDat.season = 0;
        Kuni[0].harvestRate = c.harvest;
        H().gold = c.gold;
        H().cp = 20;
        H().aiCpPools[kCpOperations] = 0;
        // The stance is set directly, as ChooseMilitaryStanceAI does not run here.
        H().aiStance = kStanceMobilise;
        UpdateDaimyoKokudaka(kHouse);
        ReserveMobilizationCpAI();
        EXPECT_EQ(H().aiCpPools[kCpOperations], c.expectedPool)
            << "difficulty " << int(c.difficulty) << " harvest " << int(c.harvest);
        // The reserve is a transfer and not a payment: 20 - 6 = 14 stays free and 6 waits in the
        // pool.
        EXPECT_EQ(H().cp, 20 - c.expectedPool);
    }
}

TEST_F(MilitaryPlannerTest, DiplomacyBudgetAndTheHousesCourted) {
    SysDat.gameStage = 1;
    H().personality = 1;
    H().cp = 10;
    H().gold = 1000;
    ReserveDiplomacyBudgetAI();
    // A fifth of each stock goes to diplomacy here: 10 / 5 = 2 CP and 1000 / 5 = 200 gold, leaving
    // 8 and 800.
    EXPECT_EQ(H().aiCpPools[kCpDiplomacy], 2);
    EXPECT_EQ(uint32_t(H().aiGoldPools[kGoldDiplomacy]), 200u);
    EXPECT_EQ(H().cp, 8);
    EXPECT_EQ(uint32_t(H().gold), 800u);

    // The rival is four times larger (class 1): courted unless relations are poor.
    Kuni[1].kokudaka = 400;
    UpdateDaimyoKokudaka(kHouse);
    UpdateDaimyoKokudaka(kRival);
    for (uint8_t relation : {50, 40}) {
        H().relations[kRival] = relation;
        // The first pass puts the rival in slot 0. Unless the list is emptied, the second pass
        // would still find him there and could not show that poor relations keep him out.
        std::fill(std::begin(H().aiDiplomacyHouses), std::end(H().aiDiplomacyHouses), kNoHouse);
        AssessNeighborHousesAI();
        EXPECT_EQ(H().aiDiplomacyHouses[0], relation > 40 ? kRival : kNoHouse) << int(relation);
    }
    // A much smaller rival (class 6, 7 without more soldiers) is left alone by a calm house.
    H().relations[kRival] = 50;
    Kuni[1].kokudaka = 40;
    UpdateDaimyoKokudaka(kRival);
    H().aiDiplomacyHouses[0] = kNoHouse;
    AssessNeighborHousesAI();
    EXPECT_EQ(H().aiDiplomacyHouses[0], kNoHouse);
}

TEST_F(MilitaryPlannerTest, HostileCastlesSpareFriendsUntilStageTwo) {
    H().hostilityThreshold = 70;
    for (uint8_t stage : {1, 2}) {
        SysDat.gameStage = stage;
        // Values on either side of the threshold of 70: at stage 1, 69 makes the castle a target
        // and 70 spares it. At stage 2 both are targets.
        for (uint8_t relation : {69, 70}) {
            H().relations[kRival] = relation;
            MarkHostileCastles();
            EXPECT_EQ(Siro[2].aiTarget, relation < 70 || stage == 2 ? 1 : 0)
                << "stage " << int(stage) << " relation " << int(relation);
            EXPECT_EQ(Siro[0].aiTarget, 0);
        }
    }
    // Stage 2 is still set and the castle was marked by the last pass, so this shows two things: a
    // courted house is exempt even then, and MarkHostileCastles clears old marks as well as
    // setting new ones.
    H().aiDiplomacyHouses[0] = kRival;
    MarkHostileCastles();
    EXPECT_EQ(Siro[2].aiTarget, 0);
}

TEST_F(MilitaryPlannerTest, RecruitsFillTheCorpsLowestFirst) {
    Kuni[0].kokudaka = 500;
    Kuni[0].sentiment = 100;
    Kuni[0].recruitMorale = 80;
    Gun[kCorps].morale = 40;
    Busyo[0].soldiers = 10;
    Busyo[1].soldiers = 30;
    Busyo[2].soldiers = Busyo[3].soldiers = 100;
    H().cp = 1;
    H().gold = 3;  // pays for 30 tens only
    UpdateDaimyoKokudaka(kHouse);
    RecruitSoldiersAI();
    // The 30 recruits first lift general 0 from 10 to 30, level with general 1; the last 10 are
    // split evenly, giving 35 each. The two generals at 100 get none.
    EXPECT_EQ(Busyo[0].soldiers, 35);
    EXPECT_EQ(Busyo[1].soldiers, 35);
    EXPECT_EQ(H().cp, 0);
    EXPECT_EQ(uint32_t(H().gold), 0u);
    EXPECT_EQ(Kuni[0].recruitPool, 0);
    EXPECT_LT(Kuni[0].kokudaka, 500);
    EXPECT_LT(Kuni[0].sentiment, 100);
    // The average is weighted by headcount. The 240 old soldiers (10 + 30 + 100 + 100) bring 40
    // and the 30 recruits bring 80: 12000 / 270 = 44 after integer division.
    EXPECT_EQ(Gun[kCorps].morale, (40 * 240 + 80 * 30) / 270);
}

TEST_F(MilitaryPlannerTest, RecruitingStopsWithoutPoolCpOrRoom) {
    H().gold = 1000;
    UpdateDaimyoKokudaka(kHouse);
    // Each case blocks recruiting for a different reason. Zero sentiment makes the pool product
    // zero however large the province is.
    struct Case {
        uint8_t sentiment, cp;
        uint16_t soldiersEach;
        const char* why;
    };
    for (const Case c :
         {Case{.sentiment = 0, .cp = 5, .soldiersEach = 10, .why = "no pool"},
          Case{.sentiment = 100, .cp = 0, .soldiersEach = 10, .why = "no cp"},
          Case{.sentiment = 100, .cp = 5, .soldiersEach = 200, .why = "above the soldier limit"}}) {
        Kuni[0].sentiment = c.sentiment;
        H().cp = c.cp;
        for (uint16_t g = 0; g < 4; ++g) Busyo[g].soldiers = c.soldiersEach;
        RecruitSoldiersAI();
        EXPECT_EQ(Busyo[0].soldiers, c.soldiersEach) << c.why;
        // A step that recruits nobody must not charge CP.
        EXPECT_EQ(H().cp, c.cp) << c.why;
    }
}

TEST_F(MilitaryPlannerTest, GunsGoFirstToTheGunlessThenLevelTheBestCorps) {
    Kuni[0].gunLevel = 7;  // 3 CP, 10 units, 60 gold
    Busyo[0].military = 100;
    Busyo[1].military = 50;
    Busyo[0].intellect = Busyo[1].intellect = 0;
    Busyo[0].guns = Busyo[1].guns = 0;
    Busyo[2].guns = Busyo[3].guns = 12;
    for (uint16_t g = 0; g < 4; ++g) Busyo[g].soldiers = 100;
    H().cp = 5;
    // One gold above the price of 60; exactly 60 would not be enough, as GunPurchaseGates shows.
    H().gold = 61;
    BuyProvinceGunsAI();
    EXPECT_EQ(Busyo[0].guns, 6);  // 1, then 5 while below 5
    // General 1 gets what is left of the 10 units after general 0's 6. General 0 has the higher
    // military value and comes out ahead.
    EXPECT_EQ(Busyo[1].guns, 4);
    EXPECT_EQ(Busyo[2].guns, 12);
    EXPECT_EQ(H().cp, 2);
    EXPECT_EQ(uint32_t(H().gold), 1u);
    EXPECT_EQ(Kuni[0].gunsBoughtFlag, 1);

    // The second purchase needs twice the price and another province.
    H().cp = 20;
    // CP and gold are plentiful, so only the lack of another province to buy in can prevent the
    // purchase.
    H().gold = 1000;
    BuyMoreProvinceGunsAI();
    EXPECT_EQ(Busyo[0].guns, 6);
}

// A purchase must leave something over. It costs 3 CP and 60 gold, yet 4 CP or exactly 60 gold is
// refused, while 5 CP with 61 gold goes through.
TEST_F(MilitaryPlannerTest, GunPurchaseGates) {
    Kuni[0].gunLevel = 7;
    struct Case {
        uint8_t cp;
        uint32_t gold;
        bool buys;
    };
    for (const Case c :
         {Case{.cp = 5, .gold = 61, .buys = true}, Case{.cp = 4, .gold = 61, .buys = false},
          Case{.cp = 5, .gold = 60, .buys = false}}) {
        // The check reads whether general 0 has guns, so those bought in the first case must be
        // taken away again.
        Busyo[0].guns = 0;
        H().cp = c.cp;
        H().gold = c.gold;
        BuyProvinceGunsAI();
        EXPECT_EQ(Busyo[0].guns > 0, c.buys) << int(c.cp) << " " << c.gold;
    }
}

TEST_F(MilitaryPlannerTest, CastleWorksStockThenBuild) {
    Siro[0].level = 2;
    Siro[0].terrain = 3;
    Siro[0].levelMax = 10;
    Siro[0].provisions = 10;
    // A castle without foreign links that is not the largest is left alone.
    Province(0, 0, 1, 100);
    Castle(1, kHouse, 1);
    // Castle 1 has room to grow and the same low provisions as castle 0, so nothing but its
    // position and size explains why it is passed over.
    Siro[1].levelMax = 5;
    Siro[1].provisions = 10;
    H().gold = 1000;
    H().aiCpPools[kCpMilitary] = 3;
    DevelopCastlesAI();
    EXPECT_EQ(Siro[0].provisions, 20);
    EXPECT_EQ(Siro[0].level, 4);  // two levels for 2 x 5 x 15 / 4 = 37
    // Stocking 10 provisions costs 5 gold and the building 150 / 4 = 37, rounded down, so 958
    // remain.
    EXPECT_EQ(uint32_t(H().gold), 1000u - 5 - 37);
    EXPECT_EQ(Siro[1].level, 1);
    EXPECT_EQ(Siro[1].provisions, 10);
    // Stocking and building take one CP each, 3 - 2 = 1. The unspent point shows that the loop
    // also ends when no castle qualifies, not only when the pool is empty.
    EXPECT_EQ(H().aiCpPools[kCpMilitary], 1);  // no castle left to score
}

TEST_F(MilitaryPlannerTest, CastleWorksStayWithinTheHouseLevel) {
    Siro[0].level = 7;  // above 0 x 6 + 6
    Siro[0].provisions = 50;
    H().gold = 1000;
    H().aiCpPools[kCpMilitary] = 3;
    DevelopCastlesAI();
    EXPECT_EQ(Siro[0].level, 7);
    EXPECT_EQ(Siro[0].provisions, 60);
    // The limit becomes 1 x 6 + 6 = 12, so the castle at 7 may grow by its two levels to 9. The
    // pool is not refilled: this call works with what the first one left.
    H().level = 1;
    // The score from the first call is cleared so that the castle can be weighed afresh.
    Siro[0].aiScore = 0;
    DevelopCastlesAI();
    EXPECT_EQ(Siro[0].level, 9);
}

TEST_F(MilitaryPlannerTest, OneProvinceRecruitedPerCp) {
    TwoRecruitingProvinces(500);
    RecruitSoldiersAI();
    EXPECT_GT(Busyo[0].soldiers, 10);  // the stronger corps' province
    EXPECT_EQ(Busyo[6].soldiers, 10);
    // The pool is worked out for both provinces, but only the one recruited from is emptied. The
    // next test depends on this to read the untouched figure.
    EXPECT_GT(Kuni[2].recruitPool, 0);
    EXPECT_EQ(Kuni[0].recruitPool, 0);
}

// share x kokudaka x (50..99) x sentiment passes 32 bits here, for the computer as for the
// player: the pool of the province not recruited keeps the whole product.
TEST_F(MilitaryPlannerTest, RecruitPoolOfALargeProvince) {
    TwoRecruitingProvinces(20000);
    RecruitSoldiersAI();
    EXPECT_EQ(Busyo[6].soldiers, 10);
    // The bounds are 10000 and 19800. The product before dividing is at least 10,000,000,000,
    // beyond 32 bits; 100 x 20000 still fits an int, and the LL on the next factor makes the rest
    // 64-bit.
    EXPECT_GE(Kuni[2].recruitPool, 100 * 20000 * 50LL * 100 / 1000000);
    EXPECT_LE(Kuni[2].recruitPool, 100 * 20000 * 99LL * 100 / 1000000);
}

TEST_F(MilitaryPlannerTest, MobilisationRaiseByYearAndSize) {
    UpdateDaimyoKokudaka(kHouse);
    UpdateDaimyoKokudaka(kRival);
    H().mobilisationStep = 10;
    // 1560 with the largest house's size: 60 x 500 / (300 + 300) = 50.
    struct Case {
        uint8_t mobilisation, pool, expected;
    };
    // A house at or below the limit of 50 may raise, and the step may carry it past: 50 becomes
    // 60, while 51 stays. Four CP in the pool are too few. In the last case 95 + 10 is cut to 100,
    // although the limit is 108.
    for (const Case c : {Case{.mobilisation = 50, .pool = 5, .expected = 60},
                         Case{.mobilisation = 51, .pool = 5, .expected = 51},
                         Case{.mobilisation = 50, .pool = 4, .expected = 50},
                         Case{.mobilisation = 95, .pool = 9, .expected = 100}}) {
        H().mobilisation = c.mobilisation;
        H().aiCpPools[kCpMilitary] = c.pool;
        // The year stays at 1630 once set, so this case has to be the last.
        if (c.mobilisation == 95) SysDat.year = 1630;  // 130 x 500 / 600 = 108
        RaiseMobilizationAI();
        EXPECT_EQ(H().mobilisation, c.expected) << int(c.mobilisation) << " pool " << int(c.pool);
    }
}

TEST_F(MilitaryPlannerTest, AHouseWithoutKokudaka) {
    // With a total of zero, any comparison of sizes that divides by the house's own kokudaka needs
    // a special case. Both steps below must get through it with a definite answer.
    Kuni[0].kokudaka = 0;
    UpdateDaimyoKokudaka(kHouse);
    UpdateDaimyoKokudaka(kRival);
    // Every neighbour looks overwhelming.
    H().aiCpPools[kCpDiplomacy] = 1;
    AssessNeighborHousesAI();
    EXPECT_EQ(H().aiDiplomacyHouses[0], kRival);
    EXPECT_EQ(Daim[kRival].scratchMark, 1);
    // No mobilisation raise at all.
    H().mobilisationStep = 10;
    // A step of 10 and a pool of 5 were enough for a raise in the test above, so the missing
    // kokudaka is what prevents it here.
    H().aiCpPools[kCpMilitary] = 5;
    RaiseMobilizationAI();
    EXPECT_EQ(H().mobilisation, 0);
}

TEST_F(MilitaryPlannerTest, StipendRaisesStopAt250AndWhenLoyal) {
    Kuni[0].kokudaka = 5000;
    H().level = 5;  // steps of 15
    Busyo[1].stipend = 245;
    Busyo[1].loyalty = 90;
    Busyo[1].military = 150;
    H().aiCpPools[kCpMilitary] = 5;
    RaiseStipendsAI();
    // 245 + 15 would be 260, so the raise is cut to 250. Having reached the limit, he takes only
    // one CP out of the five.
    EXPECT_EQ(Busyo[1].stipend, 250);
    EXPECT_GE(Busyo[1].loyalty, 100);
    EXPECT_EQ(H().aiCpPools[kCpMilitary], 4);
    EXPECT_EQ(Busyo[2].stipend, 0);  // loyal already
}

TEST_F(MilitaryPlannerTest, RetirementSparesTheAbleAndTheYoung) {
    Busyo[1].age = 50;
    Busyo[1].military = Busyo[1].intellect = Busyo[1].politics = 40;
    Busyo[2].age = 50;
    Busyo[2].military = 90;  // 9 + 6 + 6 > 10 and able
    std::memcpy(Busyo[1].name, "OLDONE", 6);
    H().aiCpPools[kCpMilitary] = 3;
    RetireGeneralsAI();
    EXPECT_EQ(H().aiCpPools[kCpMilitary], 2);
    // The record passes to a younger successor in place, which is why the age falls while the
    // corps checked below stays the same.
    EXPECT_LT(Busyo[1].age, 50);
    EXPECT_EQ(Busyo[2].age, 50);
    EXPECT_EQ(Busyo[1].corps, kCorps);
}

TEST_F(MilitaryPlannerTest, ReorganisationPutsTheHeadInCommandAndKeepsEveryone) {
    // Corps 64 led by general 1 with the head as a member; corps 65 of three more.
    Gun[kCorps].members[0] = 1;
    Gun[kCorps].members[1] = 0;
    Generals({4, 5, 6}, 20);
    Corps(65, kHouse, 0, {4, 5, 6});
    Busyo[4].loyalty = Busyo[6].loyalty = 90;
    // General 5 is loyal but weak. With 10 military against loyalty of 90 for the other two, he
    // shows that loyalty outweighs ability when a commander is chosen.
    Busyo[5].loyalty = 150;
    Busyo[5].military = 10;
    Busyo[1].military = 200;
    ReorganizeCorpsAI();
    EXPECT_EQ(Gun[kCorps].members[0], 0);
    int placed = 0;
    // Membership is stored twice, in the corps and in the general, so each listed member must
    // point back to the corps that lists him. The count of 7 (0 to 3 and 4 to 6) shows that nobody
    // was dropped.
    for (uint16_t corps : {kCorps, uint16_t(65)})
        for (uint16_t g : Gun[corps].members)
            if (g != kNoGeneral) {
                ++placed;
                EXPECT_EQ(Busyo[g].corps, corps);
            }
    EXPECT_EQ(placed, 7);
    EXPECT_EQ(Gun[kCorps].members[1], 1);  // the best rated joins the head
    EXPECT_EQ(Gun[65].members[0], 5);      // the loyal one commands the rest
    ExpectConsistent();
}

TEST_F(MilitaryPlannerTest, WholeTurnReturnsTheMilitaryPoolAndSkipsHeadlessHouses) {
    H().cp = 20;
    H().gold = 500;
    SysDat.gameStage = 1;
    UpdateDaimyoKokudaka(kRival);
    ThinkMilitary(kHouse);
    EXPECT_EQ(H().aiCpPools[kCpMilitary], 0);
    EXPECT_GE(H().hostilityThreshold, 61);
    EXPECT_LE(H().hostilityThreshold, 80);
    // The raised CP, less what was spent, is left in cp and the later phases' pools.
    EXPECT_LE(H().cp + H().aiCpPools[kCpPolitical] + H().aiCpPools[kCpDiplomacy] +
                  H().aiCpPools[kCpMoves] + H().aiCpPools[kCpOperations],
              20 * 5 / 4);
    EXPECT_GT(H().aiCpPools[kCpPolitical], 0);
    ExpectConsistent();

    Daim[kRival].cp = 7;
    Busyo[10].corps = kNoCorps;
    ThinkMilitary(kRival);
    // A house whose head belongs to no corps is skipped altogether: its CP are neither raised nor
    // divided among the pools.
    EXPECT_EQ(Daim[kRival].cp, 7);
}

}  // namespace
