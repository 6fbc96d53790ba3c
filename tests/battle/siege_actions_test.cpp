/*
 * Checks the rules of one siege round against exact numbers: prices, strengths, the computer's
 * choice of order, storm, encirclement, treachery and the fall of the castle. A test writes the
 * global records, lets Muster carry them into Battle, and only then changes units or sides,
 * because the muster sets those up anew. Chance is made exact with PeekDraws, which reads the
 * coming draws for a seed and seeds again, so a test can repeat the arithmetic on them. The peeked
 * ranges must follow the order in which the rule draws, and nothing may draw between peek and
 * call.
 */
#include "battle/siege_actions.h"

#include "battle/siege_costs.h"
#include "battle/siege_rounds.h"
#include "siege_fixture.h"

// A house pays its level for its one pair of generals, so level 2 pays 2 and level 5 pays 5 even
// with a third general. Independents pay 0. Swapping the levels leaves the value alone: 0 against
// 5 and 5 against 0 both give 210.
TEST_F(SiegeRulesTest, CostsFollowTheHousesAndTheGenerals) {
    const struct {
        uint8_t attacker, defender;  // house levels; 0xFF independents
        bool thirdGeneral;
        uint16_t cost, value;
    } cases[] = {
        {.attacker = 2, .defender = 2, .thirdGeneral = false, .cost = 2, .value = 80},
        {.attacker = 0, .defender = 5, .thirdGeneral = false, .cost = 0, .value = 210},
        {.attacker = 5, .defender = 0, .thirdGeneral = true, .cost = 5, .value = 210},
        {.attacker = 0xFF, .defender = 2, .thirdGeneral = false, .cost = 0, .value = 50},
        {.attacker = 3, .defender = 0xFF, .thirdGeneral = true, .cost = 3, .value = 70},
    };
    for (const auto& c : cases) {
        Muster();
        if (c.thirdGeneral) Unit(0, 2).general = 12;  // 3 generals: still one pair
        // Changed after Muster, which fills in the sides. The 0xFF level is still written to Daim
        // below, but a side with kNoHouse does not point at that house.
        Battle.sides[0].house = c.attacker == 0xFF ? kNoHouse : uint8_t(1);
        Battle.sides[1].house = c.defender == 0xFF ? kNoHouse : uint8_t(2);
        Daim[1].level = c.attacker;
        Daim[2].level = c.defender;
        EXPECT_EQ(SiegeCost(0), c.cost) << int(c.attacker) << " " << int(c.defender);
        EXPECT_EQ(SiegeTableValue(), c.value) << int(c.attacker) << " " << int(c.defender);
    }
}

TEST_F(SiegeRulesTest, StrengthsComeFromTheCorpsAndTheLivingGenerals) {
    Gun[65].fatigue = 50;
    // The steps of Muster are spelled out here because the general has to die between the muster
    // and the preparation of the strengths.
    BattleView* w = OpenWindow();
    SetUpBattleSides(w);
    MusterBattleArmies(w);
    Unit(1, 1).fate = 2;  // killed in the field
    PrepareSiegeStrengths(w);
    // No fatigue was set for this corps, so its will is the full 12 + 88 = 100.
    EXPECT_EQ(Will(0, 0), 100);
    EXPECT_EQ(Unit(0, 0).maxMorale, 100);
    // Will counts without the fallen member, whose abilities the corps has lost.
    EXPECT_EQ(Gun[65].members[1], kNoGeneral);
    // The abilities are read after the preparation, so they are those of the reduced corps.
    // Fatigue 50 halves the sum: with both members alive it would be 50 * (12 + 38) / 100 = 25.
    EXPECT_EQ(Will(1, 0), 50 * (GetCorpsMilitary(65) + GetCorpsIntellect(65) + 38) / 100);
    // With every general of the corps fallen it has no will left.
    Unit(1, 0).fate = 2;
    PrepareSiegeStrengths(w);
    EXPECT_EQ(Will(1, 0), 0);
    // The corps records outlive the battle, so the fallen go back into their old places once the
    // siege no longer needs them left out.
    RestoreFallenMembers(w);
    EXPECT_EQ(Gun[65].members[0], 20);
    EXPECT_EQ(Gun[65].members[1], 21);
}

