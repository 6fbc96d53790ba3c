/*
 * Moves the game's date on by a season and applies what depends on the date. AdvanceCalendar
 * changes season, year and era and announces them; UpdateTroopCap reads that same date to set the
 * soldier cap and spread guns. It therefore has to run after AdvanceCalendar to see the new
 * season. Gun levels rise by fixed yearly entries and by a small chance in each province.
 */
#include "rules/season_calendar.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "data/game_records.h"
#include "data/name_text.h"
#include "data/naming_tables.h"
#include "data/random.h"
#include "rules/game_view.h"
#include "rules/gun_supply_table.h"
#include "rules/season_announcement.h"

namespace {

// Spring of a year: the provinces of the regions whose guns are still unknown learn of them.
struct GunSpread {
    uint16_t year;
    std::initializer_list<uint8_t> regions;
};
// Years are compared for equality, so an entry works in its own spring only and is not caught up
// later.
const GunSpread kGunSpreads[] = {
    {1550, {5}},
    {1555, {6, 7, 8, 2}},
    {1560, {3, 1, 4}},
    {1565, {0}},
};

// Spring of a year: a trading province's gun level jumps.
struct GunBoost {
    uint16_t year;
    uint8_t province;
};
const GunBoost kGunBoosts[] = {{1568, 37}, {1570, 30}};

// The sum is capped as an int before it is narrowed to a byte.
void RaiseGunLevel(KuniData& k, int by) {
    k.gunLevel = static_cast<uint8_t>(std::min(k.gunLevel + by, kGunLevelMax));
}

}  // namespace

uint16_t SoldierCapForYear(uint16_t year) {
    if (year <= 1540) return 100;
    // Five more each year from 1541: 5 * 1541 - 7600 = 105. The ceiling of 500 is reached in 1620.
    return static_cast<uint16_t>(std::min(5 * int(year) - 7600, 500));
}

void AdvanceCalendar() {
    // Seasons run from 0 to 3, and both year counters turn over together with the return to 0.
    if (SysDat.season == 3) {
        SysDat.season = 0;
        ++SysDat.year;
        ++SysDat.eraYear;
    } else {
        ++SysDat.season;
    }
    char year[8];
    std::snprintf(year, sizeof year, "%4d", SysDat.year);
    std::snprintf(Game.messageText, sizeof Game.messageText, "%8s年%2sになりました",
                  ToFullWidthDigits(year).c_str(), SeasonNames[SysDat.season % 4]);
    View().RefreshYearPalette();
    Announce();

    // Compared with the date just set, so the new era is announced in the season it begins. Its
    // eraYear of 1 replaces any count made above.
    if (SysDat.era < 15 && EraChangeDates[SysDat.era].year == SysDat.year &&
        EraChangeDates[SysDat.era].season == SysDat.season) {
        ++SysDat.era;
        SysDat.eraYear = 1;
        const std::string era(EraNames[SysDat.era], strnlen(EraNames[SysDat.era], 6));
        std::snprintf(Game.messageText, sizeof Game.messageText,
                      "年号が変わり、［%4s］になりました", era.c_str());
        View().RefreshYearPalette();
        Announce();
    }
    EndAnnouncements();
}

void UpdateTroopCap() {
    SysDat.soldierCap = SoldierCapForYear(SysDat.year);
    // Only provinces still at level 0 are lifted to 1 by the spread; the boosts add 5 whatever the
    // level, up to the cap.
    if (SysDat.season == 0) {
        for (const GunSpread& s : kGunSpreads)
            if (s.year == SysDat.year)
                for (KuniData& k : Kuni)
                    if (k.gunLevel == 0 &&
                        std::find(s.regions.begin(), s.regions.end(), k.region) != s.regions.end())
                        k.gunLevel = 1;
        for (const GunBoost& b : kGunBoosts)
            if (b.year == SysDat.year) RaiseGunLevel(Kuni[b.province], 5);
    }
    // Runs every season, also over provinces raised just above. A level at the cap is ruled out
    // before it can index the supply table, and the chance is 2 in 100.
    for (KuniData& k : Kuni) {
        // The die is cast only when the level's year has come (left to right, short-circuit).
        if (k.gunLevel < kGunLevelMax && GunSupplyTable[k.gunLevel].year <= SysDat.year &&
            RandomUpTo(99) < 2)
            RaiseGunLevel(k, 1);
    }
}

void GrowKokudakaMax0To3() {
    for (int p = 0; p < 4; ++p)
        if (Kuni[p].kokudakaMax < 999) ++Kuni[p].kokudakaMax;
}
