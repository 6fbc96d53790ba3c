/*
 * Rolls the season's random events and applies their harm or gain to provinces, castles, garrisons
 * and generals, with news for each strike. RunRandomEvents fixes the order, and the blocks speak
 * to each other through shared fields: weatherFlags carries bad summer weather into the harvest
 * rolls, famineRisk carries a bad harvest to the winter famine, and islandFlag marks castles hit
 * by typhoon or snow. Most regional disasters go through RunRegionBlock, which takes the odds and
 * the effect as functions.
 */
#include "rules/random_events.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/random.h"
#include "media/sound_cues.h"
#include "rules/event_damage.h"
#include "rules/event_news.h"
#include "rules/event_rules.h"
#include "rules/game_view.h"
#include "rules/house_events.h"
#include "rules/uprising_events.h"
#include "rules/visit_events.h"

namespace {

enum Season { Spring, Summer, Autumn, Winter };
// The regions with rules of their own (RegionNames order).
enum Region : uint8_t { Tohoku = 0, Hokuriku = 4 };
constexpr int kRegionCount = 10;

// Event pictures of these blocks.
enum Picture {
    // The values are handed to EventNews as picture numbers, so the order matters.
    Earthquake,
    HeavyRain,
    Drought,
    Typhoon,
    HeavySnow,
    BadHarvest,
    GoodHarvest,
    Famine,
    Epidemic
};

// Typhoon chance by region, in %: 関東, 東海, 近畿, 四国 and 九州 only.
constexpr int kTyphoonChance[kRegionCount] = {0, 10, 10, 0, 0, 10, 0, 0, 15, 20};

template <typename F>
void ForRegion(uint8_t region, F f) {
    for (int p = 0; p < kKuniCount; ++p)
        if (Kuni[p].region == region) f(static_cast<uint8_t>(p));
}

// A region's news: its provinces drawn as part of the area, then its message.
void RegionHit(EventNews& news, uint8_t region, const char* format) {
    news.Begin();
    ForRegion(region, [&](uint8_t p) { news.Hit(p, ProvinceInPart); });
    FormatNews(format, RegionText(region));
    news.Say();
}

// Blocks that strike whole regions, each region with its own die.
template <typename Strikes, typename Effect>
bool RunRegionBlock(Picture picture, int cue, const char* format, Strikes strikes, Effect effect) {
    // Each struck region is announced before its effect is applied. The return value tells whether
    // anything was hit, which the callers use to set weather flags or to rule out a later event.
    EventNews news(picture, cue);
    for (uint8_t r = 0; r < kRegionCount; ++r) {
        if (!strikes(r)) continue;
        RegionHit(news, r, format);
        ForRegion(r, effect);
        View().ShowPause(20);
    }
    return news.AnyHit();
}

// Snow falls only in these two regions; Hokuriku has a 75 % chance, but 25 % in spring.
int SnowChance(uint8_t region) {
    if (region == Tohoku) return 50;
    if (region == Hokuriku) return SysDat.season == Spring ? 25 : 75;
    return 0;
}

// Shared by the place of outbreak and the neighbours it spreads to, so both suffer the same harm;
// only the look and the message differ.
void Infect(EventNews& news, uint8_t p, int displayState, const char* format) {
    news.Hit(p, displayState);
    FormatNews(format, ProvinceText(p));
    news.Say();
    DamageProvinceBy(p, {80, 20}, {100, 0}, {100, 0});
    LowerHarvest(p, RandomUpTo(10) + 10);
    ForCastles(p, [](uint16_t c) {
        DamageCastleBy(c, {100, 0}, {100, 0}, {70, 20});
        ForGarrisonGenerals(c, [](BusyoData& b) {
            // Each general draws his own losses, so members of one corps can fare differently.
            LoseSoldiers(b, RandomUpTo(20) + 10);
            b.lifespan = LowerToOne(b.lifespan, RandomUpTo(5));
        });
    });
    View().ShowPause(20);
}

}  // namespace

