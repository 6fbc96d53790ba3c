#include <algorithm>
#include <array>
#include <cstring>

#include "app/widgets/mbutton.h"
#include "battle/battle_field_aftermath.h"
#include "battle/battle_field_ai.h"
#include "battle/battle_field_board.h"
#include "battle/battle_field_combat.h"
#include "battle/battle_field_orders.h"
#include "battle/battle_field_rounds.h"
#include "battle/battle_field_setup.h"
#include "battle/battle_history.h"
#include "battle/battle_muster.h"
#include "battle/battle_sides.h"
#include "battle_fixture.h"
#include "battle_records.h"
#include "data/random.h"

// Battles between the computer houses 1 and 2 of the fixture, set up by hand on the board:
// nothing is shown, so the steps run against a recording view without the platform.
class FieldBattleTest : public RecordedBattleTest {
  protected:
    void SetUp() override {
        RecordedBattleTest::SetUp();
        SetUpBattleSides(nullptr);
        MusterBattleArmies(nullptr);
        Battle.outcome = OutcomeFieldBattle;
        Battle.weatherClass = 0;
        Battle.round = 0;
        Battle.mover = 0;
        SysDat.year = 1600;
        SysDat.soldierCap = 400;
        ClearBoard();
    }
    // A unit of the given strength on the board.
    static BattleUnit& Put(int side, int p, int slot, int column, int soldiers, int guns,
                           int morale) {
        BattleUnit& u = Battle.units[side][slot];
        if (u.general == -1) u.general = int16_t(side == 0 ? 10 + slot : 20 + slot);
        u.soldiers = int16_t(soldiers);
        u.guns = int16_t(guns);
        u.morale = u.maxMorale = int16_t(morale);
        u.acted = u.fate = u.splitOff = 0;
        PlaceUnit(side, p, slot, p == kDetached ? (side == 0 ? 0 : 6) : p + 1, column);
        return u;
    }
    // Losses with the dice of the given seed.
    static AttackLosses Losses(int kind, uint32_t seed, int side = 1, int p = 0, int q = 0) {
        SeedRandom(seed);
        return ComputeAttackLosses(kind, side, p, 1 - side, q);
    }
    static std::vector<uint16_t> Dice(uint32_t seed, int n) {
        SeedRandom(seed);
        std::vector<uint16_t> d;
        for (int i = 0; i < n; ++i) d.push_back(RandomUpTo(100));
        return d;
    }
};

// The loss formulas against dice drawn from the same seed.
TEST_F(FieldBattleTest, AttackLossFormulas) {
    Busyo[20].military = 80;  // 軍/10 = 8: P = (8 x 3 + 6) x morale / 2
    Put(1, 0, 0, 3, 100, 20, 60);
    Put(0, 0, 0, 4, 50, 10, 70);
    const uint32_t p = 30 * 60 / 2, melee = 80 * p;
    auto d = Dice(7, 4);
    AttackLosses a = Losses(OrderAttack, 7);
    const uint32_t l = melee * (50 + d[0]) / 3000000 + 1;
    EXPECT_EQ(a.targetSoldiers, int(l));
    EXPECT_EQ(a.targetMorale,
              int(std::min<uint32_t>(melee * (50 + d[1]) / ((50 - l) * 9000) + 1, 70)));
    EXPECT_EQ(a.attackerSoldiers + a.attackerMorale, 0);

    AttackLosses c = Losses(OrderCharge, 7);
    const uint32_t cl = (50 + d[0]) * melee / 2000000 + 1;
    EXPECT_EQ(c.targetSoldiers, int(cl));
    EXPECT_EQ(c.targetMorale,
              int(std::min<uint32_t>((50 + d[1]) * melee / ((50 - cl) * 7000) + 1, 70)));
    EXPECT_EQ(c.attackerSoldiers, int((50 + d[2]) * (50 - cl) / 20000 + 1));
    EXPECT_EQ(c.attackerMorale, int((50 + d[3]) * (50 - cl) / 7000 + 1));

    // Soldiers who all carry guns fight with nothing: one soldier and one morale.
    Put(1, 0, 0, 3, 20, 20, 60);
    a = Losses(OrderAttack, 7);
    EXPECT_EQ(a.targetSoldiers, 1);
    EXPECT_EQ(a.targetMorale, 1);
}