// Will 100 and 100 soldiers against a level-3 castle; the expected pressure of an
// encirclement is 11 provisions a round against 50.
TEST_F(SiegeRulesTest, ComputerOrderTakesTheFirstRuleThatApplies) {
    // clang-format off
    const struct {
        const char* what;
        bool willing;
        uint8_t recruitMorale, level, personality;
        // Treachery costs 80 here and encirclement 2: 1000 pays for either, 30 only for the
        // encirclement, 0 for neither.
        uint32_t gold;
        // Rounds left. At 11 provisions a round, 5 rounds take 55 and empty a store of 50, while 1
        // round takes 11 and leaves the castle standing.
        int16_t rounds;
        bool independent;
        SiegeOrder order;
    } cases[] = {
        {.what = "no will", .willing = false, .recruitMorale = 44, .level = 3, .personality = 1,
         .gold = 1000, .rounds = 5, .independent = false, .order = SiegeGiveUp},
        {.what = "encirclement starves it", .willing = true, .recruitMorale = 44, .level = 3,
         .personality = 1, .gold = 1000, .rounds = 5, .independent = false, .order = SiegeEncircle},
        {.what = "too slow: treachery", .willing = true, .recruitMorale = 44, .level = 3,
         .personality = 1, .gold = 1000, .rounds = 1, .independent = false,
         .order = SiegeTreachery},
        {.what = "treachery unaffordable", .willing = true, .recruitMorale = 44, .level = 3,
         .personality = 1, .gold = 30, .rounds = 1, .independent = false, .order = SiegeEncircle},
        {.what = "nothing affordable", .willing = true, .recruitMorale = 44, .level = 3,
         .personality = 1, .gold = 0, .rounds = 1, .independent = false, .order = SiegeGiveUp},
        {.what = "weak castle: storm", .willing = true, .recruitMorale = 5, .level = 3,
         .personality = 1, .gold = 1000, .rounds = 1, .independent = false, .order = SiegeStorm},
        {.what = "cautious: treachery", .willing = true, .recruitMorale = 5, .level = 3,
         .personality = 3, .gold = 1000, .rounds = 1, .independent = false,
         .order = SiegeTreachery},
        {.what = "cautious, poor: storm", .willing = true, .recruitMorale = 5, .level = 3,
         .personality = 3, .gold = 0, .rounds = 1, .independent = false, .order = SiegeStorm},
        {.what = "level 10 is never stormed", .willing = true, .recruitMorale = 5, .level = 10,
         .personality = 1, .gold = 0, .rounds = 1, .independent = false, .order = SiegeGiveUp},
        {.what = "independents encircle", .willing = true, .recruitMorale = 44, .level = 3,
         .personality = 1, .gold = 0, .rounds = 1, .independent = true, .order = SiegeEncircle},
    };
    // clang-format on
    for (const auto& c : cases) {
        Kuni[0].recruitMorale = c.recruitMorale;
        Siro[0].level = c.level;
        Daim[1].personality = c.personality;
        Daim[1].gold = c.gold;
        BattleView* w = Muster();
        // Slot 0 carries the will of the first corps. It is cleared after the muster, because
        // preparing the strengths would compute it again.
        if (!c.willing) Unit(0, 0).morale = 0;
        if (c.independent) Battle.sides[0].house = kNoHouse;
        Battle.round = c.rounds;
        EXPECT_EQ(ChooseSiegeAction(w), c.order) << c.what;
    }
}