void RunEarthquake() {
    if (!Chance(2)) return;
    // The upper bound is the last valid province index, as the result is used directly as one.
    const uint8_t centre = static_cast<uint8_t>(RandomUpTo(kKuniCount - 1));
    EventNews news(Earthquake, MusicBadNews);
    news.Begin();
    DamageProvinceBy(centre, {90, 20}, {80, 20}, {90, 20});
    ForCastles(centre, [](uint16_t c) { DamageCastleBy(c, {90, 20}, {80, 20}, {80, 20}); });
    news.Hit(centre, ProvinceHeld);
    FormatNews("%6s国で、地震が起きました", ProvinceText(centre));
    news.Say();
    View().ShowPause(20);
    const uint8_t region = Kuni[centre].region;
    FormatNews("%4s地方全域も、被害をうけました", RegionText(region));
    news.Say();
    ForRegion(region, [&](uint8_t p) {
        // The centre has already taken its heavier damage and must not be hit twice.
        if (p == centre) return;
        news.Hit(p, ProvinceInPart);
        DamageProvinceBy(p, {100, 10}, {90, 10}, {100, 10});
        ForCastles(p, [](uint16_t c) { DamageCastleBy(c, {100, 10}, {90, 10}, {90, 10}); });
    });
    View().ShowPause(20);
}

bool RunHeavyRain() {
    // First a roll for the event as a whole, then 30 % for each region, so it can still end with
    // no region hit. That also returns false and leaves the drought its chance.
    if (!Chance(20)) return false;
    const bool hit = RunRegionBlock(
        HeavyRain, MusicBadNews, "%4s地方が、大雨の被害をうけました",
        [](uint8_t) { return Chance(30); },
        [](uint8_t p) {
            DamageProvinceBy(p, {100, 10}, {100, 0}, {100, 0});
            LowerHarvest(p, RandomUpTo(10) + 5);
            ForCastles(p, [](uint16_t c) {
                Siro[c].provisions = LowerToOne(Siro[c].provisions, RandomUpTo(10) + 5);
            });
        });
    if (hit) SysDat.weatherFlags |= kWeatherBad;
    return hit;
}

void RunDrought() {
    if (!Chance(20)) return;
    const bool hit = RunRegionBlock(
        Drought, MusicBadNews, "%4s地方が、旱魃になりました", [](uint8_t) { return Chance(30); },
        [](uint8_t p) {
            DamageProvinceBy(p, {100, 5}, {100, 0}, {100, 0});
            LowerHarvest(p, RandomUpTo(20) + 10);
            ForCastles(p, [](uint16_t c) {
                DamageCastleBy(c, {100, 0}, {100, 0}, {100, 5});
                for (uint16_t corps : Siro[c].garrison) {
                    if (corps >= kGunCount) continue;
                    GunData& g = Gun[corps];
                    // Fatigue rises by at least 5 and stops at 99; the sum is formed as int, so
                    // the byte cannot wrap.
                    g.fatigue = static_cast<uint8_t>(std::min(g.fatigue + RandomUpTo(5) + 5, 99));
                }
            });
        });
    if (hit) SysDat.weatherFlags |= kWeatherBad;
}

void RunTyphoon() {
    const bool hit = RunRegionBlock(
        Typhoon, MusicBadNews, "%4s地方を、台風が襲いました",
        [](uint8_t r) { return kTyphoonChance[r] > 0 && Chance(kTyphoonChance[r]); },
        [](uint8_t p) {
            DamageProvinceBy(p, {100, 10}, {100, 0}, {100, 0});
            LowerHarvest(p, RandomUpTo(10) + 5);
            ForCastles(p, [](uint16_t c) {
                DamageCastleBy(c, {100, 5}, {100, 0}, {90, 10});
                // Stays set until the next RunRandomEvents clears it at its start.
                Siro[c].islandFlag = 1;
            });
        });
    if (hit) SysDat.weatherFlags |= kWeatherTyphoon;
}

void RunHeavySnow() {
    RunRegionBlock(
        HeavySnow, MusicBadNews, "%4s地方に、大雪が降りました",
        [](uint8_t r) { return SnowChance(r) > 0 && Chance(SnowChance(r)); },
        [](uint8_t p) { ForCastles(p, [](uint16_t c) { Siro[c].islandFlag = 1; }); });
}

bool RunBadHarvest() {
    if (!Chance(15)) return false;
    const bool badWeather = SysDat.weatherFlags & kWeatherBad;
    return RunRegionBlock(
        BadHarvest, MusicBadNews, "%4s地方が、凶作になりました",
        [badWeather](uint8_t r) {
            // Bad weather raises the odds by half: 50 becomes 75 and 20 becomes 30.
            const int chance = r == Tohoku ? 50 : 20;
            return Chance(badWeather ? chance * 3 / 2 : chance);
        },
        [](uint8_t p) {
            LowerHarvest(p, RandomUpTo(20) + 20);
            // Read by RunFamine in winter, so only provinces with a bad harvest can starve.
            Kuni[p].famineRisk = 1;
        });
}

