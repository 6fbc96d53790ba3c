/*
 * Checks the gold and CP that houses gain or pay, with two houses of one castle and one province
 * each so that totals can be followed by hand. SetUp() makes house 1 the player's and sets autumn,
 * the season with a harvest. SeasonIncome() and AutumnUpkeep() give the amounts; the Pay functions
 * apply them to the gold of both houses at once.
 */
#include "rules/season_economy.h"

#include "data/game_records.h"
#include "season_fixture.h"

namespace {

class SeasonEconomy : public SeasonFixture {
  protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        SysDat.season = 2;
        SysDat.playerHouse = 1;
        for (uint8_t h = 1; h <= 2; ++h) {
            Holding(h, h, h);
            Siro[h].town = 10;
            Kuni[h].mine = 5;
            Kuni[h].kokudaka = 100;
            Kuni[h].harvestRate = 50;
            Daim[h].head = 0;
        }
    }
};

TEST_F(SeasonEconomy, IncomeByDifficulty) {
    EXPECT_EQ(SeasonIncome(1), 10u + 2 * 5 + 2 * 50);
    SysDat.season = 1;  // no harvest
    EXPECT_EQ(SeasonIncome(1), 20u);
    SysDat.season = 2;
    const struct {
        uint8_t difficulty;
        // The base is 120; 6/5 of it is 144 and 4/5 is 96, and the two sides swap between
        // difficulty 0 and 2.
        uint32_t player, other;
    } cases[] = {{.difficulty = 0, .player = 144, .other = 96},
                 {.difficulty = 1, .player = 120, .other = 120},
                 {.difficulty = 2, .player = 96, .other = 144}};
    for (const auto& c : cases) {
        SysDat.difficulty = c.difficulty;
        Daim[1].gold = Daim[2].gold = 0;
        PayIncome();
        EXPECT_EQ(uint32_t(Daim[1].gold), c.player) << int(c.difficulty);
        EXPECT_EQ(uint32_t(Daim[2].gold), c.other) << int(c.difficulty);
    }
}

TEST_F(SeasonEconomy, GoldStaysWithinZeroAnd999999) {
    SysDat.difficulty = 1;
    Daim[1].gold = 999880;  // reaches exactly 1000000
    Daim[2].gold = 999999;
    PayIncome();
    EXPECT_EQ(uint32_t(Daim[1].gold), 999999u);
    EXPECT_EQ(uint32_t(Daim[2].gold), 999999u);

    // Upkeep: 100 x 50 / 100 + stipend 7 + 2000 x 100 x 25 / 10000 + level 10 / 10.
    Daim[1].kokudaka = 100;
    Daim[1].prestige = 50;
    Daim[1].mobilisation = 100;
    Corps(64, 1, 1, {5});
    Busyo[5].stipend = 7;
    Busyo[5].soldiers = 2000;
    EXPECT_EQ(AutumnUpkeep(1), 50u + 7 + 500 + 1);
    // Exactly the upkeep, so it ends at 0; house 2 owes at least 200, has 3, and stops at 0 too.
    Daim[1].gold = 558;
    Daim[2].gold = 3;
    Daim[2].kokudaka = 100;
    Daim[2].prestige = 200;
    PayAutumnUpkeep();
    EXPECT_EQ(uint32_t(Daim[1].gold), 0u);
    EXPECT_EQ(uint32_t(Daim[2].gold), 0u);
}

TEST_F(SeasonEconomy, CpGrowsByPoliticsAndLevelUpToTwiceTheGain) {
    Busyo[0].politics = 85;
    Daim[1].level = 3;  // 8 + 8 = 16
    Daim[2].level = 3;  // 16 x 5 / 4 = 20
    Daim[2].cp = 20;
    RegenerateCp();
    EXPECT_EQ(Daim[1].cp, 16);
    // 20 + 20 would be 40; the limit is twice the plain gain, 2 x 16 = 32.
    EXPECT_EQ(Daim[2].cp, 32);
}

}  // namespace