TEST_F(FieldBattleTest, ChargeNeedsMoraleAndTheSameLaneExceptForTheDetachedUnit) {
    Put(0, 1, 0, 4, 50, 10, 70);
    const struct {
        int position, morale;
        bool losses;
    } cases[] = {{.position = 1, .morale = 31, .losses = true},
                 {.position = 1, .morale = 30, .losses = false},
                 {.position = 0, .morale = 80, .losses = false},
                 {.position = kDetached, .morale = 80, .losses = true},
                 {.position = kDetached, .morale = 30, .losses = false}};
    for (const auto& c : cases) {
        ClearPosition(1, 0);
        ClearPosition(1, kDetached);
        Put(1, c.position, 0, 4, 100, 0, c.morale);
        const AttackLosses l = Losses(OrderCharge, 3, 1, c.position, 1);
        EXPECT_EQ(l.targetSoldiers > 0, c.losses) << c.position << " " << c.morale;
        EXPECT_EQ(l.attackerSoldiers + l.attackerMorale + l.targetMorale > 0, c.losses);
    }
}

TEST_F(FieldBattleTest, GunfireByYearWeatherAndDistance) {
    Busyo[20].military = 100;
    Put(1, 0, 0, 2, 100, 30, 80);
    Put(0, 0, 0, 6, 200, 10, 90);
    const uint32_t q = (10 + 5) * ((30 - 20) * 5 + 900) * 80;
    const auto d = Dice(11, 2);
    const struct {
        uint16_t year;
        uint8_t weatherClass;
        uint32_t factor;
    } cases[] = {{.year = 1560, .weatherClass = 0, .factor = 186},
                 {.year = 1716, .weatherClass = 0, .factor = 30},
                 {.year = 1746, .weatherClass = 0, .factor = 30},
                 {.year = 1800, .weatherClass = 0, .factor = 30},
                 {.year = 1560, .weatherClass = 2, .factor = 186}};
    for (const auto& c : cases) {
        SysDat.year = c.year;
        Battle.weatherClass = c.weatherClass;
        const AttackLosses l = Losses(OrderGunfire, 11);
        const int fog = c.weatherClass == 2 ? 2 : 1;
        const uint32_t soldiers = (50 + d[0]) * q * 4 / 70000000 * c.factor / 200 / fog;
        const uint32_t morale = ((50 + d[1]) * q * 4 / 175000000 + 8) * c.factor / 200 / fog;
        EXPECT_EQ(l.targetSoldiers, int(std::max<uint32_t>(soldiers, 1))) << c.year;
        EXPECT_EQ(l.targetMorale, int(std::min<uint32_t>(morale, 90))) << c.year;
    }
    Battle.weatherClass = 1;
    EXPECT_EQ(Losses(OrderGunfire, 11).targetSoldiers, 0);
    Battle.weatherClass = 0;
    Battle.units[1][0].guns = 0;
    EXPECT_EQ(Losses(OrderGunfire, 11).targetSoldiers, 0);
}

// Thousands of guns at full morale: the products need more than 32 bits, and the loss is
// the whole formula capped at what the target has.
TEST_F(FieldBattleTest, GreatVolleysDoNotWrap) {
    Busyo[20].military = 100;
    const auto d = Dice(11, 2);
    for (int guns : {4000, 8000, 30000}) {
        Put(1, 0, 0, 2, 30000, guns, 100);
        Put(0, 0, 0, 6, 20000, 10, 90);
        const uint64_t q = uint64_t(10 + 5) * ((guns - 20) * 5 + 900) * 100;
        const uint64_t soldiers = (50 + d[0]) * q * 4 / 70000000 * 146 / 200;  // 1600
        const uint64_t morale = ((50 + d[1]) * q * 4 / 175000000 + 8) * 146 / 200;
        const AttackLosses l = Losses(OrderGunfire, 11);
        EXPECT_EQ(l.targetSoldiers, int(std::min<uint64_t>(soldiers, 20000))) << guns;
        EXPECT_EQ(l.targetMorale, int(std::min<uint64_t>(morale, 90))) << guns;
    }
}

