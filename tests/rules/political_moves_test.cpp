#include <gtest/gtest.h>

#include <algorithm>

#include "rules/hostile_castle_marks.h"
#include "rules/house_corps.h"
#include "rules/house_cost_tables.h"
#include "rules/military_planner.h"
#include "rules/mission_rules.h"
#include "rules/planner_fixture.h"
#include "rules/political_plan.h"

namespace {

// Besides the planner's house 5 (castle 0 with its head's corps 64) and its rival: H's
// castle 5 in province 3, and corps 65 of one general in castle 0.
class PoliticalMovesTest : public PlannerFixture {
  protected:
    static constexpr uint16_t kMover = 65;

    void SetUp() override {
        PlannerFixture::SetUp();
        for (DaimData& d : Daim) {
            std::fill(std::begin(d.aiDiplomacyHouses), std::end(d.aiDiplomacyHouses), kNoHouse);
            std::fill(std::begin(d.aiTargetProvinces), std::end(d.aiTargetProvinces), kNoProvince);
        }
        H().gold = 1000;
        H().cp = 10;
        Land(3, 5, kHouse, 300);
        Kuni[0].neighbours[1] = 3;
        Kuni[3].neighbours[0] = 0;
        Generals({20}, 50);
        Busyo[20].politics = 120;
        Corps(kMover, kHouse, 0, {20});
        Gun[kMover].flags = kCorpsFitForCampaign;
    }

    static void Start() {
        H().hostilityThreshold = 70;
        MarkHostileCastlesByRelation(kHouse);
    }

