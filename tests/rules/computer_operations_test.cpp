/*
 * Runs the computer player's military turn on a small hand-built map and checks the records it
 * leaves behind. House 1 starts with one corps under attack orders; tests add defenders of house
 * 2, mark the hostile castles, and then let ChooseAttackTargetsAI pick targets and charge gold.
 * Other tests cover the attack decision, the campaign rate, mobilisation and plots. All of this
 * works on shared global records, so a second step within a test must first restore what the first
 * one used up.
 */
#include "rules/computer_operations.h"

#include "data/random.h"
#include "rules/hostile_castle_marks.h"
#include "rules/house_thinking.h"
#include "rules/operation_strength.h"
#include "screen/message_line.h"
#include "season_fixture.h"

namespace {

// House 1 (level 2: 10 gold per hundred soldiers) holds castle 0 in province 0 and castle 3;
// house 2 holds castles 1, 2 (province 1) and 4 (province 2), all linked to castle 0.
class ComputerOperations : public SeasonFixture {
  protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        SysDat.playerHouse = 0;
        Province(0, 0, 0);
        Province(1, 1, 3);
        Province(2, 4, 4);
        Castle(0, 1);
        Castle(1, 2);
        Castle(2, 2);
        Castle(3, 1);
        Castle(4, 2);
        for (uint16_t c : {1, 2, 4}) LinkBoth(0, c, 5);
        LinkBoth(3, 1, 5);
        DaimData& h = Daim[1];
        h.level = 2;
        h.gold = 10000;
        h.cp = 10;
        h.mobilisation = 100;
        h.hostilityThreshold = 50;
        for (uint8_t& p : h.aiTargetProvinces) p = kNoProvince;
        for (uint8_t& p : h.aiDiplomacyHouses) p = kNoHouse;
        h.aiTargetProvinces[0] = 1;
        // Relation 10 lies below the hostility threshold of 50, so MarkHostileCastlesByRelation
        // counts house 2's castles as hostile.
        Daim[1].relations[2] = Daim[2].relations[1] = 10;
        Attacker(64, 0, 10, 300);
    }

    // A corps of house 1 of one general, ordered to attack (somewhere) by the political phase.
    static void Attacker(uint16_t corps, uint16_t castle, uint16_t general, uint16_t soldiers) {
        Corps(corps, 1, castle, {general});
        Busyo[general].soldiers = soldiers;
        Busyo[general].military = Busyo[general].intellect = 100;
        Gun[corps].morale = 100;
        // Castle 0 belongs to house 1, so this is no real target but the sign that the corps has
        // attack orders. ChooseAttackTargetsAI replaces it with a hostile castle, or with
        // kNoCastle if the corps stays at home.
        Gun[corps].targetCastle = 0;
    }
    static void Defender(uint16_t corps, uint16_t castle, uint16_t general, uint16_t soldiers) {
        Corps(corps, 2, castle, {general});
        Busyo[general].soldiers = soldiers;
        Gun[corps].morale = 50;
    }
};

TEST_F(ComputerOperations, TheStrongestDefendedTargetInATargetProvince) {
    Defender(65, 1, 20, 50);
    Defender(66, 2, 21, 100);
    Defender(67, 4, 22, 10);  // province 2 is no target
    MarkHostileCastlesByRelation(1);
    ChooseAttackTargetsAI(1);
    EXPECT_EQ(Gun[64].targetCastle, 2);
    EXPECT_EQ(uint32_t(Daim[1].gold), 10000u - 30);

    // With province 2 listed too, castle 4 becomes the pick. As it is too strong, the corps loses
    // its order; it does not fall back to castle 2, which it could beat.
    Daim[1].aiTargetProvinces[3] = 2;
    Busyo[22].soldiers = 5000;  // now the strongest, and too strong
    Gun[64].targetCastle = 0;
    ChooseAttackTargetsAI(1);
    EXPECT_EQ(Gun[64].targetCastle, kNoCastle);
}

TEST_F(ComputerOperations, ATyphoonClosesTheSeaFromAnIsland) {
    Siro[0].links[1] = uint16_t(2 | 5 << kLinkDistanceShift | kLinkSeaRoute);
    Defender(65, 1, 20, 50);
    Defender(66, 2, 21, 100);
    SysDat.weatherFlags = kWeatherTyphoon;
    Siro[0].islandFlag = 1;
    MarkHostileCastlesByRelation(1);
    ChooseAttackTargetsAI(1);
    // Castle 2 would win on strength, but the typhoon shuts the sea route to it, so the weaker
    // castle 1 is chosen by land.
    EXPECT_EQ(Gun[64].targetCastle, 1);
}