TEST_F(FieldBattleTest, GunlessTargetIsConfusedAndTakesAHalfVolleyMore) {
    Put(1, 0, 0, 2, 100, 60, 100);
    BattleUnit& withGuns = Put(0, 0, 0, 4, 200, 10, 100);
    SeedRandom(5);
    ResolveAttack(&view, 1, 0, 0, 0, OrderGunfire);
    const int armedLoss = 200 - withGuns.soldiers;
    BattleUnit& gunless = Put(0, 0, 0, 4, 200, 0, 100);
    SeedRandom(5);
    ResolveAttack(&view, 1, 0, 0, 0, OrderGunfire);
    EXPECT_GT(200 - gunless.soldiers, armedLoss);
    EXPECT_EQ(Battle.units[1][0].acted, 1);
}

TEST_F(FieldBattleTest, RoutedUnitLeavesTheLineAndShakesItsSide) {
    Put(1, 0, 0, 3, 200, 0, 100);
    BattleUnit& target = Put(0, 0, 0, 4, 1, 0, 1);
    BattleUnit& neighbour = Put(0, 1, 1, 5, 50, 0, 60);
    ResolveAttack(&view, 1, 0, 0, 0, OrderAttack);
    EXPECT_EQ(target.soldiers, 1);  // none left: he keeps one
    EXPECT_EQ(target.morale, 0);
    EXPECT_EQ(target.position, kUnitReserve);
    EXPECT_EQ(Battle.positions[0][0][0], 0xFF);
    EXPECT_EQ(Battle.board[1][4], kNoUnitCode);
    // The fall of a family general shakes more: 6, 3 more when wounded, and up to 9.
    EXPECT_LT(neighbour.morale, 60);
    EXPECT_GE(neighbour.morale, 60 - 9 - 6 - 5);
}

TEST_F(FieldBattleTest, MovesAndSwapsOnTheBoard) {
    Put(1, 2, 0, 2, 50, 0, 50);
    ResolveAttack(&view, 1, 2, 0, -1, OrderAdvance);
    EXPECT_EQ(PositionColumn(1, 2), 3);
    EXPECT_EQ(Battle.board[3][3], UnitCode(1, 2));
    EXPECT_EQ(Battle.board[3][2], kNoUnitCode);
    ResolveAttack(&view, 1, 2, 0, -1, OrderPullBack);
    EXPECT_EQ(PositionColumn(1, 2), 2);
    // The fittest reserve unit comes in one column behind.
    Battle.units[1][1].morale = 40;
    ResolveAttack(&view, 1, 2, 0, -1, OrderSwap);
    EXPECT_EQ(Battle.positions[1][2][0], 1);
    EXPECT_EQ(Battle.units[1][1].position, 2);
    EXPECT_EQ(Battle.units[1][0].position, kUnitReserve);
    EXPECT_EQ(PositionColumn(1, 2), 1);
    // Nothing moves off the board.
    Put(0, 0, 0, 7, 50, 0, 50);
    ResolveAttack(&view, 0, 0, 1, -1, OrderPullBack);
    EXPECT_EQ(PositionColumn(0, 0), 7);
}

TEST_F(FieldBattleTest, EndTest) {
    const struct {
        int side0Column, side1Column;  // -1 no unit in the line
        int16_t outcome;
    } cases[] = {
        // side 0 attacks
        {.side0Column = 5, .side1Column = 2, .outcome = OutcomeFieldBattle},
        {.side0Column = -1, .side1Column = 2, .outcome = OutcomeAttackerRouted},
        {.side0Column = 5, .side1Column = -1, .outcome = OutcomeCastleFell},
        {.side0Column = -1, .side1Column = -1, .outcome = OutcomeAttackerRouted},
        // the attacker broke through
        {.side0Column = 0, .side1Column = 2, .outcome = OutcomeCastleFell},
        {.side0Column = 5, .side1Column = 7, .outcome = OutcomeAttackerRouted},  // the defender did
    };
    ASSERT_EQ(Battle.attackerSide, 0);
    for (const auto& c : cases) {
        ClearBoard();
        Battle.outcome = OutcomeFieldBattle;
        if (c.side0Column >= 0) Put(0, 2, 0, c.side0Column, 50, 0, 50);
        if (c.side1Column >= 0) Put(1, 3, 0, c.side1Column, 50, 0, 50);
        CheckFieldBattleEnd(&view);
        EXPECT_EQ(Battle.outcome, c.outcome) << c.side0Column << " " << c.side1Column;
    }
}