TEST_F(SiegeRulesTest, StormCostsSoldiersAndWillAndLowersTheLevel) {
    // clang-format off
    const struct {
        uint16_t attackers, defenders;  // soldiers of each general
        uint8_t level, terrain, recruitMorale;
        uint32_t seed;
    } cases[] = {
        {.attackers = 500, .defenders = 50, .level = 9, .terrain = 5, .recruitMorale = 44,
         .seed = 1},
        {.attackers = 500, .defenders = 50, .level = 9, .terrain = 5, .recruitMorale = 44,
         .seed = 2},
        {.attackers = 300, .defenders = 200, .level = 5, .terrain = 0, .recruitMorale = 20,
         .seed = 3},
        // the will loss reaches the will: capped
        {.attackers = 60, .defenders = 400, .level = 9, .terrain = 9, .recruitMorale = 90,
         .seed = 4},
        // the level loss reaches the level: capped
        {.attackers = 900, .defenders = 10, .level = 2, .terrain = 1, .recruitMorale = 10,
         .seed = 5},
    };
    // clang-format on
    for (const auto& c : cases) {
        attackerTroops = c.attackers;
        defenderTroops = c.defenders;
        Siro[0].level = c.level;
        Siro[0].terrain = c.terrain;
        Kuni[0].recruitMorale = c.recruitMorale;
        BattleView* w = Muster();
        // Totals of the two generals. Troops gives one gun for five soldiers and rounds down for
        // each general, so the division comes before the doubling.
        const int64_t sa = 2 * c.attackers, ga = 2 * (c.attackers / 5);
        const int64_t sd = 2 * c.defenders, gd = 2 * (c.defenders / 5);
        // First case: 100 soldiers and 20 guns give (80 + 100) / 10 = 18, level 9 and terrain 5
        // add 14 * 30 = 420, together 438.
        const int64_t v = (4 * gd + sd) / 10 + (c.level + c.terrain) * 30;
        const int64_t q = 6 + c.recruitMorale;
        const std::vector<int> r = PeekDraws(c.seed, {100, 100, 100});
        // First case with a draw of 50: 50 * 438 * 100 / 50000 = 43 soldiers. The cap leaves one
        // soldier for each of the two generals.
        const int64_t lost = std::min(q * v * (r[0] + 50) / 50000, sa - 2);
        // The smaller the storming force, the more will it loses. With a draw of 50 the first case
        // loses 4, while the 120 men of the fourth would lose 109 and are held to the 100 they
        // have.
        const int64_t willLost = std::min<int64_t>(q * v * (r[1] + 50) / (sa * 500), 100);
        // The product needs 64 bits: 900 attackers a general and a draw of 50 already make
        // 3,024,000,000 before the division.
        const int64_t levelLost = std::min<int64_t>(
            12 * (2 * ga + sa) * 100 * (r[2] + 50) * 10 / ((c.level + c.terrain) * 10000000),
            c.level);
        StormCastle(w);
        // The first general bears the odd soldier: a loss of 43 is split into 22 and 21.
        EXPECT_EQ(Unit(0, 0).soldiers, c.attackers - (lost + 1) / 2) << c.seed;
        EXPECT_EQ(Unit(0, 1).soldiers, c.attackers - lost / 2) << c.seed;
        EXPECT_EQ(Will(0, 0), 100 - willLost) << c.seed;
        EXPECT_EQ(Siro[0].level, c.level - levelLost) << c.seed;
        EXPECT_EQ(Unit(1, 0).soldiers, c.defenders);  // the garrison loses nobody
    }
}

TEST_F(SiegeRulesTest, LevelledCastleIsStormedToTheEndThenFalls) {
    General(12, 400);
    Records::Corps(67, 1, 1, {12});
    Attack(67);
    attackerTroops = 900;
    Siro[0].level = 1;
    Siro[0].terrain = 2;  // a levelled castle still has its ground
    Siro[0].levelMax = 2;
    BattleView* w = Muster();
    // A corps takes four slots, so slot 4 is the first general of the second corps.
    ASSERT_EQ(Unit(0, 4).general, 12);
    // One call lets both corps storm in turn. The first takes the only level even at the lowest
    // draw, so the second attacks at level 0, where terrain 2 still counts.
    StormCastle(w);
    EXPECT_EQ(Siro[0].level, 0);
    EXPECT_LT(Unit(0, 4).soldiers, 400);  // the second corps stormed a levelled castle
    CheckCastleFall(w, SiegeStorm);
    EXPECT_EQ(Battle.outcome, OutcomeCastleFell);
    EXPECT_EQ(Unit(1, 0).soldiers, 1);
    EXPECT_EQ(Unit(1, 1).soldiers, 1);
    // From 2, a fall by 1, 2 or 3 ends at 1 in each case, so the test needs no seed.
    EXPECT_EQ(Siro[0].levelMax, 1);  // falls by 1 to 3, never below 1
}