// The attack must be strictly greater than the defence times 1.0, 1.2 or 1.4 for personality 0, 1
// or 2: 120 against 100 x 1.2 is a tie and stays home, 121 goes. Ten guns on the defending side
// alone raise 100 to 150, so 149 fails and 151 passes. With 22 guns against none, 90 + 11 = 101
// beats 100.
TEST_F(ComputerOperations, AttackDecisionByGunsAndPersonality) {
    struct Case {
        ForceEstimate attack, defence;
        uint8_t personality;
        bool attacks;
    } cases[] = {
        {.attack = {101, 0}, .defence = {100, 0}, .personality = 0, .attacks = true},
        {.attack = {100, 0}, .defence = {100, 0}, .personality = 0, .attacks = false},
        {.attack = {121, 0}, .defence = {100, 0}, .personality = 1, .attacks = true},
        {.attack = {120, 0}, .defence = {100, 0}, .personality = 1, .attacks = false},
        {.attack = {141, 0}, .defence = {100, 0}, .personality = 2, .attacks = true},
        {.attack = {140, 0}, .defence = {100, 0}, .personality = 2, .attacks = false},
        // defenders' guns: defence x 1.5
        {.attack = {149, 0}, .defence = {100, 10}, .personality = 0, .attacks = false},
        {.attack = {151, 0}, .defence = {100, 10}, .personality = 0, .attacks = true},
        // + half the guns
        {.attack = {90, 22}, .defence = {100, 0}, .personality = 0, .attacks = true},
        {.attack = {100, 40}, .defence = {110, 10}, .personality = 0, .attacks = true},  // x 1.25
        {.attack = {100, 10}, .defence = {100, 20}, .personality = 0, .attacks = false},
        {.attack = {100, 7}, .defence = {100, 7}, .personality = 0, .attacks = false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideAttack(c.attack, c.defence, c.personality), c.attacks)
            << c.attack.strength << "/" << c.attack.guns << " vs " << c.defence.strength << "/"
            << c.defence.guns << " p" << int{c.personality};
}

TEST_F(ComputerOperations, AutumnAndWinterCountEverySoldier) {
    // A rate of 40 keeps partial and full mobilisation apart: the strength is 40 x 3 x 140 / 1000
    // = 16, rounded down, against 42 at rate 100.
    Daim[1].mobilisation = 40;
    struct Case {
        uint8_t season, full;
        int rate;
    } cases[] = {{.season = 0, .full = 0, .rate = 40},
                 {.season = 1, .full = 0, .rate = 40},
                 {.season = 2, .full = 0, .rate = 100},
                 {.season = 3, .full = 0, .rate = 100},
                 {.season = 0, .full = 1, .rate = 100}};
    for (const Case& c : cases) {
        SysDat.season = c.season;
        Daim[1].fullMobilised = c.full;
        EXPECT_EQ(CampaignRate(1), c.rate) << int{c.season};
        // (rate x 300 / 100) x (2 x 10 + 2 x 10 + 100) / 1000
        EXPECT_EQ(EstimateCorpsStrength(64, CampaignRate(1)), c.rate * 3 * 140 / 1000);
    }
}

// Five corps from castles 0 and 3 all go for castle 1: the two weakest are called back.
TEST_F(ComputerOperations, AtMostThreeCorpsPerTarget) {
    Attacker(65, 0, 11, 100);
    Attacker(66, 0, 12, 250);
    Attacker(67, 3, 13, 200);
    Attacker(68, 3, 14, 50);
    for (uint16_t c : {64, 65, 66, 67, 68}) Gun[c].flags = 1;
    Defender(70, 1, 20, 10);
    // Cuts castle 0 off from castles 2 and 4, so that both groups have castle 1 as their one
    // target.
    Siro[0].links[1] = Siro[0].links[2] = kNoLink;
    MarkHostileCastlesByRelation(1);
    ChooseAttackTargetsAI(1);
    for (uint16_t c : {64, 66, 67}) EXPECT_EQ(Gun[c].targetCastle, 1) << c;
    // A corps called back also loses its acted mark (bit 0), which is why the mark was set on all
    // five beforehand.
    for (uint16_t c : {65, 68}) {
        EXPECT_EQ(Gun[c].targetCastle, kNoCastle) << c;
        EXPECT_EQ(Gun[c].flags & 1, 0) << c;
    }
    // Paid 65 + 25, refunded 10 + 5.
    EXPECT_EQ(uint32_t(Daim[1].gold), 10000u - 90 + 15);
}

TEST_F(ComputerOperations, MobilisationFromTheOperationsPool) {
    Daim[1].mobilisation = 0;
    Daim[1].cp = 2;
    // Full mobilisation costs 6 cp. The house has 2 of its own and needs the 4 in this pool as
    // well.
    Daim[1].aiCpPools[4] = 4;
    MobilizeAllAI(1);
    EXPECT_EQ(Daim[1].cp, 0);  // 2 + 4 - 6
    EXPECT_EQ(Daim[1].aiCpPools[4], 0);
    EXPECT_EQ(Daim[1].fullMobilised, 1);
    Daim[1].fullMobilised = 0;
    Daim[1].aiCpPools[4] = 4;
    // The first call left the house with 0 cp. With the pool closed to it under this stance, it
    // cannot pay and stays unmobilised.
    Daim[1].aiStance = 1;  // the pool stays
    MobilizeAllAI(1);
    EXPECT_EQ(Daim[1].aiCpPools[4], 4);
    EXPECT_EQ(Daim[1].fullMobilised, 0);
}

// House 1's corps 64 in castle 3 has attack orders against castle 1; its neighbour 65 in
// castle 3 plots.
class ComputerPlots : public ComputerOperations {
  protected:
    void SetUp() override {
        ComputerOperations::SetUp();
        SysDat.difficulty = 2;
        // Corps 64 still stands in castle 0, where the base SetUp put it. Its order makes castle 1
        // the target of the plots.
        Gun[64].targetCastle = 1;
        Corps(65, 1, 3, {11});
        Busyo[11].intellect = 200;  // intellect value 20: success below 40 of 0..50
        Defender(70, 1, 20, 10);
        Gun[70].fatigue = 90;
        Daim[1].cp = 3;
    }
};

TEST_F(ComputerPlots, OnlyAtTheHardestLevel) {
    SysDat.difficulty = 1;
    PlotAgainstCastlesAI(1);
    EXPECT_EQ(Daim[1].cp, 3);
    SysDat.difficulty = 2;
    PlotAgainstCastlesAI(1);
    EXPECT_EQ(Daim[1].cp, 0);
    EXPECT_EQ(uint32_t(Daim[1].gold), 10000u - 60);
    EXPECT_EQ(Gun[65].flags & 1, 1);
}

TEST_F(ComputerPlots, ConfusionStopsAt99AndThePlayerHearsOfOwnCastlesOnly) {
    // A plot spends cp, sets the acted mark and can raise fatigue, so these are put back for each
    // seed. The player is house 0 here, and plots between houses 1 and 2 must stay silent.
    for (uint32_t seed = 0; seed < 40'000; seed += 1000) {
        Gun[70].fatigue = 90;
        Gun[65].flags = 0;
        Daim[1].cp = 3;
        Siro[1].owner = 2;
        ClearMessage();
        SeedRandom(seed);
        PlotAgainstCastlesAI(1);
        EXPECT_LE(Gun[70].fatigue, 99);
        EXPECT_TRUE(MessageText.empty()) << seed;
    }
    SysDat.playerHouse = 2;
    bool told = false;
    for (uint32_t seed = 0; seed < 10'000 && !told; seed += 1000) {
        Daim[1].cp = 3;
        Gun[65].flags = 0;
        SeedRandom(seed);
        PlotAgainstCastlesAI(1);
        told = !MessageText.empty();
    }
    EXPECT_TRUE(told);
}

// An empty castle of level 0 or no provisions is never raised by a plot.
TEST_F(ComputerPlots, SabotageAndBurningNeverRaiseAValue) {
    Siro[1].garrison[0] = kNoCorps;
    Gun[70].castle = kNoCastle;
    Busyo[20].corps = kNoCorps;
    Gun[70].members[0] = kNoGeneral;
    // Level and provisions are set once and then carried from seed to seed, so losses add up over
    // 20 rounds. The upper bound catches a value that grows, for example by wrapping around below
    // zero.
    auto plots = [](uint8_t start, uint8_t least) {
        Siro[1].level = Siro[1].provisions = start;
        for (uint32_t seed = 0; seed < 20'000; seed += 1000) {
            Daim[1].cp = 3;
            Gun[65].flags = 0;
            SeedRandom(seed);
            PlotAgainstCastlesAI(1);
            EXPECT_GE(Siro[1].level, least);
            EXPECT_LE(Siro[1].level, start);
            EXPECT_GE(Siro[1].provisions, least);
            EXPECT_LE(Siro[1].provisions, start);
        }
    };
    plots(0, 0);
    // From 5 the values may fall, but no lower than 1. The sum check afterwards proves that at
    // least one plot took effect; plots that did nothing would pass the bounds.
    plots(5, 1);
    EXPECT_LT(Siro[1].level + Siro[1].provisions, 10);
}

TEST_F(ComputerOperations, ThinkingReturnsTheCampaignGoldAndClearsActedMarks) {
    Daim[1].aiGoldPools[2] = 500;
    Gun[64].flags = 1;
    // Without an order the corps causes no campaign cost, so the gold shows the returned pool
    // alone: 10000 + 500.
    Gun[64].targetCastle = kNoCastle;
    ThinkOperations(1);
    EXPECT_EQ(uint32_t(Daim[1].gold), 10500u);
    EXPECT_EQ(Gun[64].flags & 1, 0);
    // For a house without a head the call leaves the gold as it is.
    Daim[1].head = kNoGeneral;
    ThinkOperations(1);
    EXPECT_EQ(uint32_t(Daim[1].gold), 10500u);
}

}  // namespace