TEST_F(FieldBattleTest, FogHidesEnemiesAwayFromOwnUnits) {
    Put(0, 2, 0, 5, 50, 0, 50);  // row 3
    Put(1, 1, 0, 4, 50, 0, 50);  // row 2, next column: seen
    Put(1, 3, 1, 3, 50, 0, 50);  // row 4, two columns away: unseen
    Put(1, kDetached, 2, 0, 50, 0, 50);
    Battle.weatherClass = 2;
    EXPECT_TRUE(IsUnitShown(2, 4));
    EXPECT_FALSE(IsUnitShown(4, 3));
    EXPECT_TRUE(IsUnitShown(3, 5));
    Battle.weatherClass = 0;
    EXPECT_TRUE(IsUnitShown(4, 3));
    EXPECT_FALSE(IsUnitShown(6, 0));  // side 1's detached unit never shows
}

TEST_F(FieldBattleTest, SnowProvincesAndWeatherDice) {
    const struct {
        uint16_t province;
        uint8_t season;
        bool snow;
    } cases[] = {
        {.province = 21, .season = 0, .snow = true},  {.province = 21, .season = 3, .snow = true},
        {.province = 21, .season = 1, .snow = false}, {.province = 21, .season = 2, .snow = false},
        {.province = 4, .season = 3, .snow = true},   {.province = 4, .season = 0, .snow = false},
        {.province = 10, .season = 3, .snow = false}};
    for (const auto& c : cases) {
        Battle.province = c.province;
        SysDat.season = c.season;
        SeedRandom(1);
        ChooseBattleWeather(&view);
        EXPECT_EQ(Battle.weather == 6, c.snow) << c.province << " " << int(c.season);
        EXPECT_EQ(Battle.weatherClass == 3, c.snow);
    }
}

TEST_F(FieldBattleTest, FormationSlotsFillTheLanesInOrder) {
    LayoutFormationSlots(1, 3);  // 鶴翼の陣: depths 0 1 2 1 0
    const uint8_t expected[15] = {3, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 3, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(Battle.formationSlots, Battle.formationSlots + 15),
              std::vector<uint8_t>(expected, expected + 15));
}

TEST_F(FieldBattleTest, LoneGeneralFightsAsTwoUnitsJoinedAfterwards) {
    for (auto& u : Battle.units[1]) u.general = -1;
    Battle.sides[1].unitCount = 1;
    Put(1, 0, 0, 2, 51, 11, 50);
    Battle.units[1][0].position = kUnitReserve;
    SplitLoneUnits(&view);
    EXPECT_EQ(Battle.sides[1].unitCount, 2);
    EXPECT_EQ(Battle.units[1][1].general, Battle.units[1][0].general);
    EXPECT_EQ(Battle.units[1][0].soldiers, 26);
    EXPECT_EQ(Battle.units[1][1].soldiers, 25);
    EXPECT_EQ(Battle.units[1][1].guns, 5);
    EXPECT_EQ(FormatUnitName(1, 1), "  Name20寄騎衆");
    RejoinSplitUnits();
    EXPECT_EQ(Battle.sides[1].unitCount, 1);
    EXPECT_EQ(Battle.units[1][0].soldiers, 51);
    EXPECT_EQ(Battle.units[1][0].guns, 11);
    EXPECT_EQ(Battle.units[1][1].general, -1);
}

TEST_F(FieldBattleTest, WeakAttackerAnswersTheDefendersFormation) {
    // Uneven units (the best more than twice the fifth) and an attacker of at most two thirds.
    for (int d = 0; d < kFormationCount; ++d) {
        ClearBoard();
        Battle.sides[1].formation = uint8_t(d);
        Battle.units[1][0].soldiers = 400;
        Battle.units[0][0].soldiers = 100;
        Battle.units[0][1].soldiers = 1;
        ASSERT_EQ(CompareBattleSides(0, 1), 2);
        ChooseFormation(&view, 0);
        const int counter[] = {0, 2, 1, 4, 3};
        EXPECT_EQ(Battle.sides[0].formation, counter[d]);
    }
}

TEST_F(FieldBattleTest, EvenUnitsTakeOneOfTheFirstThreeFormations) {
    for (uint32_t seed = 1; seed < 20; ++seed) {
        ClearBoard();
        SeedRandom(seed);
        ChooseFormation(&view, 0);
        EXPECT_LE(Battle.sides[0].formation, 2);
        // Both defender units stand in the lanes 1 and 3, the stronger in lane 1 (side 0's order).
        EXPECT_NE(Battle.positions[0][1][0], 0xFF);
        EXPECT_NE(Battle.positions[0][3][0], 0xFF);
    }
}