void RunGoodHarvest() {
    RunRegionBlock(
        GoodHarvest, MusicGoodNews, "%4s地方が、豊作になりました",
        [](uint8_t) { return Chance(50); },
        [](uint8_t p) {
            KuniData& k = Kuni[p];
            // Capped at 255, the most a byte holds: 240 plus 30 stays at 255 and does not wrap to
            // 14.
            k.harvestRate =
                static_cast<uint8_t>(std::min(k.harvestRate + RandomUpTo(20) + 20, 255));
            ForCastles(p, [](uint16_t c) {
                SiroData& s = Siro[c];
                // Provisions end at 100, the same ceiling the player's provision order uses.
                s.provisions =
                    static_cast<uint8_t>(std::min(s.provisions + RandomUpTo(19) + 1, 100));
            });
        });
}

void RunFamine() {
    EventNews news(Famine, MusicBadNews);
    for (int i = 0; i < kKuniCount; ++i) {
        const uint8_t p = static_cast<uint8_t>(i);
        KuniData& k = Kuni[p];
        if (k.famineRisk != 1) continue;
        // Cleared before the roll, so a province that escapes is not tried again for the same
        // harvest.
        k.famineRisk = 0;
        if (!Chance(k.region == Tohoku ? 50 : 25)) continue;
        news.Hit(p, ProvinceHeld);
        FormatNews("%4s国が、飢饉になりました", ProvinceText(p));
        news.Say();
        DamageProvinceBy(p, {90, 10}, {100, 0}, {100, 0});
        k.sentiment = LowerToOne(k.sentiment, RandomUpTo(20) + 10);
        LowerHarvest(p, RandomUpTo(10) + 10);
        ForCastles(p, [](uint16_t c) { DamageCastleBy(c, {100, 0}, {100, 0}, {80, 20}); });
        View().ShowPause(20);
    }
}

void RunEpidemic() {
    if (!Chance(5)) return;
    const uint8_t origin = static_cast<uint8_t>(RandomUpTo(kKuniCount - 1));
    EventNews news(Epidemic, MusicBadNews);
    Infect(news, origin, ProvinceHeld, "%6s国に、疫病が発生しました");
    // The disease goes one step only: each neighbour has a 50 % chance, and those infected do not
    // pass it on.
    for (uint8_t n : Kuni[origin].neighbours) {
        if (n >= kKuniCount) continue;  // an empty slot
        if (Chance(50)) Infect(news, n, ProvinceInPart, "%6s国に、伝染しました");
    }
}

void RunRandomEvents() {
    // Must come before the typhoon and snow blocks, which set the flag anew.
    for (SiroData& s : Siro) s.islandFlag = 0;
    RunEarthquake();
    const int season = SysDat.season;
    if (season == Summer) {
        // A drought is possible only if heavy rain struck no region; the typhoon rolls either way.
        if (!RunHeavyRain()) RunDrought();
        RunTyphoon();
    }
    if (season == Spring || season == Winter) RunHeavySnow();
    // RunBadHarvest is called first and has its effect here. A good harvest needs it to have
    // struck nowhere, no bad weather flag and a 40 % roll; a typhoon flag does not stand in the
    // way.
    if (season == Autumn && !RunBadHarvest() && !(SysDat.weatherFlags & kWeatherBad) && Chance(40))
        RunGoodHarvest();
    if (season == Winter) RunFamine();
    RunEpidemic();
    RunPeasantUprisings();
    RunIkkoIkki();
    RunMineFound();
    RunForeignShip();
    RunCastleBuilding();
    RunCourtEnvoy();
    RunShogunRefuge();
    RunMutiny();
    RunPhysicianVisit();
    RunDefection();
    RunIndependence();
    RunRestoration();
    RunHouseTrouble();
    RunSwordMasterVisit();
    RunMilitaryLecture();
    RunBooksArrive();
    RunMineExhausted();
    // Cleared only after autumn, because the harvest rolls above still need what summer left.
    if (season == Autumn) SysDat.weatherFlags = 0;
    if (season == Winter)
        for (KuniData& k : Kuni) k.famineRisk = 0;
}