TEST_F(SiegeRulesTest, CorpsWithoutWillDoesNotStorm) {
    General(12, 400);
    Records::Corps(67, 1, 1, {12});
    Attack(67);
    Siro[0].level = 9;
    BattleView* w = Muster();
    // Only the first corps loses its will. It keeps its 50 soldiers, while the second still storms
    // and pays for it.
    Unit(0, 0).morale = 0;
    StormCastle(w);
    EXPECT_EQ(Unit(0, 0).soldiers, 50);
    EXPECT_LT(Unit(0, 4).soldiers, 400);
}

TEST_F(SiegeRulesTest, StormKillsGeneralsWhoseSlotEmpties) {
    Busyo[10].status = 0;  // a retainer with one soldier left may fall; family never does
    Siro[0].level = 9;
    Kuni[0].recruitMorale = 90;
    // A seed whose first storm draws lose at least two soldiers and whose 20 % roll comes up.
    uint32_t seed = 1;
    // The death roll is the fourth draw, after the three of the storm. The loss needs no check:
    // with 3 attackers even a draw of 0 gives at least 96 * 288 * 50 / 50000 = 27, capped to 3 - 2
    // = 1.
    for (;; ++seed) {
        const std::vector<int> r = PeekDraws(seed, {100, 100, 100, 99});
        if (r[3] <= 20) break;
    }
    BattleView* w = Muster();
    // The single lost soldier falls on the first slot, (1 + 1) / 2 = 1, which empties it. The
    // second slot loses 1 / 2 = 0 and keeps its 2.
    Unit(0, 0).soldiers = 1;
    Unit(0, 1).soldiers = 2;
    // Seeded again after the muster, so that the storm starts at the first of the peeked draws.
    SeedRandom(seed);
    StormCastle(w);
    EXPECT_EQ(Unit(0, 0).soldiers, 0);
    EXPECT_EQ(Unit(0, 0).fate, 2);
    EXPECT_EQ(Gun[64].members[0], kNoGeneral);  // out of the corps while the siege runs
    EXPECT_EQ(Unit(0, 1).soldiers, 2);  // the storm costs no more than the soldiers above one each
    RestoreFallenMembers(w);
    EXPECT_EQ(Gun[64].members[0], 10);
}

TEST_F(SiegeRulesTest, EncirclementCostsMoneyAndWillAndStarvesTheCastle) {
    const struct {
        bool independent;
        uint32_t gold;
        bool encircles;
        uint32_t seed;
    } cases[] = {
        {.independent = false, .gold = 1000, .encircles = true, .seed = 1},
        {.independent = false, .gold = 1000, .encircles = true, .seed = 9},
        {.independent = false, .gold = 1, .encircles = false, .seed = 1},  // the house cannot pay 2
        {.independent = true, .gold = 0, .encircles = true, .seed = 3}};
    for (const auto& c : cases) {
        Daim[1].gold = c.gold;
        // An encirclement eats into the store, so each case starts from 50 again.
        Siro[0].provisions = 50;
        BattleView* w = Muster();
        if (c.independent) Battle.sides[0].house = kNoHouse;
        const std::vector<int> r = PeekDraws(c.seed, {100, 100});
        EncircleCastle(w);
        if (!c.encircles) {
            EXPECT_EQ(Siro[0].provisions, 50);
            EXPECT_EQ(uint32_t(Daim[1].gold), c.gold);
            EXPECT_EQ(Will(0, 0), 100);
            continue;
        }
        // E = 100 soldiers x (6 + 88); B = 100 / 90 -> 1; T = 3 x 3 x (44 + 6).
        EXPECT_EQ(Siro[0].provisions, 50 - (9400 * (r[0] + 50) / (450 * 200) + 1)) << c.seed;
        EXPECT_EQ(uint32_t(Daim[1].gold), c.independent ? c.gold : c.gold - 2);
        // With a draw of 50 the castle loses 9400 * 100 / 90000 + 1 = 11 provisions and the corps
        // 100 * 14 / 200 = 7 will. Both divisions round down.
        EXPECT_EQ(Will(0, 0), 100 - (r[1] + 50) * 14 / 200) << c.seed;
    }
}