TEST_F(FieldBattleTest, ComputerUnitWithNothingAroundAdvances) {
    Put(1, 0, 0, 2, 50, 0, 60);
    Put(0, 4, 0, 6, 50, 0, 60);
    Battle.units[1][1].morale = 0;  // no reserve to bring in
    RunAiBattleTurn(&view, 1);
    EXPECT_EQ(PositionColumn(1, 0), 3);
}

// A computer unit facing a shaken target (morale 0) can take no morale from it, so all three
// tries tie: gunfire wins the tie in clear weather, but in rain the unit charges instead.
TEST_F(FieldBattleTest, ComputerNeverFiresInRain) {
    for (uint8_t weather : {uint8_t(0), uint8_t(1)}) {
        ClearBoard();
        Battle.weatherClass = weather;
        BattleUnit& acting = Put(1, 1, 0, 3, 200, 50, 100);
        BattleUnit& shaken = Put(0, 1, 0, 4, 100, 0, 0);  // straight ahead
        Put(0, 0, 1, 4, 100, 0, 60);                      // keeps the unit engaged
        Battle.units[1][1].morale = 0;                    // no reserve to bring in
        SeedRandom(3);
        RunAiBattleTurn(&view, 1);
        EXPECT_LT(shaken.soldiers, 100) << int(weather);
        // Only a charge costs the charging unit soldiers.
        EXPECT_EQ(acting.soldiers < 200, weather == 1) << int(weather);
    }
}

TEST_F(FieldBattleTest, ComputerPlacesADetachedUnitOnlyWithoutFog) {
    for (uint8_t weather : {uint8_t(0), uint8_t(2)}) {
        ClearBoard();
        Battle.weatherClass = weather;
        // Every lane is taken, so the reserve unit can only go out detached; the computer
        // side is much weaker, so it keeps none back.
        for (int lane : {0, 1, 2, 3, 4}) Put(1, lane, lane == 0 ? 0 : lane + 1, 2, 5, 0, 60);
        Put(0, 2, 0, 5, 400, 0, 60);
        Battle.units[1][1].position = kUnitReserve;
        Battle.units[1][1].morale = 50;
        RunAiBattleTurn(&view, 1);
        EXPECT_EQ(Battle.positions[1][kDetached][0] != 0xFF, weather == 0) << int(weather);
    }
}

TEST_F(FieldBattleTest, RoutAfterAWithdrawalWoundsTheAttackersGenerals) {
    // Attackers (side 0) at 0 skill against 100 defenders.
    for (int slot : {0, 1}) {
        Busyo[10 + slot].military = Busyo[10 + slot].intellect = 0;
        Busyo[10 + slot].status = 0;
        Battle.units[1][slot].soldiers = 50;
    }
    auto hurt = [this](int attackerSoldiers) {
        int hurt = 0;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            for (int slot : {0, 1}) {
                BattleUnit& u = Battle.units[0][slot];
                u.soldiers = int16_t(attackerSoldiers);
                u.fate = 0;
            }
            Battle.outcome = OutcomeAttackerWithdrew;
            SeedRandom(seed);
            DecideGeneralsFate(&view);
            EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
            for (int slot : {0, 1}) hurt += Battle.units[0][slot].fate != 0;
        }
        return hurt;
    };
    EXPECT_GT(hurt(10), 0);  // 20 against 100: routed
    EXPECT_EQ(hurt(11), 0);  // 22 against 100: withdrew in order
}

