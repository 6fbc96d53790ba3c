/*
 * Exercises the politics turn of a computer house on a tiny map and checks what it leaves in the
 * global house, castle, province, corps and general records. ThinkPolitics is run whole for its
 * guards, its pools and its attack step, while the other tests call single steps: choosing
 * targets, marking corps to keep, picking reinforcements, ordering attacks and asking a
 * subordinate for a corps. The steps hand results to each other through those records, so a test
 * fills in what an earlier step would have left, hostility marks or target provinces for instance.
 * Loops over cases must undo whatever the round before changed.
 */
#include "rules/political_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/castle_relations.h"
#include "data/house_rules.h"
#include "data/march_distances.h"
#include "data/province_rules.h"
#include "rules/hostile_castle_marks.h"
#include "rules/house_corps.h"
#include "rules/house_cost_tables.h"
#include "rules/house_thinking.h"
#include "rules/military_planner.h"
#include "rules/planner_fixture.h"

namespace {

// House 5 holds castle 0 (province 0, corps 64 of four generals of 50); house 6 castle 2
// (province 1), linked to castle 0.
class PoliticalPlanTest : public PlannerFixture {
  protected:
    static constexpr uint16_t kRivalCorps = kHouseCorpsFirst + 10;

    // Gives H round sums of 10000 gold and 10 CP, so that the tests can read each refund or price
    // straight off the totals.
    void SetUp() override {
        PlannerFixture::SetUp();
        Busyo[0].status = Busyo[10].status = 1;  // the heads
        // House 0 and province 0 both exist, so an unused slot has to hold the explicit "none"
        // value; a zero would name one of them.
        for (DaimData& d : Daim)
            std::fill(std::begin(d.aiDiplomacyHouses), std::end(d.aiDiplomacyHouses), kNoHouse);
        std::fill(std::begin(H().aiTargetProvinces), std::end(H().aiTargetProvinces), kNoProvince);
        H().gold = 10000;
        H().cp = 10;
        H().homeProvince = kNoProvince;
        std::fill(std::begin(H().goalProvinces), std::end(H().goalProvinces), kNoProvince);
        Kuni[0].kokudakaMax = Kuni[1].kokudakaMax = 200;
        Kuni[1].recruitMorale = 50;
        SysDat.difficulty = 0;
    }

    // H dislikes the rival enough to attack it.
    static void Hostile() {
        // The two houses start with a relation of 50, which lies below this threshold of 70. Tests
        // that add land or links call this after doing so, since the marks are set on the map as
        // it stands.
        H().hostilityThreshold = 70;
        MarkHostileCastlesByRelation(kHouse);
    }

    // Empty member slots hold a number outside the general table; the bounds check skips them.
    static void Soldiers(uint16_t corps, uint16_t each) {
        for (uint16_t g : Gun[corps].members)
            if (g < kBusyoCount) Busyo[g].soldiers = each;
    }