    static uint32_t MoveGold() { return CostForLevel(MoveCostTable, H().level); }
};

// The corps with a general without guns goes to the province selling them.
TEST_F(PoliticalMovesTest, ToTheGunProvince) {
    LinkBoth(0, 5, 10);
    struct Case {
        uint8_t gunLevel;
        bool target;
        bool fit;
        uint16_t guns;
        bool moves;
    };
    for (const Case c :
         {Case{.gunLevel = 6, .target = false, .fit = true, .guns = 0, .moves = true},
          {.gunLevel = 2, .target = false, .fit = true, .guns = 0, .moves = false},
          {.gunLevel = 6, .target = true, .fit = true, .guns = 0, .moves = false},
          {.gunLevel = 6, .target = false, .fit = false, .guns = 0, .moves = false},
          {.gunLevel = 6, .target = false, .fit = true, .guns = 10, .moves = false}}) {
        SCOPED_TRACE(c.gunLevel * 1000 + c.target * 100 + c.fit * 10 + (c.guns > 0));
        MoveCorpsBetweenCastles(kMover, Gun[kMover].castle, 0);
        Gun[kMover].fatigue = 0;
        H().cp = 10;
        H().gold = 1000;
        H().level = 2;  // 6 + 5 CP a season: guns cost at most 5 CP
        Kuni[3].gunLevel = c.gunLevel;
        H().aiTargetProvinces[0] = c.target ? 3 : kNoProvince;
        Gun[kMover].flags = c.fit ? kCorpsFitForCampaign : 0;
        Busyo[20].guns = c.guns;
        Start();
        MoveCorpsToGunProvinceAI();
        EXPECT_EQ(Gun[kMover].castle, c.moves ? 5 : 0);
        EXPECT_EQ(H().cp, c.moves ? 9 : 10);
        EXPECT_EQ(uint32_t(H().gold), c.moves ? 1000 - MoveGold() : 1000);
        EXPECT_EQ(Gun[kMover].fatigue, c.moves ? 10 : 0);
        EXPECT_EQ((Gun[kMover].flags & kCorpsActed) != 0, c.moves);
    }
    ExpectConsistent();
}

// Castle 0 - castle 1 - castle 5 (the main target province's castle) with links of the
// given length; castle 1 and castle 0 may face a hostile castle. A corps whose best castle is
// its own stays for free but has had its move; one near enough to the target is not moved.
TEST_F(PoliticalMovesTest, TowardTheMainTarget) {
    Province(0, 0, 1, 100);
    Castle(1, kHouse, 5);
    struct Case {
        int link;
        bool front, zeroFront;
        uint16_t to;
        bool acted;
    };
    for (const Case c :
         {Case{.link = 30, .front = false, .zeroFront = true, .to = 5, .acted = true},
          {.link = 60, .front = false, .zeroFront = true, .to = 1, .acted = true},
          {.link = 60, .front = true, .zeroFront = true, .to = 0, .acted = false},
          {.link = 60, .front = true, .zeroFront = false, .to = 0, .acted = true},
          {.link = 20, .front = false, .zeroFront = true, .to = 0, .acted = false}}) {
        SCOPED_TRACE(c.link * 100 + c.front * 10 + c.zeroFront);
        for (uint16_t k : {0, 1, 2, 5})
            std::fill(std::begin(Siro[k].links), std::end(Siro[k].links), kNoLink);
        if (c.zeroFront) LinkBoth(0, 2, 1);
        LinkBoth(0, 1, c.link);
        LinkBoth(1, 5, c.link);
        if (c.front) LinkBoth(1, 2, 1);
        MoveCorpsBetweenCastles(kMover, Gun[kMover].castle, 0);
        Gun[kMover].flags = kCorpsFitForCampaign;
        H().cp = 10;
        H().aiTargetProvinces[0] = 3;
        Start();
        MoveCorpsTowardMainTargetAI();
        EXPECT_EQ(Gun[kMover].castle, c.to);
        EXPECT_EQ(H().cp, c.to == 0 ? 10 : 9);
        EXPECT_EQ((Gun[kMover].flags & kCorpsActed) != 0, c.acted);
        EXPECT_EQ(Gun[kCorps].castle, 0);  // the head's corps is not fit for campaigns
    }
    ExpectConsistent();
}

// A committed corps goes where the house holds the most kokudaka within two provinces,
// unless a stronger corps of the house is there already; Ikko provinces (15) count half.
TEST_F(PoliticalMovesTest, ByStrength) {
    Kuni[3].kokudaka = 200;
    Land(15, 8, kHouse, 250);
    Kuni[0].neighbours[2] = 15;
    LinkBoth(0, 5, 10);
    LinkBoth(0, 8, 10);
    struct Case {
        bool strongerIn3;
        uint16_t to;
    };
    for (const Case c : {Case{.strongerIn3 = false, .to = 5}, {.strongerIn3 = true, .to = 8}}) {
        SCOPED_TRACE(c.strongerIn3);
        MoveCorpsBetweenCastles(kMover, Gun[kMover].castle, 0);
        Gun[kMover].flags = kCorpsCommitted;
        Siro[5].garrison[0] = kNoCorps;
        if (c.strongerIn3) Siro[5].garrison[0] = kCorps;  // only the count matters here
        H().aiCpPools[kCpPolitical] = 1;
        Start();
        MoveCorpsByStrengthAI();
        EXPECT_EQ(Gun[kMover].castle, c.to);
        EXPECT_EQ(H().aiCpPools[kCpPolitical], 0);
    }
    Gun[kMover].flags = kCorpsCommitted;
    MoveCorpsByStrengthAI();  // the pool is spent
    EXPECT_EQ(Gun[kMover].castle, 8);
}

// The best speaker outside the valued provinces goes to the one no corps serves.
TEST_F(PoliticalMovesTest, ByProvinceValue) {
    Land(4, 6, kHouse, 10);
    Siro[6].level = Siro[6].levelMax;  // built up and stocked: no corps needed
    MoveCorpsBetweenCastles(kMover, 0, 6);
    LinkBoth(6, 5, 10);
    Kuni[3].kokudakaMax = 400;
    H().aiCpPools[kCpPolitical] = 2;
    Start();
    H().gold = MoveGold();  // just enough: the move takes it all
    MoveCorpsByProvinceValueAI();
    EXPECT_EQ(Gun[kMover].castle, 5);
    EXPECT_EQ(H().aiCpPools[kCpPolitical], 1);
    EXPECT_EQ(uint32_t(H().gold), 0u);
    EXPECT_EQ(Gun[kCorps].castle, 0);  // province 0 is served by it
    ExpectConsistent();

    MoveCorpsBetweenCastles(kMover, 5, 6);
    Gun[kMover].flags = 0;
    Siro[5].level = Siro[5].levelMax;
    H().gold = MoveGold();
    MoveCorpsByProvinceValueAI();
    EXPECT_EQ(Gun[kMover].castle, 6);
}

}  // namespace
