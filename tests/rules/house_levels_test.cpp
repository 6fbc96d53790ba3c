/*
 * Tests how a house's level follows from its standing, first as a pure function over a table of
 * transitions, then through the update of all houses on records. The update picks the largest
 * house, applies the new levels and rewards the officers of houses whose level changed.
 */
#include "rules/house_levels.h"

#include "data/game_records.h"
#include "season_fixture.h"

namespace {

TEST(NextHouseLevel, Transitions) {
    // The rows sit on both sides of the limits: 50 percent of a province for level 1, kokudaka
    // 1000 for 3, 5000 as the largest house for 4, and 10000 as the largest with a last value of
    // 80 for 5. Losing the first place drops 5 straight to 3.
    const struct {
        uint8_t from;
        HouseStanding s;
        uint8_t to;
    } cases[] = {
        {.from = 0, .s = {10, false, 49, 1, 0}, .to = 0},
        {.from = 0, .s = {10, false, 50, 1, 0}, .to = 1},
        {.from = 0, .s = {10, false, 30, 2, 0}, .to = 2},   // shares in two provinces
        {.from = 1, .s = {10, false, 100, 1, 0}, .to = 2},  // all of one province
        {.from = 2, .s = {10, false, 0, 0, 0}, .to = 2},    // levels 1 and 2 never fall
        {.from = 1, .s = {1000, false, 10, 1, 0}, .to = 3},
        {.from = 3, .s = {999, false, 10, 1, 0}, .to = 3},  // 3 keeps its level below 1000
        {.from = 4, .s = {999, true, 10, 1, 0}, .to = 3},
        {.from = 3, .s = {5000, true, 10, 1, 0}, .to = 4},
        {.from = 3, .s = {5000, false, 10, 1, 0}, .to = 3},
        {.from = 5, .s = {12000, false, 100, 9, 100}, .to = 3},  // no longer the largest
        {.from = 4, .s = {10000, true, 100, 9, 80}, .to = 5},
        {.from = 4, .s = {10000, true, 100, 9, 79}, .to = 4},
        {.from = 5, .s = {9999, true, 100, 9, 100}, .to = 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextHouseLevel(c.from, c.s), c.to)
            << int(c.from) << " kokudaka " << c.s.kokudaka << " largest " << c.s.largest;
}

class HouseLevels : public SeasonFixture {};

TEST_F(HouseLevels, TieGoesToTheLowerIndexAndEveryChangeRaisesStipends) {
    // Houses 1 and 2 hold 5000 each; 3 falls from 5 to 3.
    SysDat.playerHouse = 9;
    for (uint8_t h = 1; h <= 3; ++h) {
        Holding(h, h, h);
        Kuni[h].kokudaka = h == 3 ? 1200 : 5000;
        Corps(64 + h, h, h, {uint16_t(10 * h), uint16_t(10 * h + 1)});
        Daim[h].level = 3;
    }
    // Must follow the loop, which gives all three houses level 3.
    Daim[3].level = 5;
    // The rise is 15, as officer 30 shows, so 248 would become 263 and stops at 250.
    Busyo[10].stipend = 248;
    Busyo[11].status = 1;  // family: no rise
    // Loyalty rises by 10: 195 would become 205 and stops at 200.
    Busyo[30].loyalty = 195;
    UpdateDaimyoLevels();
    // Both houses have 5000, but just one can count as the largest. House 1 takes it and rises to
    // 4; house 2 stays at 3.
    EXPECT_EQ(Daim[1].level, 4);
    EXPECT_EQ(Daim[2].level, 3);
    EXPECT_EQ(Daim[3].level, 3);
    EXPECT_EQ(Busyo[10].stipend, 250);
    EXPECT_EQ(Busyo[11].stipend, 0);
    EXPECT_EQ(Busyo[20].stipend, 0);   // unchanged level
    EXPECT_EQ(Busyo[30].stipend, 15);  // also when the level fell
    EXPECT_EQ(Busyo[30].loyalty, 200);
    EXPECT_EQ(Busyo[31].loyalty, 10);
}

}  // namespace