TEST_F(SiegeRulesTest, TreacheryStrikesProvisionsOrLevelThenEncircles) {
    // Intellect 6 against 6: success when the roll is at most 20.
    enum Band { Failure, Provisions, Level, Both };
    // Zero marks a band without a seed yet, which is why the search starts at seed 1.
    uint32_t seeds[4] = {};
    for (uint32_t seed = 1; !(seeds[0] && seeds[1] && seeds[2] && seeds[3]); ++seed) {
        const std::vector<int> r = PeekDraws(seed, {99, 99});
        // The first roll decides success, the second what is struck: below 40 the provisions,
        // below 80 the level, from 80 on both.
        const Band band = r[0] > 20 ? Failure : r[1] < 40 ? Provisions : r[1] < 80 ? Level : Both;
        if (!seeds[band]) seeds[band] = seed;
    }
    for (int band = Failure; band <= Both; ++band) {
        Siro[0].provisions = 50;
        Siro[0].level = 9;
        BattleView* w = Muster();
        // Set after the muster, since the price depends on the houses of the two sides. It is paid
        // on failure too, so the gold ends at 0 in all four bands.
        Daim[1].gold = SiegeTableValue();  // nothing left for the encirclement
        // A strike at the level alone draws its amount third, with range 3. When both are struck
        // the provisions come third, with range 10, and the level fourth. Hence two peeks at the
        // same seed.
        const std::vector<int> alone = PeekDraws(seeds[band], {99, 99, 3});
        const std::vector<int> r = PeekDraws(seeds[band], {99, 99, 10, 3});
        InciteTreachery(w);
        EXPECT_EQ(uint32_t(Daim[1].gold), 0u);
        const int provisionCut = band == Provisions || band == Both ? r[2] + 10 : 0;
        const int levelCut = band == Level ? alone[2] + 1 : band == Both ? r[3] + 1 : 0;
        EXPECT_EQ(Siro[0].provisions, 50 - provisionCut) << band;
        EXPECT_EQ(Siro[0].level, 9 - levelCut) << band;
        EXPECT_EQ(Will(0, 0), 100) << band;  // no encirclement without money
    }
    // With money left the encirclement follows in the same round.
    Daim[1].gold = 1000;
    Siro[0].provisions = 50;
    BattleView* w = Muster();
    // With the failure seed the treachery itself takes nothing, so the lost provisions and will
    // come from the encirclement.
    SeedRandom(seeds[Failure]);
    InciteTreachery(w);
    EXPECT_EQ(uint32_t(Daim[1].gold), 1000u - 80 - 2);  // both prices
    EXPECT_LT(Siro[0].provisions, 50);
    EXPECT_LT(Will(0, 0), 100);
}

TEST_F(SiegeRulesTest, FallTestEndsTheSiegeAndTakesWillFromEmptyCorps) {
    const struct {
        uint8_t level, provisions;
        int16_t outcome;
    } cases[] = {{.level = 3, .provisions = 50, .outcome = OutcomeSiege},
                 {.level = 0, .provisions = 50, .outcome = OutcomeCastleFell},
                 {.level = 3, .provisions = 0, .outcome = OutcomeCastleFell},
                 {.level = 0, .provisions = 0, .outcome = OutcomeCastleFell}};
    for (const auto& c : cases) {
        BattleView* w = Muster();
        Siro[0].level = c.level;
        Siro[0].provisions = c.provisions;
        // Any number other than 1 would do; it shows whether the garrison was cut down to one
        // soldier.
        Unit(1, 0).soldiers = 7;
        CheckCastleFall(w, SiegeEncircle);
        EXPECT_EQ(Battle.outcome, c.outcome) << int(c.level) << " " << int(c.provisions);
        EXPECT_EQ(Unit(1, 0).soldiers, 7);  // only a storm leaves the garrison with one
    }
    BattleView* w = Muster();
    // The castle is still at level 0 and without provisions from the last case, so the corps loses
    // its will even as the castle falls.
    Unit(0, 0).soldiers = Unit(0, 1).soldiers = 0;
    CheckCastleFall(w, SiegeStorm);
    EXPECT_EQ(Will(0, 0), 0);
}
