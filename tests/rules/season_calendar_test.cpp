/*
 * Moves the date on by a season and updates the soldier cap and gun levels that depend on it, then
 * reads the results back from the global records. AdvanceCalendar() turns season, year and era and
 * leaves its announcement in Game.messageText; UpdateTroopCap() works from whatever year and
 * season stand in SysDat, so the tests write the date before they call it.
 */
#include "rules/season_calendar.h"

#include <cstring>

#include "data/game_records.h"
#include "rules/gun_supply_table.h"
#include "screen/message_line.h"
#include "season_fixture.h"

namespace {

class SeasonCalendar : public SeasonFixture {};

TEST_F(SeasonCalendar, WinterTurnsToSpringOfTheNextYear) {
    SysDat.year = 1560;
    SysDat.season = 3;
    SysDat.era = 7;
    SysDat.eraYear = 3;
    AdvanceCalendar();
    EXPECT_EQ(SysDat.year, 1561);
    EXPECT_EQ(SysDat.season, 0);
    EXPECT_EQ(SysDat.era, 7);
    EXPECT_EQ(SysDat.eraYear, 4);
    EXPECT_STREQ(Game.messageText, "１５６１年春になりました");
    // The announcement is stored in the record; the message line stays empty.
    EXPECT_EQ(MessageText, "");
}

TEST_F(SeasonCalendar, EraChangesOnItsDateWithEraYearOne) {
    // The era after 天文 begins in the winter of 1555.
    SysDat.year = 1555;
    // One season before the change, since the call itself moves autumn to winter.
    SysDat.season = 2;
    SysDat.era = 5;
    SysDat.eraYear = 24;
    AdvanceCalendar();
    EXPECT_EQ(SysDat.season, 3);
    EXPECT_EQ(SysDat.era, 6);
    EXPECT_EQ(SysDat.eraYear, 1);
    EXPECT_STREQ(Game.messageText, "年号が変わり、［弘治］になりました");

    // A season later nothing changes; the end mark never matches.
    AdvanceCalendar();
    EXPECT_EQ(SysDat.era, 6);
    EXPECT_EQ(SysDat.eraYear, 2);
    SysDat.era = 15;
    SysDat.year = 9999;
    SysDat.season = 3;
    AdvanceCalendar();
    EXPECT_EQ(SysDat.era, 15);
}

TEST(SoldierCap, RisesFrom1541Until1620) {
    const struct {
        uint16_t year, cap;
    } cases[] = {{.year = 1500, .cap = 100}, {.year = 1540, .cap = 100}, {.year = 1541, .cap = 105},
                 {.year = 1600, .cap = 400}, {.year = 1619, .cap = 495}, {.year = 1620, .cap = 500},
                 {.year = 1700, .cap = 500}};
    // From 1541 on, 5 more each year: 100 + 60 x 5 = 400 in 1600.
    for (const auto& c : cases) EXPECT_EQ(SoldierCapForYear(c.year), c.cap) << c.year;
}

TEST_F(SeasonCalendar, GunsSpreadInSpringAndBoostedProvincesStopAtTwelve) {
    SysDat.year = 1555;
    SysDat.season = 0;
    Kuni[1].region = 6;
    Kuni[2].region = 2;
    Kuni[3].region = 5;  // its year was 1550
    Kuni[4].region = 6;
    Kuni[4].gunLevel = 3;  // already has guns: not reset to 1
    UpdateTroopCap();
    EXPECT_EQ(SysDat.soldierCap, 175);
    // Lower bounds, because the same call can also raise a level that already exists.
    EXPECT_GE(Kuni[1].gunLevel, 1);
    EXPECT_GE(Kuni[2].gunLevel, 1);
    EXPECT_EQ(Kuni[3].gunLevel, 0);
    EXPECT_GE(Kuni[4].gunLevel, 3);

    SysDat.year = 1568;
    Kuni[37].gunLevel = 10;
    UpdateTroopCap();
    EXPECT_EQ(Kuni[37].gunLevel, 12);

    // Out of spring nothing spreads.
    SysDat.year = 1550;
    SysDat.season = 1;
    // Region 5 and its year 1550 fit, so only the season holds the guns back.
    Kuni[5].region = 5;
    UpdateTroopCap();
    EXPECT_EQ(Kuni[5].gunLevel, 0);
}

TEST_F(SeasonCalendar, GunLevelsRiseOnlyFromTheirYearAndNeverPastTwelve) {
    for (auto& k : Kuni) k.gunLevel = 2;  // may rise from 1550
    Kuni[0].gunLevel = 12;
    SysDat.year = 1549;
    SysDat.season = 1;
    for (int i = 0; i < 200; ++i) UpdateTroopCap();
    for (const auto& k : Kuni) EXPECT_EQ(k.gunLevel, &k == &Kuni[0] ? 12 : 2);
    SysDat.year = 1550;
    // Rises are left to chance, so many calls give them room to show.
    for (int i = 0; i < 200; ++i) UpdateTroopCap();
    int risen = 0;
    for (const auto& k : Kuni) {
        EXPECT_LE(k.gunLevel, kGunLevelMax);
        risen += k.gunLevel > 2;
    }
    EXPECT_GT(risen, 0);
}

}  // namespace
