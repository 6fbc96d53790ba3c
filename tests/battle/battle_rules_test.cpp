/*
 * Runs the battle rules on hand-built campaign records and checks what they leave behind, with a
 * recording view in place of the battle window. A test changes some records, usually musters both
 * armies from them, calls one rule, then reads the global Battle, Siro, Gun, Busyo and Daim
 * tables. The muster moves soldiers from the generals into the battle units, so tests that muster
 * repeatedly rebuild the generals they need. The tests on side strength and compacting skip the
 * muster and fill Battle.units directly.
 */
#include "battle/battle_muster.h"
#include "battle/battle_retreat.h"
#include "battle/battle_sides.h"
#include "battle/battle_sortie.h"
#include "battle/battle_survivors.h"
#include "battle_records.h"
#include "data/house_rules.h"
#include "data/random.h"

class BattleRulesTest : public RecordedBattleTest {
  protected:
    // Settles the two sides before the armies are filled in, on a fresh view of castle 0. Soldiers
    // leave Busyo here, so a second call finds only what the first one left unless General has
    // been called again.
    BattleView* Muster() {
        BattleView* w = OpenWindow();
        SetUpBattleSides(w);
        MusterBattleArmies(w);
        return w;
    }
};

TEST_F(BattleRulesTest, RetreatIsBlockedByOwnerFullCastleTyphoonAndForeignIndependents) {
    Records::Castle(3, 2);
    Records::Castle(4, kNoHouse);
    Records::Castle(5, kNoHouse);
    Records::Province(4, 4, 5);
    // The last argument makes 2-3 the sea route for the typhoon check; the setup's link 0-2 stays
    // a land route.
    Records::LinkBoth(2, 3, 2, true);
    Siro[4].independentId = 1;
    Siro[5].independentId = 2;
    EXPECT_EQ(IsRetreatBlocked(0, 2), 0);
    EXPECT_EQ(IsRetreatBlocked(0, 1), 1);  // another owner
    EXPECT_EQ(IsRetreatBlocked(0, kNoCastle), 1);
    // Corps 66 sits in slot 0 and slot 1 is still free, yet the retreat is refused: garrisons are
    // kept packed to the front, so the last slot alone tells whether one is full.
    Siro[2].garrison[2] = 67;
    EXPECT_EQ(IsRetreatBlocked(0, 2), 1);  // the last slot is taken
    Siro[2].garrison[2] = kNoCorps;
    SysDat.weatherFlags = kWeatherTyphoon;
    EXPECT_EQ(IsRetreatBlocked(2, 3), 1);  // sea route
    EXPECT_EQ(IsRetreatBlocked(0, 2), 0);  // land route
    EXPECT_EQ(IsRetreatBlocked(4, 5), 1);  // another independent force
    // Castles 4 and 5 both have no house and differ in independentId, 1 against 2. The province's
    // flag lifts the block although the ids still differ.
    Kuni[4].independentFlag = 1;
    EXPECT_EQ(IsRetreatBlocked(4, 5), 0);
}

TEST_F(BattleRulesTest, PlacingIntoAFullGarrisonChangesNothing) {
    // With corps 66 from the setup, these two fill the three garrison slots of castle 2.
    Records::Corps(67, 2, 2, {40});
    Records::Corps(68, 2, 2, {41});
    EXPECT_FALSE(PlaceInGarrison(65, 2));
    EXPECT_EQ(Siro[2].garrison[2], 68);
    // A refused corps keeps its old castle too, so the corps record and the garrison lists still
    // agree.
    EXPECT_EQ(Gun[65].castle, 0);
    Siro[2].garrison[0] = kNoCorps;  // a gap at the front
    EXPECT_TRUE(PlaceInGarrison(65, 2));
    // The list is packed before the newcomer goes in: 67 and 68 move up one slot and 65 takes the
    // last, instead of 65 landing in the gap ahead of them.
    EXPECT_EQ(Siro[2].garrison[0], 67);
    EXPECT_EQ(Siro[2].garrison[1], 68);
    EXPECT_EQ(Siro[2].garrison[2], 65);
}

