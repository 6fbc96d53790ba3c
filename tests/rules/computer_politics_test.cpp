/*
 * Checks the political steps of a computer house against a neighbouring rival and, in some tests,
 * the player's house: alliances, subordination, absorption, envoys, province work, poaching and
 * agitation. A test sets relations, kokudaka and treaties directly in the global records, runs one
 * step and reads back costs and results. Steps that throw dice are checked by seeding the
 * generator, drawing the same numbers in the same order, and seeding it again before the real
 * call. Those tests therefore depend on the exact order of draws inside the tested code.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/house_rules.h"
#include "rules/computer_political_steps.h"
#include "rules/house_corps.h"
#include "rules/house_relations.h"
#include "rules/military_planner.h"
#include "rules/planner_fixture.h"
#include "screen/message_line.h"

namespace {

class ComputerPoliticsTest : public PlannerFixture {
  protected:
    static constexpr uint16_t kRivalCorps = kHouseCorpsFirst + 10;

    void SetUp() override {
        PlannerFixture::SetUp();
        Busyo[0].status = Busyo[10].status = 1;  // the heads
    }

    // Kind 0 is an alliance between equals, entered in both treaty lists. With another kind, house
    // a is the overlord: it alone lists the treaty, and b names a as its overlord. A house that is
    // nobody's vassal carries its own number there.
    static void Ally(uint8_t a, uint8_t b, uint8_t kind = 0) {
        Daim[a].treatyHouses[0] = b;
        Daim[a].treatyKinds[0] = kind;
        if (kind == 0) {
            Daim[b].treatyHouses[0] = a;
            Daim[b].treatyKinds[0] = 0;
        } else {
            Daim[b].overlord = a;
        }
    }
    static void Relation(uint8_t a, uint8_t b, uint8_t value) {
        Daim[a].relations[b] = Daim[b].relations[a] = value;
    }
    // General 11 serves the rival's corps as a retainer of the given loyalty.
    static void RivalRetainer(uint8_t loyalty) {
        // Membership is stored twice, in the corps' member list and in the general, and both must
        // agree. The kokudaka of both houses is recomputed at the end because poaching compares
        // them.
        Generals({11}, 50);
        Busyo[11].loyalty = loyalty;
        Gun[kRivalCorps].members[1] = 11;
        Busyo[11].corps = kRivalCorps;
        UpdateDaimyoKokudaka(kHouse);
        UpdateDaimyoKokudaka(kRival);
    }
    // A second corps of the house in castle 0, so the head's corps need not go.
    static void EnvoyCorps() {
        Generals({4}, 50);
        Corps(65, kHouse, 0, {4});
    }
};

TEST_F(ComputerPoliticsTest, RelationsStaySymmetricAndInRange) {
    // 5 - 10 stops at 1 and 95 + 20 stops at 100. The second call swaps the houses and the checks
    // read the opposite side, so a change made to one copy alone would fail.
    Relation(kHouse, kRival, 5);
    LowerRelation(kHouse, kRival, 10);
    EXPECT_EQ(Daim[kRival].relations[kHouse], 1);
    Relation(kHouse, kRival, 95);
    RaiseRelation(kRival, kHouse, 20);
    EXPECT_EQ(Daim[kHouse].relations[kRival], 100);
}

TEST_F(ComputerPoliticsTest, LargestHouseFactorIgnoresDestroyedHouses) {
    // The pairs sit on the edges of the steps: 1000 still gives 5 and 1001 gives 4, 10000 gives 2
    // and 10001 gives 1. If house 9 with its 60000 were counted, every row would give 1.
    const std::pair<uint16_t, int> cases[] = {{1000, 5}, {1001, 4},  {3000, 4},
                                              {5000, 3}, {10000, 2}, {10001, 1}};
    for (auto [kokudaka, factor] : cases) {
        H().kokudaka = kokudaka;
        Daim[9].kokudaka = 60000;  // destroyed
        EXPECT_EQ(LargestHouseFactorAI(), factor) << kokudaka;
    }
}

TEST_F(ComputerPoliticsTest, AlliancesNeed81FromComputersAnd91FromThePlayer) {
    H().aiDiplomacyHouses[0] = kRival;
    Daim[20].diplomacyDone = 1;
    for (uint8_t relation : {80, 81}) {
        Relation(kHouse, kRival, relation);
        OfferAlliancesAI();
        EXPECT_EQ(H().treatyHouses[0], relation == 81 ? kRival : kNoHouse) << int(relation);
        EXPECT_EQ(Daim[kRival].treatyHouses[0], relation == 81 ? kHouse : kNoHouse);
    }
    EXPECT_EQ(Daim[20].diplomacyDone, 0);  // every mark is cleared first
    EXPECT_EQ(Daim[kRival].diplomacyDone, 1);

    // The player (house 0) below 91 is not even asked.
    Generals({20}, 50);
    Land(3, 5, 0, 100);
    Corps(0, 0, 5, {20});
    // Frees the treaty slot filled by the loop above. Otherwise the missing alliance with the
    // player could not be told from a full entry.
    H().treatyHouses[0] = kNoHouse;
    H().aiDiplomacyHouses[0] = 0;
    Relation(kHouse, 0, 90);
    OfferAlliancesAI();
    EXPECT_EQ(H().treatyHouses[0], kNoHouse);
    EXPECT_EQ(H().relations[0], 90);
}

TEST_F(ComputerPoliticsTest, ThePlayerIsAskedAndDecliningCostsRelations) {
    Generals({20}, 50);
    Land(3, 5, 0, 10);
    Corps(0, 0, 5, {20});
    LinkBoth(0, 5, 1);
    H().aiDiplomacyHouses[0] = 0;
    // Answer 2 declines and 1 accepts. Declining comes first because the accepted alliance is
    // needed for the demand below. A refusal costs 5 to 15 points, which takes 95 to between 80
    // and 90.
    for (int answer : {2, 1}) {
        Relation(kHouse, 0, 95);
        const int& asked = AnswerQuestions(answer);
        OfferAlliancesAI();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(H().treatyHouses[0], answer == 1 ? 0 : kNoHouse);
        if (answer == 2) {
            EXPECT_LE(H().relations[0], 90);
            EXPECT_GE(H().relations[0], 80);
        }
    }

    // Now allied: the larger house demands subordination; the player declines.
    H().level = 2;
    Kuni[0].kokudaka = 1000;
    UpdateDaimyoKokudaka(kHouse);
    UpdateDaimyoKokudaka(0);
    Relation(kHouse, 0, 60);
    // Without this the player would be passed over, as a house is dealt with once per round of
    // diplomacy. Refusing the demand costs more than refusing an alliance: 10 to 20 points.
    Daim[0].diplomacyDone = 0;  // dealt with by the alliance
    const int& asked = AnswerQuestions(2);
    DemandSubordinationAI();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Daim[0].overlord, 0);
    EXPECT_LE(H().relations[0], 50);
    EXPECT_GE(H().relations[0], 40);
}

TEST_F(ComputerPoliticsTest, SubordinationOfASmallAdjacentAlly) {
    H().level = 2;
    // Changing a province does not change its house's total, so UpdateDaimyoKokudaka must follow
    // before the step compares the two houses.
    Kuni[0].kokudaka = 1000;
    Kuni[1].kokudaka = 10;
    UpdateDaimyoKokudaka(kHouse);
    UpdateDaimyoKokudaka(kRival);
    Ally(kHouse, kRival);
    Relation(kHouse, kRival, 60);
    DemandSubordinationAI();
    EXPECT_EQ(Daim[kRival].overlord, kHouse);
    EXPECT_EQ(H().treatyKinds[0], 1);
    EXPECT_EQ(Daim[kRival].treatyHouses[0], kNoHouse);

    // Not adjacent: no demand.
    ClearRecords();
    SetUp();
    H().level = 2;
    Kuni[0].kokudaka = 1000;
    Kuni[1].kokudaka = 10;
    UpdateDaimyoKokudaka(kHouse);
    UpdateDaimyoKokudaka(kRival);
    // Removes the link in both directions; the rest repeats the case that succeeded above, so the
    // missing border is the one reason for the refusal.
    Siro[0].links[0] = Siro[2].links[0] = kNoLink;
    Ally(kHouse, kRival);
    Relation(kHouse, kRival, 60);
    DemandSubordinationAI();
    EXPECT_EQ(Daim[kRival].overlord, kRival);
}

TEST_F(ComputerPoliticsTest, AbsorbingAVassalTakesItsCorpsAndCastles) {
    SysDat.gameStage = 1;
    H().level = 3;
    Kuni[0].kokudaka = 2000;
    Kuni[1].kokudaka = 10;
    UpdateDaimyoKokudaka(kHouse);
    UpdateDaimyoKokudaka(kRival);
    Ally(kHouse, kRival, 1);
    Relation(kHouse, kRival, 60);
    AbsorbVassalsAI();
    EXPECT_EQ(Daim[kRival].head, kNoGeneral);
    EXPECT_EQ(Siro[2].owner, kHouse);
    // A house that took no part also drops to the lowest relation with the absorbed one.
    EXPECT_EQ(Daim[3].relations[kRival], 1);
    // The corps gets a new number in the range of its new house, so it has to be looked up through
    // its general. It stays in castle 2, and its former head becomes an ordinary retainer with
    // status 0.
    const uint16_t corps = Busyo[10].corps;
    EXPECT_TRUE(IsHouseCorps(kHouse, corps));
    EXPECT_EQ(Gun[corps].flags, 0x81);
    EXPECT_EQ(Siro[2].garrison[0], corps);
    EXPECT_EQ(Busyo[10].status, 0);
    EXPECT_EQ(H().treatyHouses[0], kNoHouse);
    ExpectConsistent();

    // The player's house is never absorbed.
    Generals({20}, 50);
    Land(3, 5, 0, 10);
    Corps(0, 0, 5, {20});
    LinkBoth(0, 5, 1);
    UpdateDaimyoKokudaka(0);
    // Uses the best possible relation and a far smaller vassal, so that being the player's house
    // is what prevents the absorption.
    Ally(kHouse, 0, 1);
    Relation(kHouse, 0, 100);
    AbsorbVassalsAI();
    EXPECT_EQ(Daim[0].head, 20);
    EXPECT_EQ(Daim[0].overlord, kHouse);
}

TEST_F(ComputerPoliticsTest, BrokenAlliancesByRelation) {
    struct Case {
        uint8_t relation;
        uint16_t allyKokudaka;
        bool broken;
    };
    // At relation 30 the alliance breaks even with a strong ally, and at 60 it holds even with a
    // tiny one. In between, at 50, the ally's kokudaka decides: 5000 keeps the treaty and 1 loses
    // it.
    for (const Case c : {Case{.relation = 30, .allyKokudaka = 5000, .broken = true},
                         Case{.relation = 60, .allyKokudaka = 1, .broken = false},
                         Case{.relation = 50, .allyKokudaka = 5000, .broken = false},
                         Case{.relation = 50, .allyKokudaka = 1, .broken = true}}) {
        ClearRecords();
        SetUp();
        Kuni[1].kokudaka = c.allyKokudaka;
        UpdateDaimyoKokudaka(kHouse);
        UpdateDaimyoKokudaka(kRival);
        Ally(kHouse, kRival);
        Relation(kHouse, kRival, c.relation);
        BreakAlliancesAI();
        EXPECT_EQ(H().treatyHouses[0] == kNoHouse, c.broken)
            << int(c.relation) << " " << c.allyKokudaka;
        EXPECT_EQ(Daim[kRival].treatyHouses[0] == kNoHouse, c.broken);
    }
}

// The rival is listed after an entry the political step emptied earlier in the season.
TEST_F(ComputerPoliticsTest, EnvoysSpendCpAndGoldAndRaiseRelations) {
    EnvoyCorps();
    H().aiDiplomacyHouses[0] = kNoHouse;
    H().aiDiplomacyHouses[1] = kRival;
    H().cp = 1;
    H().gold = 100;
    Relation(kHouse, kRival, 50);
    SendEnvoysAI();
    EXPECT_EQ(H().cp, 0);
    EXPECT_EQ(uint32_t(H().gold), 80u);
    EXPECT_GT(Daim[kRival].relations[kHouse], 50);
    EXPECT_TRUE(Gun[65].flags & kCorpsActed);
    EXPECT_FALSE(Gun[kCorps].flags & kCorpsActed);  // the head does not travel

    // At relation 80 no envoy is sent. The corps is made free again and cp is refilled, so that
    // neither can be the reason.
    Relation(kHouse, kRival, 80);
    Gun[65].flags = 0;
    H().cp = 1;
    SendEnvoysAI();
    EXPECT_EQ(H().cp, 1);
}

// gain = (P + head 政 / 10 + prestige) x 10 / (RandomUpTo(30) + 30), kept within 1-20.
TEST_F(ComputerPoliticsTest, EnvoyRelationGainBetweenItsLimits) {
    EnvoyCorps();
    const struct {
        uint8_t headPolitics, prestige;
    } cases[] = {{.headPolitics = 100, .prestige = 5},
                 {.headPolitics = 200, .prestige = 20},
                 {.headPolitics = 0, .prestige = 0}};
    for (const auto& c : cases) {
        Busyo[0].politics = c.headPolitics;
        H().prestige = c.prestige;
        // With a worth of 45 and a draw of 15 the gain is 450 / 45 = 10; with a draw of 0 it is
        // 450 / 30 = 15. The three cases vary the head's share from 0 to 200 / 10 + 20 = 40.
        const int worth = GetCorpsPolitics(65) + c.headPolitics / 10 + c.prestige;
        for (uint32_t s = 1; s <= 20; ++s) {
            const uint32_t seed = s * 2654435761u;
            Relation(kHouse, kRival, 50);
            SeedRandom(seed);
            const int gain = std::clamp(worth * 10 / (RandomUpTo(30) + 30), 1, 20);
            SeedRandom(seed);
            ImproveRelationByEnvoy(kHouse, kRival, 65);
            EXPECT_EQ(Daim[kRival].relations[kHouse], 50 + gain) << worth << " " << seed;
            EXPECT_EQ(H().relations[kRival], 50 + gain);
        }
    }
}

TEST_F(ComputerPoliticsTest, FloodControlAndMarketReformUseThePoliticalPool) {
    H().level = 2;
    Kuni[0].kokudakaMax = 200;
    Kuni[0].kokudaka = 100;
    Kuni[0].sentiment = 50;
    H().aiCpPools[kCpPolitical] = 5;
    H().gold = 100;
    // Half the maximum or less: room 50, so gain = 50 x P x 2 x (RU(20) + 10) / 1000.
    const int P = GetCorpsPolitics(kCorps);
    // The first draw sets the gain and the second the rise in sentiment, so the two lines must
    // keep this order. With P = 50 and draws of 5 and 10, the gain is 50 x 50 x 2 x 15 / 1000 = 75
    // and the rise is 75 x 20 / 100 + 1 = 16.
    SeedRandom(2654435761u);
    const int gain = 50 * P * 2 * (RandomUpTo(20) + 10) / 1000;
    const int rise = gain * (RandomUpTo(20) + 10) / 100 + 1;
    ASSERT_GT(gain, 0);
    SeedRandom(2654435761u);
    FloodControlAI();
    EXPECT_EQ(H().aiCpPools[kCpPolitical], 3);
    EXPECT_EQ(uint32_t(H().gold), 50u);
    EXPECT_EQ(Kuni[0].sentiment, std::min(50 + rise, 100));
    EXPECT_EQ(Kuni[0].kokudaka, std::min(100 + gain, 200));
    EXPECT_EQ(Kuni[0].floodWorkDone, 0);
    EXPECT_TRUE(Gun[kCorps].flags & kCorpsActed);

    // The only corps has acted: no market reform; a fresh one reforms the town.
    Siro[0].town = 10;
    Siro[0].townMax = 50;
    FreeMarketAI();
    EXPECT_EQ(Siro[0].town, 10);
    // Adds a corps that has not acted. The reform then takes 1 from the pool, 3 to 2, where flood
    // control took 2.
    EnvoyCorps();
    FreeMarketAI();
    EXPECT_GT(Siro[0].town, 10);
    EXPECT_EQ(H().aiCpPools[kCpPolitical], 2);
}

TEST_F(ComputerPoliticsTest, PoachingWinsADisloyalRetainerForThreePoolCp) {
    SysDat.difficulty = 1;
    H().level = 2;
    RivalRetainer(1);
    EnvoyCorps();                          // the head's own corps does not poach
    EXPECT_EQ(PickPoachTargetAI(65), 11);  // the head of the rival is no retainer

    H().aiCpPools[kCpPolitical] = 2;
    PoachGeneralsAI();
    EXPECT_EQ(Busyo[11].corps, kRivalCorps);  // a pool below 3 tries nothing

    // One attempt takes 3 and leaves 1, too little for another. The general won arrives as the
    // first member of a new corps in castle 0, and his old place in the rival's corps is emptied.
    H().aiCpPools[kCpPolitical] = 4;
    PoachGeneralsAI();
    EXPECT_EQ(H().aiCpPools[kCpPolitical], 1);
    const uint16_t corps = Busyo[11].corps;
    EXPECT_TRUE(IsHouseCorps(kHouse, corps));
    EXPECT_EQ(Gun[corps].castle, 0);
    EXPECT_EQ(Gun[corps].members[0], 11);
    EXPECT_EQ(Gun[kRivalCorps].members[1], kNoGeneral);
    EXPECT_LT(Daim[kRival].relations[kHouse], 50);
    ExpectConsistent();
}

// The dice of one attempt in order: the target's loyalty loss, then the acting corps' chance
// of 知, then the roll. Equal prestige and kokudaka add 10 + 10 to the roll.
TEST_F(ComputerPoliticsTest, PoachingGrowsIntellectBetweenLoyaltyLossAndRoll) {
    int won = 0, grown = 0;
    for (uint32_t s = 1; s <= 40; ++s) {
        const uint32_t seed = s * 2654435761u;
        SCOPED_TRACE(seed);
        // A won general changes corps, house totals and relations, so the records are built afresh
        // for each seed.
        TearDown();
        SetUp();
        RivalRetainer(60);
        ASSERT_EQ(H().kokudaka, Daim[kRival].kokudaka);
        EnvoyCorps();
        // Both values are read before the attempt, because the acting general may grow by 1 during
        // it and the loyalty loss is reckoned from the old intellect.
        const int intellect = Busyo[4].intellect, I = GetCorpsIntellect(65);
        SeedRandom(seed);
        // With I = 20 and a draw of 10, loyalty falls from 60 to 30. A roll of 15 + 10 + 10 = 35
        // then wins, while 10 + 10 + 10 = 30 is a tie and fails. The loss stays even if the
        // attempt fails.
        const int loyalty = 60 - (I + RandomUpTo(uint16_t(I)));
        const bool grows = RandomUpTo(99) < 50;
        const bool wins = loyalty < RandomUpTo(80) + 10 + 10;
        SeedRandom(seed);
        ExecutePoachingAI(65, 11);
        EXPECT_EQ(Busyo[4].intellect, intellect + grows);
        EXPECT_EQ(Busyo[11].corps != kRivalCorps, wins);
        if (!wins) {
            EXPECT_EQ(Busyo[11].loyalty, loyalty);
        }
        won += wins;
        grown += grows;
    }
    EXPECT_GT(won, 0);
    EXPECT_LT(won, 40);
    EXPECT_GT(grown, 0);
}

// The player hears of a general won away while he still serves in the player's corps.
TEST_F(ComputerPoliticsTest, PlayerHearsOfPoachingBeforeTheGeneralLeaves) {
    Land(3, 5, 0, 10);
    Generals({20, 21}, 50);
    Corps(0, 0, 5, {20, 21});
    Busyo[21].loyalty = 1;
    UpdateDaimyoKokudaka(kHouse);
    UpdateDaimyoKokudaka(0);  // the power term alone beats any roll
    EnvoyCorps();
    // Starts as kNoCorps so that the test also fails if the message never appears. The hook notes
    // the general's corps while the news is on screen; 0 is the player's corps.
    uint16_t corpsDuringNews = kNoCorps;
    headless->SetPassHook([&] {
        if (MessageText.find("引抜かれました") != std::string::npos)
            corpsDuringNews = Busyo[21].corps;
    });
    ExecutePoachingAI(65, 21);
    EXPECT_EQ(corpsDuringNews, 0);
    EXPECT_TRUE(IsHouseCorps(kHouse, Busyo[21].corps));
}

TEST_F(ComputerPoliticsTest, AgitationOnlyAtTheHardestLevel) {
    H().level = 2;
    H().personality = 2;
    Relation(kHouse, kRival, 30);
    Kuni[1].sentiment = 90;
    int tried = 0;
    for (uint8_t difficulty : {1, 2})
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SeedRandom(seed);
            SysDat.difficulty = difficulty;
            // The acted mark, pool and gold are restored for each seed, but the sentiment is not:
            // it sinks from attempt to attempt and must not go below 30.
            Gun[kCorps].flags = 0;
            H().aiCpPools[kCpPolitical] = 2;
            H().gold = 90;
            AgitateNeighborsAI();
            // An untouched pool means that no attempt was made, so the seed is skipped. The count
            // afterwards makes sure that more than three of the ten seeds at difficulty 2 did lead
            // to one.
            if (H().aiCpPools[kCpPolitical] == 2) continue;
            ++tried;
            EXPECT_EQ(difficulty, 2);
            EXPECT_EQ(uint32_t(H().gold), 0u);
            EXPECT_GE(Kuni[1].sentiment, 30);
        }
    EXPECT_GT(tried, 3);
    EXPECT_LT(Kuni[1].sentiment, 90);
}

}  // namespace