    // The price depends on the house level, so it is looked up when the expectation is evaluated
    // and follows a test that changes the level.
    static uint32_t MoveGold() { return CostForLevel(MoveCostTable, H().level); }
};

// Covers both ways of lacking an acting head: first the head exists but sits in no corps, then the
// house has no head at all. The untouched pool of 3 shows that ThinkPolitics leaves before the
// refund, which would have raised the CP to 13.
TEST_F(PoliticalPlanTest, NothingHappensWithoutAHeadInACorps) {
    H().aiCpPools[kCpMoves] = 3;
    Busyo[0].corps = kNoCorps;
    ThinkPolitics(kHouse);
    EXPECT_EQ(H().aiCpPools[kCpMoves], 3);
    EXPECT_EQ(H().cp, 10);
    H().head = kNoGeneral;
    ThinkPolitics(kHouse);
    EXPECT_EQ(H().aiCpPools[kCpMoves], 3);
}

// Resting, the house does nothing but take its pools back in full.
TEST_F(PoliticalPlanTest, TheSeasonsPoolsComeBack) {
    H().aiStance = kStanceRest;
    H().cp = 2;
    H().aiCpPools[kCpMoves] = 3;
    H().aiCpPools[kCpDiplomacy] = 2;
    H().aiCpPools[kCpPolitical] = 4;
    H().aiGoldPools[kGoldMoves] = 100;
    H().aiGoldPools[kGoldDiplomacy] = 200;
    Gun[kCorps].flags = kCorpsActed | kCorpsVassal;
    ThinkPolitics(kHouse);
    // 2 CP in hand and pools of 3, 2 and 4 make 11; the gold is 10000 + 100 + 200.
    EXPECT_EQ(H().cp, 11);
    EXPECT_EQ(uint32_t(H().gold), 10300u);
    EXPECT_EQ(H().aiCpPools[kCpMoves] + H().aiCpPools[kCpDiplomacy] + H().aiCpPools[kCpPolitical],
              0);
    EXPECT_EQ(H().aiGoldPools[kGoldMoves] + H().aiGoldPools[kGoldDiplomacy], 0u);
    EXPECT_EQ(Gun[kCorps].flags, kCorpsVassal);  // the acted bit is cleared at the end
    ExpectConsistent();
}

// The moves pool comes back before the corps go at the targets, the diplomacy pool after.
TEST_F(PoliticalPlanTest, OnlyTheMovesPoolPaysForTheAttackStep) {
    // Hostile() is not called here: with the threshold alone ThinkPolitics has to mark the rival's
    // castles itself and arrive at province 1.
    H().hostilityThreshold = 70;
    for (int pool : {kCpMoves, kCpDiplomacy}) {
        SCOPED_TRACE(pool);
        Gun[kCorps].targetCastle = kNoCastle;
        // With no CP in hand, the pool under test is the house's whole budget. If it comes back
        // too late, the attack step finds 0 CP and gives no order, yet the final total is 2 in
        // both rounds.
        H().cp = 0;
        H().aiCpPools[pool] = 2;
        ThinkPolitics(kHouse);
        EXPECT_EQ(H().aiTargetProvinces[0], 1);
        EXPECT_EQ(Gun[kCorps].targetCastle, pool == kCpMoves ? 2 : kNoCastle);
        EXPECT_EQ(H().cp, 2);  // a corps already in the front castle costs nothing
    }
    ExpectConsistent();
}

// Six hostile provinces next to H; how many become targets.
TEST_F(PoliticalPlanTest, TheNumberOfTargetsFollowsKokudakaAndPersonality) {
    Province(0, 0, 1, 100);
    Castle(1, kHouse, 10);
    // Castle p + 1 is the seat of province p. Castle 0 borders provinces 1 to 4 and castle 1
    // borders 5 and 6, so all six can be reached from H's province 0.
    for (uint8_t p = 1; p <= 6; ++p) {
        Land(p, uint16_t(p + 1), kRival, 100);
        if (p <= 4)
            Link(0, p + 1, 1);
        else
            Link(1, p + 1, 1);
    }
    Hostile();
    struct Case {
        uint16_t kokudaka;
        uint8_t personality;
        int targets;
    };
    // A house with no kokudaka still gets one target. One more unit, from 3999 to 4000, adds a
    // target at personality 1, and 9000 still gives five although six provinces are hostile.
    for (const Case c : {Case{.kokudaka = 700, .personality = 0, .targets = 1},
                         {.kokudaka = 0, .personality = 0, .targets = 1},
                         {.kokudaka = 1500, .personality = 2, .targets = 2},
                         {.kokudaka = 3999, .personality = 1, .targets = 4},
                         {.kokudaka = 4000, .personality = 1, .targets = 5},
                         {.kokudaka = 9000, .personality = 0, .targets = 5}}) {
        SCOPED_TRACE(c.kokudaka * 10 + c.personality);
        H().personality = c.personality;
        H().kokudaka = c.kokudaka;
        ChooseStrategicTargets();
        const int n =
            int(std::count_if(std::begin(H().aiTargetProvinces), std::end(H().aiTargetProvinces),
                              [](uint8_t p) { return p != kNoProvince; }));
        EXPECT_EQ(n, c.targets);
        // Province 0 is H's own and must not turn up among the targets.
        for (int i = 0; i < n; ++i) EXPECT_GE(H().aiTargetProvinces[i], 1);
    }
}

// Houses of level 2 and up strike only from provinces they hold firmly.
TEST_F(PoliticalPlanTest, EligibilityFromTheHouseLevelAndItsBase) {
    struct Case {
        uint8_t level;
        uint8_t sentiment;
        bool target;
    };
    for (const Case c : {Case{.level = 0, .sentiment = 10, .target = true},
                         {.level = 1, .sentiment = 10, .target = true},
                         {.level = 2, .sentiment = 10, .target = false},
                         {.level = 2, .sentiment = 50, .target = true}}) {
        SCOPED_TRACE(c.level * 1000 + c.sentiment);
        H().level = c.level;
        // Province 0 is the base the attack on province 1 starts from, so its sentiment is what
        // counts. At level 2 a sentiment of 10 is too low and 50 is enough, while levels 0 and 1
        // strike even at 10.
        Kuni[0].sentiment = c.sentiment;
        Hostile();
        ChooseStrategicTargets();
        EXPECT_EQ(H().aiTargetProvinces[0], c.target ? 1 : kNoProvince);
        // A province marked but not eligible keeps the house from picking a quarrel.
        EXPECT_EQ(Daim[kHouse].relations[kRival], 50);
    }
}

// Province 2 is worth 50 and province 3 is worth 400, so a goal has to outrank the richer prize.
// The goal sits in the second slot with the first one empty, which also shows that a gap does not
// end the search.
TEST_F(PoliticalPlanTest, GoalProvincesComeFirst) {
    Province(0, 0, 1, 100);
    Castle(1, kHouse, 10);
    Land(2, 3, kRival, 50);
    Land(3, 4, kRival, 400);
    Link(0, 3, 1);
    Link(1, 4, 1);
    Hostile();
    H().goalProvinces[1] = 2;
    ChooseStrategicTargets();
    EXPECT_EQ(H().aiTargetProvinces[0], 2);
    H().goalProvinces[1] = kNoProvince;
    ChooseStrategicTargets();
    EXPECT_EQ(H().aiTargetProvinces[0], 3);  // the richer prize scores higher
}

// Past the first stage the goal with the largest held kokudaka (kokudaka x share) comes first:
// at half shares 198 and 199 differ, though both hold 99 whole units.
TEST_F(PoliticalPlanTest, HeldKokudakaDecidesBetweenGoals) {
    SysDat.gameStage = 1;
    for (uint8_t p : {2, 3}) {
        // Province 2 gets castles 3 and 4, province 3 gets castles 5 and 6, H holding the first of
        // each pair. The products to compare are 198 x 50 = 9900 and 199 x 50 = 9950; divided by
        // 100 in whole numbers both would be 99 and the goals would tie.
        const uint16_t own = uint16_t(2 * p - 1), rival = uint16_t(2 * p);
        Province(p, own, rival, uint16_t(196 + p));
        Castle(own, kHouse, 10);
        Castle(rival, kRival, 10);
        Link(0, rival, 1);
        // The half share is a precondition: with unequal shares the products would no longer be so
        // close and the rounding would go untested.
        ASSERT_EQ(GetProvinceShare(p, kHouse), 50);
    }
    H().goalProvinces[0] = 2;
    H().goalProvinces[1] = 3;
    Hostile();
    ChooseStrategicTargets();
    EXPECT_EQ(H().aiTargetProvinces[0], 3);
}

// With nothing to attack, the relation with the weakest neighbour falls and the house stops
// courting it.
TEST_F(PoliticalPlanTest, NoTargetProvokesTheWeakestNeighbour) {
    struct Case {
        uint8_t personality;
        uint8_t stage;
        uint16_t rivalKokudaka;
        int relation;
    };
    // From 50 the relation drops by 10 or 5 in the first pair and by 3 or 0 in the second, the
    // larger drop falling on a rival poorer than H's 100 kokudaka. In the last row nothing drops,
    // but the courting ends all the same.
    for (const Case c : {Case{.personality = 0, .stage = 1, .rivalKokudaka = 50, .relation = 40},
                         {.personality = 0, .stage = 1, .rivalKokudaka = 500, .relation = 45},
                         {.personality = 2, .stage = 0, .rivalKokudaka = 50, .relation = 47},
                         {.personality = 2, .stage = 0, .rivalKokudaka = 500, .relation = 50}}) {
        SCOPED_TRACE(c.personality * 100 + c.stage * 10 + (c.rivalKokudaka > 100));
        Daim[kHouse].relations[kRival] = Daim[kRival].relations[kHouse] = 50;
        // A slot in the middle of the list, so the rival has to be searched for and not just taken
        // from the front.
        H().aiDiplomacyHouses[3] = kRival;
        H().personality = c.personality;
        H().kokudaka = 100;
        Daim[kRival].kokudaka = c.rivalKokudaka;
        SysDat.gameStage = c.stage;
        // The marking runs without the raised threshold of Hostile(), so the rival's castle stays
        // unmarked and no target is found. A marked province would rule out the quarrel, as the
        // eligibility test shows.
        MarkHostileCastlesByRelation(kHouse);
        ChooseStrategicTargets();
        EXPECT_EQ(H().aiTargetProvinces[0], kNoProvince);
        EXPECT_EQ(Daim[kHouse].relations[kRival], c.relation);
        EXPECT_EQ(Daim[kRival].relations[kHouse], c.relation);
        EXPECT_EQ(H().aiDiplomacyHouses[3], kNoHouse);
    }
}

TEST_F(PoliticalPlanTest, CorpsFitForCampaigns) {
    Land(3, 5, kHouse, 100);
    Land(4, 6, kHouse, 100);
    // Keeps the rule for houses near their limit, tested next, from marking further corps.
    H().kokudaka = 60000;  // far below the soldier limit
    H().aiTargetProvinces[0] = 3;
    struct Case {
        uint16_t castle;
        int members;
        uint16_t soldiers;
        uint8_t lentBy;
        bool fit;
    };
    uint16_t g = 30;
    uint16_t corps = 70;
    // Castle 5 lies in the target province 3, castle 6 in province 4. The last case has 4 x 60 =
    // 240 soldiers against 2 x 85 = 170 in the third and still fails: how full the generals are
    // decides, not the total.
    const Case cases[] = {
        {.castle = 6, .members = 1, .soldiers = 10, .lentBy = 7, .fit = true},  // lent
        // every general at the cap
        {.castle = 6, .members = 1, .soldiers = 100, .lentBy = kNoHouse, .fit = true},
        // nearly full, in a target province
        {.castle = 5, .members = 2, .soldiers = 85, .lentBy = kNoHouse, .fit = true},
        // the same elsewhere
        {.castle = 6, .members = 2, .soldiers = 85, .lentBy = kNoHouse, .fit = false},
        {.castle = 5, .members = 4, .soldiers = 60, .lentBy = kNoHouse, .fit = false},
    };
    for (const Case& c : cases) {
        for (int m = 0; m < c.members; ++m) {
            Generals({g}, c.soldiers);
            Gun[corps].members[m] = g;
            Busyo[g++].corps = corps;
        }
        // The members seated above have to survive this call, which gets an empty list; the
        // expectations on full and nearly full corps depend on them.
        Corps(corps, kHouse, c.castle, {});
        Gun[corps++].lentBy = c.lentBy;
    }
    Soldiers(kCorps, 10);
    MarkCorpsToKeepAI();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ((Gun[70 + i].flags & kCorpsFitForCampaign) != 0, cases[i].fit) << i;
}

// Near the soldier limit the largest idle corps are kept too, up to level x 2 + 3.
TEST_F(PoliticalPlanTest, NearTheLimitTheLargestCorpsAreKept) {
    H().kokudaka = 1;
    H().level = 0;
    // Corps 65 to 70 get one general each, with 5 to 10 soldiers in that order. At level 0 the
    // quota is 0 x 2 + 3 = 3; corps 70 is the largest but has acted, so 69, 68 and 67 take the
    // places.
    for (uint16_t c = 65; c < 71; ++c) {
        Generals({uint16_t(c - 35)}, uint16_t(c - 60));
        Corps(c, kHouse, 0, {uint16_t(c - 35)});
    }
    Soldiers(kCorps, 1);
    Gun[70].flags = kCorpsActed;
    // The house must stand above nine tenths of its limit or the rule does not apply. It has 4 x 1
    // + 45 = 49 soldiers here.
    ASSERT_GT(SumDaimyoSoldiers(kHouse) * 10, uint32_t(ComputeDaimyoSoldierLimit(kHouse)) * 9);
    MarkCorpsToKeepAI();
    for (uint16_t c = 65; c < 71; ++c)
        EXPECT_EQ((Gun[c].flags & kCorpsFitForCampaign) != 0, c >= 67 && c <= 69) << c;
    EXPECT_FALSE(Gun[kCorps].flags & kCorpsFitForCampaign);
}

// Corps standing in castles at given march costs; which one is picked as reinforcement.
TEST_F(PoliticalPlanTest, ReinforcementsNearAndBehindTheFrontFirst) {
    struct Candidate {
        uint8_t cost;
        bool front;
        uint16_t soldiers;
    };
    struct Case {
        std::vector<Candidate> corps;
        int extra;
        int picked;  // index, -1 none
    };
    // The march cost plus the extra is what counts. Up to 30 a corps is near, and near corps
    // behind the front are taken first. With 25 + 6 = 31 and 35 + 6 = 41 neither is near, so the
    // stronger one wins. A total of 60 is still in reach, 75 and 80 are not.
    const Case cases[] = {
        // the front keeps its corps
        {.corps = {{20, false, 50}, {10, true, 90}}, .extra = 0, .picked = 0},
        // farther: fronts too, the strongest
        {.corps = {{40, false, 50}, {10, true, 90}}, .extra = 0, .picked = 1},
        {.corps = {{60, false, 50}}, .extra = 0, .picked = 0},
        {.corps = {{60, false, 50}}, .extra = 20, .picked = -1},
        {.corps = {{75, false, 90}}, .extra = 0, .picked = -1},
        // the weaker one near
        {.corps = {{25, false, 50}, {35, false, 90}}, .extra = 0, .picked = 0},
        // 30 still counts as near
        {.corps = {{25, false, 50}, {35, false, 90}}, .extra = 5, .picked = 0},
        {.corps = {{25, false, 50}, {35, false, 90}}, .extra = 6, .picked = 1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // This wipes the fixture's records as well, so the head, the current house and the CP have
        // to be set again before the pick, which is not told the house by argument.
        ClearRecords();
        Daim[kHouse].head = 0;
        Game.currentHouse = kHouse;
        H().cp = 5;
        for (size_t k = 0; k < cases[i].corps.size(); ++k) {
            const Candidate& c = cases[i].corps[k];
            const uint16_t castle = uint16_t(10 + k), general = uint16_t(40 + k);
            Castle(castle, kHouse);
            // Cost and front flag are written by hand, where the next test gets them from
            // ComputeMarchDistances and IsFrontCastle.
            Siro[castle].marchScratch = c.cost;
            Siro[castle].actionFlag = c.front;
            Generals({general}, c.soldiers);
            Corps(uint16_t(80 + k), kHouse, castle, {general});
            Gun[80 + k].flags = kCorpsFitForCampaign;
        }
        const uint16_t picked = PickReinforcementCorpsAI(cases[i].extra);
        EXPECT_EQ(picked, cases[i].picked < 0 ? kNoCorps : uint16_t(80 + cases[i].picked));
    }
    // The corps of the last case are still in place and would yield corps 80 at no extra cost, so
    // the lack of CP is the sole reason for the refusal.
    H().cp = 0;
    EXPECT_EQ(PickReinforcementCorpsAI(0), kNoCorps);
}

// The corps of the front castle stays and gets the order; one from behind marches in.
TEST_F(PoliticalPlanTest, AFrontCastleSendsItsGarrisonAndAReinforcement) {
    Province(0, 0, 1, 100);
    Castle(1, kHouse, 10);
    LinkBoth(0, 1, 4);
    Generals({20}, 50);
    Corps(65, kHouse, 1, {20});
    Gun[65].flags = kCorpsFitForCampaign;
    Gun[65].fatigue = 10;
    Hostile();
    // The front flags have to be in place before the orders are given. Castle 0 touches the
    // rival's castle 2, while castle 1 touches castle 0 alone and so counts as the rear.
    for (int c = 0; c < kSiroCount; ++c) Siro[c].actionFlag = IsFrontCastle(uint16_t(c));
    ASSERT_TRUE(Siro[0].actionFlag);
    ASSERT_FALSE(Siro[1].actionFlag);
    ComputeMarchDistances(1, kHouse);
    // Taken before the orders are given, because picking reinforcements works with the same
    // scratch field.
    const int cost = Siro[0].marchScratch;
    // Mode 2 attacks whatever the odds, so the strength of the rival has no say in this test.
    ASSERT_TRUE(ReinforceCastlesFacingAI(2, 2));
    EXPECT_EQ(Gun[kCorps].castle, 0);
    EXPECT_EQ(Gun[kCorps].targetCastle, 2);
    // An order to attack does not use up a corps' action, but marching to another castle does.
    // That is why corps 65 alone is marked as acted, gains fatigue and accounts for the single CP
    // and the one move price.
    EXPECT_FALSE(Gun[kCorps].flags & kCorpsActed);
    EXPECT_EQ(Gun[65].castle, 0);
    EXPECT_EQ(Gun[65].targetCastle, 2);
    EXPECT_TRUE(Gun[65].flags & kCorpsActed);
    EXPECT_EQ(Gun[65].fatigue, 10 + cost);
    EXPECT_EQ(H().cp, 9);
    EXPECT_EQ(uint32_t(H().gold), 10000 - MoveGold());
    EXPECT_FALSE(Siro[0].actionFlag);
    ExpectConsistent();
}

// Four generals of 50 against four of x: whether the front castle attacks.
TEST_F(PoliticalPlanTest, TheAttackDecisionByModeAndPersonality) {
    Generals({11, 12, 13}, 50);
    for (uint16_t g : {11, 12, 13}) {
        // Generals 11 to 13 go to slots 1 to 3; slot 0 keeps the general already there, which
        // makes four on each side.
        Gun[kRivalCorps].members[g - 10] = g;
        Busyo[g].corps = kRivalCorps;
    }
    struct Case {
        int mode;
        uint8_t personality;
        uint16_t rivalSoldiers;
        bool sent;
    };
    // H has 4 x 50 = 200 soldiers. In mode 0 personality 1 attacks 160 but not 180, and
    // personality 2 attacks 140 but not 160, so the latter wants a wider margin. Mode 1 accepts
    // worse odds, 200 against 300 for personality 0, and mode 2 goes even against 800.
    for (const Case c : {Case{.mode = 0, .personality = 0, .rivalSoldiers = 40, .sent = true},
                         {.mode = 0, .personality = 0, .rivalSoldiers = 60, .sent = false},
                         {.mode = 0, .personality = 1, .rivalSoldiers = 45, .sent = false},
                         {.mode = 0, .personality = 1, .rivalSoldiers = 40, .sent = true},
                         {.mode = 0, .personality = 2, .rivalSoldiers = 35, .sent = true},
                         {.mode = 0, .personality = 2, .rivalSoldiers = 40, .sent = false},
                         {.mode = 1, .personality = 0, .rivalSoldiers = 75, .sent = true},
                         {.mode = 1, .personality = 2, .rivalSoldiers = 90, .sent = false},
                         {.mode = 2, .personality = 2, .rivalSoldiers = 200, .sent = true}}) {
        SCOPED_TRACE(c.mode * 1000 + c.personality * 100 + c.rivalSoldiers);
        Gun[kCorps].targetCastle = kNoCastle;
        Soldiers(kRivalCorps, c.rivalSoldiers);
        H().personality = c.personality;
        Hostile();
        EXPECT_EQ(ReinforceCastlesFacingAI(2, c.mode), c.sent);
        EXPECT_EQ(Gun[kCorps].targetCastle, c.sent ? 2 : kNoCastle);
        // The loop does not clear this bit, so a refusal that follows a sent round also shows that
        // the old commitment is dropped.
        EXPECT_EQ((Gun[kCorps].flags & kCorpsCommitted) != 0, c.sent);
    }
}

// House 0, the player's, is H's subordinate next to it and is asked for its corps 1.
class ReinforcementRequestTest : public PoliticalPlanTest {
  protected:
    // Lays out the position, runs the request with the given answer and checks what both answers
    // share: one question, and a relation that falls from 50 by 5 to 10 points, equally on both
    // sides.
    void Ask(int answer) {
        Land(2, 3, 0, 100);
        LinkBoth(0, 3, 1);
        Generals({20, 21}, 80);
        Busyo[20].status = 1;
        Corps(0, 0, 3, {20});
        Corps(1, 0, 3, {21});
        Daim[0].overlord = kHouse;
        H().level = 2;
        H().aiTargetProvinces[0] = 1;
        H().aiDiplomacyHouses[0] = 0;
        // The counter is held by reference, since the questions are counted during the call below;
        // a copy would stay at its starting value.
        int& asked = AnswerQuestions(answer);
        DemandReinforcementsAI();
        EXPECT_EQ(asked, 1);
        EXPECT_GE(Daim[0].relations[kHouse], 40);
        EXPECT_LE(Daim[0].relations[kHouse], 45);
        EXPECT_EQ(Daim[kHouse].relations[0], Daim[0].relations[kHouse]);
        ExpectConsistent();
    }
};

TEST_F(ReinforcementRequestTest, AcceptedTheCorpsJoinsTheHeadsCastle) {
    Ask(1);
    // The corps gets a new number among H's corps, so it is found through its general and not
    // under its old number 1.
    const uint16_t lent = Busyo[21].corps;
    EXPECT_TRUE(IsHouseCorps(kHouse, lent));
    EXPECT_FALSE(IsHouseCorps(0, 1));
    // 0 is a real lender here, the player's house; a corps that is not lent holds kNoHouse.
    EXPECT_EQ(Gun[lent].lentBy, 0);
    EXPECT_EQ(Gun[lent].castle, 0);
    // Slot 0 belongs to the corps of H's head, so the lent corps takes the next one.
    EXPECT_EQ(Siro[0].garrison[1], lent);
    EXPECT_EQ(Siro[3].garrison[1], kNoCorps);
}

// The fall of the relation is checked inside Ask, so just the unmoved corps is left to verify
// here.
TEST_F(ReinforcementRequestTest, DeclinedNothingMovesButTheRelationFalls) {
    Ask(2);
    EXPECT_EQ(Busyo[21].corps, 1);
    EXPECT_EQ(Gun[1].lentBy, kNoHouse);
    EXPECT_TRUE(IsHouseCorps(0, 1));
}

TEST_F(ReinforcementRequestTest, OnlyASubordinateIsAsked) {
    // House 0 is its own overlord and thus not H's subordinate. The rest matches the position of
    // Ask, which cannot be used itself because it expects one question. The prepared answer would
    // accept, so a wrongly asked question would show.
    Daim[0].overlord = 0;
    Land(2, 3, 0, 100);
    LinkBoth(0, 3, 1);
    Generals({21}, 80);
    Corps(1, 0, 3, {21});
    H().level = 2;
    H().aiTargetProvinces[0] = 1;
    H().aiDiplomacyHouses[0] = 0;
    int& asked = AnswerQuestions(1);
    DemandReinforcementsAI();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Daim[0].relations[kHouse], 50);
}

}  // namespace