TEST_F(BattleRulesTest, AttackOnAFriendCoolsEveryLivingHouse) {
    const struct {
        uint8_t relation;
    } cases[] = {{.relation = 60}, {.relation = 61}, {.relation = 0}};
    for (const auto& c : cases) {
        // The 61 case lowers both rows, so they are put back to 51 before each pass.
        for (int h : {1, 2}) std::memset(Daim[h].relations, 51, sizeof Daim[h].relations);
        Daim[1].relations[2] = c.relation;
        ApplyBattleFeelings(1, 2);
        // Only a relation above 60 counts as a friend. At 61 the attacker's value drops by 20 to
        // 41 and the target's 51 by 10 to 41; at 60 or 0 neither moves.
        const uint8_t toward2 = c.relation == 61 ? 41 : c.relation;
        EXPECT_EQ(Daim[1].relations[2], toward2) << int(c.relation);
        EXPECT_EQ(Daim[2].relations[1], c.relation == 61 ? 41 : 51) << int(c.relation);
        EXPECT_EQ(Daim[1].relations[3], 51) << "house 3 has no head";
    }
}

TEST_F(BattleRulesTest, MoraleBonusFollowsTheDifficulty) {
    // Attack value: corps military 6 + 6 + 6 + corps intellect 6 + corps morale 0.
    const struct {
        // The bonus is 10 on a base morale of 24: the player's attacker gets it at difficulty 0,
        // the computer's defender at 2, and nobody at 1. The attack value stays 24 throughout.
        uint8_t difficulty;
        int attacker, defender;  // the player's house is the attacker
    } cases[] = {{.difficulty = 0, .attacker = 34, .defender = 24},
                 {.difficulty = 1, .attacker = 24, .defender = 24},
                 {.difficulty = 2, .attacker = 24, .defender = 34}};
    for (const auto& c : cases) {
        for (int g : {10, 11, 20, 21}) General(g, 50);
        SysDat.playerHouse = 1;
        SysDat.difficulty = c.difficulty;
        Muster();
        EXPECT_EQ(Battle.units[Battle.attackerSide][0].attack, 24);
        EXPECT_EQ(Battle.units[Battle.attackerSide][0].morale, c.attacker) << int(c.difficulty);
        EXPECT_EQ(Battle.units[Battle.defenderSide][0].morale, c.defender) << int(c.difficulty);
        // The bonus raises the ceiling along with the current morale.
        EXPECT_EQ(Battle.units[Battle.defenderSide][0].maxMorale, c.defender);
    }
}

TEST_F(BattleRulesTest, MusterTakesTheTroopsOutOfTheRecords) {
    Gun[65].fatigue = 50;
    Busyo[11].soldiers = 0;
    Busyo[11].guns = 0;
    // Half of general 10's 50 soldiers march and 25 stay in his record.
    Daim[1].mobilisation = 50;
    Muster();
    const BattleSide& attacker = AttackerSide();
    const BattleSide& defender = DefenderSide();
    EXPECT_EQ(Battle.attackerSide, 0);
    EXPECT_STREQ(attacker.name, "  Name10軍");
    EXPECT_EQ(attacker.unitCount, 2);
    EXPECT_EQ(attacker.soldiers, 25 + 1);  // the general without soldiers leads one
    EXPECT_EQ(Busyo[10].soldiers, 25);
    EXPECT_EQ(Busyo[11].soldiers, 0);
    // The muster uses up the attack order: both the target and flag bit 1 set by Attack are
    // cleared.
    EXPECT_EQ(Gun[64].targetCastle, kNoCastle);
    EXPECT_EQ(Gun[64].flags & 1, 0);
    EXPECT_EQ(defender.soldiers, 100);
    EXPECT_EQ(defender.guns, 20);
    EXPECT_EQ(Busyo[20].soldiers, 0);
    const BattleUnit& u = Battle.units[Battle.defenderSide][1];
    EXPECT_EQ(u.general, 21);
    EXPECT_EQ(u.position, kUnitReserve);
    EXPECT_EQ(u.morale, 12);      // 24 at fatigue 50
    EXPECT_EQ(u.moraleGain, 18);  // 6 + 2 x 6
    EXPECT_EQ(Battle.units[Battle.attackerSide][0].moraleGain, 12);
    EXPECT_EQ(Battle.units[Battle.defenderSide][2].general, -1);
    EXPECT_EQ(Battle.positions[0][3][1], 0xFF);
    EXPECT_EQ(Battle.orders[1][5], -1);
    // The survivors bring their troops back: the one soldier lent at the muster stays.
    ReturnBattleSurvivors(&view);
    // The 25 who marched rejoin the 25 left at home.
    EXPECT_EQ(Busyo[10].soldiers, 50);
    EXPECT_EQ(Busyo[11].soldiers, 1);
    EXPECT_EQ(Busyo[20].soldiers, 50);
}