// A rout replayed from the seed: first every unhurt general may be wounded, then every
// wounded one may die, then the survivors lose troops, each pass over the slots in order.
TEST_F(FieldBattleTest, RoutWoundsKillsAndCostsTroopsInThreePasses) {
    const struct {
        int general, status, tenth, fate;  // 軍 = 知 = tenth x 10
    } generals[] = {{10, 1, 0, 0}, {11, 0, 0, 0}, {12, 2, 0, 0}, {13, 0, 3, 1}, {14, 1, 1, 0}};
    int wounded = 0, killed = 0;
    for (uint32_t s = 1; s <= 60; ++s) {
        const uint32_t seed = s * 2654435761u;
        SCOPED_TRACE(seed);
        std::memset(&HistoryRecordBuffer, 0, sizeof HistoryRecordBuffer);
        for (int slot = 0; slot < 5; ++slot) {
            const auto& g = generals[slot];
            BusyoData& b = Busyo[g.general];
            std::snprintf(b.name, sizeof b.name, "General%02d", g.general);
            b.status = uint8_t(g.status);
            b.military = b.intellect = uint8_t(g.tenth * 10 + 9);
            BattleUnit& u = Battle.units[0][slot];
            u.general = int16_t(g.general);
            u.soldiers = 100;
            u.guns = 40;
            u.fate = uint8_t(g.fate);
        }
        int fate[5], soldiers[5], guns[5];
        SeedRandom(seed);
        for (int slot = 0; slot < 5; ++slot) {
            fate[slot] = generals[slot].fate;
            if (fate[slot] == 0 &&
                RandomUpTo(199) + 2 * generals[slot].tenth < (generals[slot].status == 0 ? 40 : 30))
                fate[slot] = 1;
        }
        std::vector<std::string> fallen;
        for (int slot = 0; slot < 5; ++slot) {
            if (fate[slot] != 1) continue;
            ++wounded;
            const int base = generals[slot].status == 1 ? 250 : 150;
            if (RandomUpTo(999) < base - 4 * generals[slot].tenth) {
                fate[slot] = 2;
                ++killed;
                if (generals[slot].status != 2)
                    fallen.push_back(Busyo[generals[slot].general].name);
            }
        }
        for (int slot = 0; slot < 5; ++slot) {
            soldiers[slot] = 100;
            guns[slot] = 40;
            if (fate[slot] == 2) continue;
            const int v = 1 + RandomUpTo(99), k = 3 * generals[slot].tenth;
            soldiers[slot] = 100 - std::max(1, v > k ? (v - k) / 2 : 0);
            const int gunLoss = 40 * ((25 - generals[slot].tenth) * (51 + RandomUpTo(99))) / 10000;
            guns[slot] = std::max(0, 40 - gunLoss);
        }
        Battle.outcome = OutcomeAttackerRouted;
        SeedRandom(seed);
        DecideGeneralsFate(&view);
        EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
        for (int slot = 0; slot < 5; ++slot) {
            const BattleUnit& u = Battle.units[0][slot];
            EXPECT_EQ(u.fate, fate[slot]) << slot;
            EXPECT_EQ(u.soldiers, soldiers[slot]) << slot;
            EXPECT_EQ(u.guns, guns[slot]) << slot;
        }
        // The fallen enter the chronicle's record in the order they fell; monto generals never.
        ASSERT_EQ(HistoryRecordBuffer.attacker.fallenCount, fallen.size());
        for (size_t i = 0; i < fallen.size(); ++i)
            EXPECT_EQ(std::string(HistoryRecordBuffer.attacker.fallen[i]), fallen[i]);
    }
    EXPECT_GT(killed, 0);
    EXPECT_GT(wounded, killed);
}

TEST_F(FieldBattleTest, KilledGeneralsLeaveTheirCorpsAfterTheBattle) {
    Battle.units[0][0].fate = 2;  // the commander of corps 64 falls
    RemoveFallenGenerals(&view);
    EXPECT_EQ(Busyo[10].corps, kNoCorps);
    EXPECT_EQ(Gun[64].members[0], 11);
    EXPECT_EQ(Battle.units[0][0].general, 11);
    EXPECT_EQ(Battle.units[0][1].general, -1);
}

