#pragma once

#include <initializer_list>
#include <vector>

#include "battle/battle_muster.h"
#include "battle/battle_sides.h"
#include "battle/siege.h"
#include "battle_fixture.h"
#include "battle_records.h"
#include "data/house_rules.h"
#include "data/random.h"

// The battle fixture's armies mustered for a siege between computer houses: house 1 (side 0)
// besieges castle 0 of house 2 (side 1). Every corps' will is 12 + its morale (both corps'
// military and intellect are 6). On the main screen with a battle window (SiegeTest), or with
// a recording one and no platform (SiegeRulesTest).
template <class Base>
class SiegeFixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        Kuni[0].recruitMorale = 44;
        Daim[1].level = Daim[2].level = 2;
        Daim[1].gold = Daim[2].gold = 1000;
        Daim[1].personality = 1;
        Siro[0].levelMax = 10;
        Gun[64].morale = 88;
        Gun[65].morale = 38;
    }

    // The muster takes the troops out of the records: each one starts from these.
    uint16_t attackerTroops = 50, defenderTroops = 50;

    auto* Muster() {
        for (int g : {10, 11}) Troops(g, attackerTroops);
        for (int g : {20, 21}) Troops(g, defenderTroops);
        auto* w = this->OpenWindow();
        SetUpBattleSides(w);
        MusterBattleArmies(w);
        Battle.outcome = OutcomeSiege;
        PrepareSiegeStrengths(w);
        return w;
    }
    // The draws the next calls will see, leaving the generator where it was.
    static std::vector<int> PeekDraws(uint32_t seed, std::initializer_list<uint16_t> ranges) {
        SeedRandom(seed);
        std::vector<int> draws;
        for (uint16_t n : ranges) draws.push_back(RandomUpTo(n));
        SeedRandom(seed);
        return draws;
    }
    static void Troops(int general, uint16_t soldiers) {
        Busyo[general].soldiers = soldiers;
        Busyo[general].guns = soldiers / 5;
    }
    static BattleUnit& Unit(int side, int slot) { return Battle.units[side][slot]; }
    static int16_t Will(int side, int k) { return Battle.units[side][4 * k].morale; }
};

using SiegeTest = SiegeFixture<BattleTest>;
using SiegeRulesTest = SiegeFixture<RecordedBattleTest>;