TEST_F(BattleRulesTest, AttackersBringEverythingInAutumnWinterOrFullMobilisation) {
    const struct {
        uint8_t season, full;
        int soldiers;
    } cases[] = {{.season = 0, .full = 0, .soldiers = 10},
                 {.season = 1, .full = 0, .soldiers = 10},
                 {.season = 2, .full = 0, .soldiers = 50},
                 {.season = 3, .full = 0, .soldiers = 50},
                 {.season = 0, .full = 1, .soldiers = 50}};
    for (const auto& c : cases) {
        Daim[1].mobilisation = 20;
        SysDat.season = c.season;
        Daim[1].fullMobilised = c.full;
        // The share is a percentage: mobilisation 20 sends 20 x 50 / 100 = 10 soldiers, while
        // seasons 2 and 3 or full mobilisation send all 50.
        EXPECT_EQ(AttackerShare(1) * 50 / 100, c.soldiers) << int(c.season);
    }
    // The last case left the season at 0, so this 100 comes from the attacker having no house, not
    // from the time of year.
    EXPECT_EQ(AttackerShare(kNoHouse), 100);
}

TEST_F(BattleRulesTest, DefendersWithoutSoldiersStayInTheCastle) {
    BattleView* w = nullptr;
    for (uint16_t soldiers : {0, 1}) {
        Busyo[20].soldiers = soldiers;
        Busyo[21].soldiers = 0;
        Busyo[20].guns = Busyo[21].guns = 0;
        w = Muster();
        DecideSortie(w);
        EXPECT_EQ(Battle.outcome, OutcomeSiege) << soldiers;
    }
    // Against a single weak attacker a full garrison comes out.
    for (int g : {20, 21}) General(g, 50);
    Busyo[10].soldiers = 1;
    Gun[64].members[1] = kNoGeneral;
    // The member slot and the general's own corps are cleared together, so the two records agree.
    Busyo[11].corps = kNoCorps;
    w = Muster();
    DecideSortie(w);
    EXPECT_EQ(Battle.outcome, OutcomeFieldBattle);
    // The refusal check runs after the sortie decision and overturns it: the garrison came out,
    // but one soldier is too few to fight in the field.
    CheckFieldBattleRefusal(w);
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
}