// Whole field battles between computer houses through the battle sequence, from the same
// records with different dice and seasons (castle 0's province 0 has snow in spring and winter).
TEST_F(BattleTest, ComputerFieldBattlesAreFoughtToAnOutcome) {
    for (int g : {20, 21}) Busyo[g].soldiers = 150, Busyo[g].guns = 30;
    SysDat.year = 1570;
    SysDat.soldierCap = 400;
    const auto busyo = std::to_array(Busyo);
    const auto gun = std::to_array(Gun);
    const auto daim = std::to_array(Daim);
    const auto siro = std::to_array(Siro);
    int fought = 0;
    for (uint8_t season = 0; season < 4; ++season)
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            std::copy(busyo.begin(), busyo.end(), Busyo);
            std::copy(gun.begin(), gun.end(), Gun);
            std::copy(daim.begin(), daim.end(), Daim);
            std::copy(siro.begin(), siro.end(), Siro);
            SysDat.season = season;
            Battle.round = 0;
            SeedRandom(seed);
            StartBattle(client, 0);
            if (Battle.round == 0 && Battle.outcome == OutcomeSiege) continue;
            ++fought;
            EXPECT_TRUE(Battle.outcome == OutcomeAttackerWithdrew ||
                        Battle.outcome == OutcomeCastleFell || Battle.outcome == OutcomeSiege)
                << Battle.outcome;
            EXPECT_LE(Battle.round, 20);
            EXPECT_EQ(Battle.weather == 6, season == 0 || season == 3);
            const uint8_t cls = Battle.weatherClass;
            if (Battle.weather == 0 || Battle.weather == 3 || Battle.weather == 5 ||
                Battle.weather == 6) {
                EXPECT_EQ(cls, Battle.weather == 6 ? 3 : Battle.weather / 2);
            }
            if (Battle.weather == 4) {
                EXPECT_TRUE(cls == 2 || cls == 0);
            }
            ExpectRecordsConsistent();
        }
    EXPECT_GT(fought, 10);
}

// The player's house attacks: the field battle is shown, the player's turns end with 命令終了
// and the battle still runs to its outcome. The player deploys in the first formation.
TEST_F(BattleTest, WatchedFieldBattleWaitsForThePlayersTurnToEnd) {
    SysDat.playerHouse = 1;
    for (int g : {20, 21}) Busyo[g].soldiers = 300;
    const auto busyo = std::to_array(Busyo);
    const auto gun = std::to_array(Gun);
    const auto siro = std::to_array(Siro);
    int turns = 0;
    for (uint32_t seed = 1; seed < 20 && turns == 0; ++seed) {
        std::copy(busyo.begin(), busyo.end(), Busyo);
        std::copy(gun.begin(), gun.end(), Gun);
        std::copy(siro.begin(), siro.end(), Siro);
        SeedRandom(seed);
        DuringModal(
            [&](int) {
                if (AnswerDeployment()) return;
                BattleClient* w = BattleWindow();
                if (w && Battle.playerTurn == 1) {
                    ++turns;
                    EXPECT_TRUE(w->Button(IdEndOrders)->IsWindowEnabled());
                    w->EvCommand(IdEndOrders, 0, 0);
                }
            },
            [&] { StartBattle(client, 0); }, 2000000);
        EXPECT_EQ(Battle.watchMode, WatchAttacking);
        EXPECT_EQ(WindowSlots[SlotBattle], nullptr);
        ExpectRecordsConsistent();
    }
    EXPECT_GT(turns, 0);
    EXPECT_EQ(Battle.outcome, OutcomeAttackerWithdrew);
    EXPECT_EQ(Battle.playerTurn, 0);
}

// With a single target the player's attack takes it at once; without one it is cancelled.
TEST_F(FieldBattleTest, PlayersTargetChoiceByKindAndFog) {
    // clang-format off
    const struct {
        int kind;
        int enemyPosition, enemyColumn;
        uint8_t weatherClass;
        int target;
    } cases[] = {
        // diagonally ahead
        {.kind = OrderAttack, .enemyPosition = 1, .enemyColumn = 4, .weatherClass = 0, .target = 1},
        // a charge only goes straight ahead
        {.kind = OrderCharge, .enemyPosition = 1, .enemyColumn = 4, .weatherClass = 0,
         .target = -1},
        // along the lane
        {.kind = OrderCharge, .enemyPosition = 2, .enemyColumn = 4, .weatherClass = 0, .target = 2},
        {.kind = OrderGunfire, .enemyPosition = 2, .enemyColumn = 1, .weatherClass = 0,
         .target = 2},
        // unseen in fog: fired at blind
        {.kind = OrderGunfire, .enemyPosition = 2, .enemyColumn = 1, .weatherClass = 2,
         .target = 2},
        // another lane, out of reach
        {.kind = OrderGunfire, .enemyPosition = 3, .enemyColumn = 1, .weatherClass = 0,
         .target = -1},
    };
    // clang-format on
    for (const auto& c : cases) {
        ClearBoard();
        Battle.weatherClass = c.weatherClass;
        Put(0, 2, 0, 5, 50, 10, 60);  // row 3
        Put(1, c.enemyPosition, 0, c.enemyColumn, 50, 0, 60);
        EXPECT_EQ(ChooseAttackTarget(&view, 2, c.kind), c.target)
            << c.kind << " " << c.enemyPosition << " " << c.enemyColumn;
        EXPECT_EQ(std::memcmp(Battle.prevBoard, Battle.board, sizeof Battle.board), 0);
    }
    // No target: nothing happens and the order panel opens again.
    EXPECT_EQ(ExecuteUnitOrder(&view, UnitCode(0, 2), OrderCharge), 1);
    EXPECT_EQ(Battle.units[0][0].acted, 0);
}

TEST_F(FieldBattleTest, PlayersOrderOptions) {
    Put(0, 2, 0, 5, 50, 10, 60);
    Put(1, 2, 0, 4, 50, 0, 60);  // straight ahead
    Battle.units[0][1].position = kUnitReserve;
    Battle.units[0][1].morale = 30;
    GetUnitOrderOptions(UnitCode(0, 2));
    EXPECT_EQ(std::vector<uint8_t>(Battle.orderEnabled, Battle.orderEnabled + 6),
              (std::vector<uint8_t>{0, 0, 0, 1, 0, 0}));
    Battle.units[0][0].morale = 30;  // too shaken to charge
    Battle.units[0][1].morale = 0;   // nobody to swap in
    Battle.weatherClass = 1;         // no gunfire in rain
    GetUnitOrderOptions(UnitCode(0, 2));
    EXPECT_EQ(std::vector<uint8_t>(Battle.orderEnabled, Battle.orderEnabled + 6),
              (std::vector<uint8_t>{0, 1, 1, 1, 0, 1}));
    ClearPosition(1, 2);  // nothing ahead: the unit may only move
    Battle.weatherClass = 0;
    GetUnitOrderOptions(UnitCode(0, 2));
    EXPECT_EQ(std::vector<uint8_t>(Battle.orderEnabled, Battle.orderEnabled + 6),
              (std::vector<uint8_t>{1, 1, 1, 0, 0, 1}));
}

// A shaken computer unit facing a strong enemy swaps with a fit reserve unit, or without one
// falls back.
TEST_F(FieldBattleTest, ShakenComputerUnitSwapsOnlyWithAReserve) {
    for (int reserveMorale : {0, 60}) {
        ClearBoard();
        Put(1, 2, 0, 3, 50, 0, 20);
        for (int lane : {0, 1, 3, 4}) Put(1, lane, lane + 2, 1, 50, 0, 60);  // no lane to enter
        Put(0, 2, 0, 4, 100, 0, 100);
        Put(0, 0, 1, 5, 100, 0, 100);  // keeps side 0 in the field after a swap
        Battle.units[1][1].position = kUnitReserve;
        Battle.units[1][1].morale = int16_t(reserveMorale);
        RunAiBattleTurn(&view, 1);
        if (reserveMorale == 0) {
            EXPECT_EQ(Battle.positions[1][2][0], 0);
            EXPECT_EQ(PositionColumn(1, 2), 2);
        } else {
            EXPECT_EQ(Battle.positions[1][2][0], 1);
            EXPECT_EQ(Battle.units[1][0].position, kUnitReserve);
        }
    }
}

// A general killed by an attack goes into his side's list of the fallen; a wounded one does not.
TEST_F(FieldBattleTest, KilledGeneralIsRecordedAmongTheFallen) {
    Busyo[20].military = Busyo[20].intellect = 0;
    bool killed = false, wounded = false;
    for (uint32_t seed = 1; seed < 400 && !(killed && wounded); ++seed) {
        ClearBoard();
        Put(0, 2, 0, 5, 300, 0, 100);
        BattleUnit& t = Put(1, 2, 0, 4, 20, 0, 100);
        HistoryRecordBuffer.defender = {};
        SeedRandom(seed);
        ResolveAttack(&view, 0, 2, 1, 2, OrderAttack);
        const int fallen = HistoryRecordBuffer.defender.fallenCount;
        EXPECT_EQ(fallen, t.fate == 2 ? 1 : 0) << seed;
        killed |= t.fate == 2;
        wounded |= t.fate == 1;
    }
    EXPECT_TRUE(killed);
    EXPECT_TRUE(wounded);
}