// The computer's garrison holds the castle when 125 + RandomUpTo(75) < attacker x 100 /
// defender: never against less than 1.25 times its strength, always against more than twice.
TEST_F(BattleRulesTest, ComputerSortieThreshold) {
    const struct {
        int attackerSoldiers;
        bool stays, comesOut;  // seen over the seeds
    } cases[] = {{.attackerSoldiers = 55, .stays = false, .comesOut = true},
                 {.attackerSoldiers = 80, .stays = true, .comesOut = true},
                 {.attackerSoldiers = 120, .stays = true, .comesOut = false}};
    Daim[2].kokudaka = 1000;  // a soldier limit well above its 50 at home
    for (const auto& c : cases) {
        bool stayed = false, cameOut = false;
        for (uint32_t s = 1; s <= 40; ++s) {
            // The product wraps around in 32 bits, which is defined for unsigned values and
            // spreads the seeds 1 to 40 over the whole range.
            const uint32_t seed = s * 2654435761u;
            for (int g : {10, 11}) General(g, uint16_t(c.attackerSoldiers));
            for (int g : {20, 21}) General(g, 50);
            BattleView* w = Muster();
            // Nothing doubles the defender here: it can withdraw and keeps within its limit.
            ASSERT_GE(CountRetreatSlots(Battle.castle), 1);
            ASSERT_LE(SumDaimyoSoldiers(2), uint32_t(ComputeDaimyoSoldierLimit(2)));
            // Even an empty side rates 1, so the divisor is never zero.
            const int ratio =
                RateBattleSide(Battle.attackerSide) * 100 / RateBattleSide(Battle.defenderSide);
            SeedRandom(seed);
            const bool stay = 125 + RandomUpTo(75) < ratio;
            // Seeding again hands the rule the same number that was just drawn for the prediction.
            // This works only while DecideComputerSortie makes that draw before any other.
            SeedRandom(seed);
            DecideComputerSortie(w);
            EXPECT_EQ(Battle.outcome, stay ? OutcomeSiege : OutcomeFieldBattle)
                << c.attackerSoldiers << " ratio " << ratio;
            (stay ? stayed : cameOut) = true;
        }
        // Over the 40 seeds the middle case has to show both decisions, the outer two only one.
        EXPECT_EQ(stayed, c.stays) << c.attackerSoldiers;
        EXPECT_EQ(cameOut, c.comesOut) << c.attackerSoldiers;
    }
}

TEST_F(BattleRulesTest, SideStrengthCountsTheSixBestFully) {
    for (auto& side : Battle.units)
        for (BattleUnit& u : side) u = {-1, 0, 0, 0, 0, kNoPosition, 0, 0, 0, 0, 0};
    EXPECT_EQ(RateBattleSide(1), 1);
    // Corps 65 and 66 both rate 2 x (6 + 6) + morale 0: a unit of s soldiers gives s x 24 / 1000.
    BattleUnit* units = Battle.units[0];
    const int16_t commanders[2] = {20, 30};
    for (int k = 0; k < 2; ++k)
        for (int m = 0; m < 4; ++m)
            units[4 * k + m] = {commanders[k], 1000, 0, 0, 0, 6, 0, 0, 0, 0, 0};
    units[7].soldiers = 500;  // 12: the weakest, counted at two thirds
    // Six units at 24 make 144, the seventh adds 24 x 2 / 3 = 16 and the eighth 12 x 2 / 3 = 8;
    // with the base of 1 that is 169.
    EXPECT_EQ(RateBattleSide(0), 1 + 6 * 24 + 24 * 2 / 3 + 12 * 2 / 3);
}

TEST_F(BattleRulesTest, CompactingMovesUnitsAndGroupsToTheFront) {
    BattleUnit* units = Battle.units[0];
    for (int i = 0; i < kUnitSlots; ++i) units[i] = {-1, 0, 0, 0, 0, kNoPosition, 0, 0, 0, 0, 0};
    units[2].general = 5;   // group 0, third slot
    units[9].general = 7;   // group 2, second slot
    units[11].general = 8;  // group 2, last slot
    // Groups are four slots long. Units close up inside their group, so slot 2 moves to 0, and a
    // whole group moves into an empty one before it: 9 and 11 land in 4 and 5. Groups are not
    // merged, so slot 1 stays empty.
    CompactBattleUnits(0);
    EXPECT_EQ(units[0].general, 5);
    EXPECT_EQ(units[1].general, -1);
    EXPECT_EQ(units[4].general, 7);
    EXPECT_EQ(units[5].general, 8);
    EXPECT_EQ(units[8].general, -1);
    EXPECT_EQ(units[9].general, -1);
    EXPECT_EQ(units[11].position, kNoPosition);
}
