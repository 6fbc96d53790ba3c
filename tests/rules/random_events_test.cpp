/*
 * Runs the event blocks of the rules on a small made-up world under chosen random seeds and
 * compares the province, castle, corps and general records with the ranges each effect may reach.
 * The fixture fills the global records and keeps the requests to the view as text lines; Look()
 * replays those lines, and RunUntilHit() moves through seeds until a picture shows. The records
 * outlive a block, so the fixture tests reset the world before they seed the generator. The season
 * test resets once per seed and lets summer's marks reach autumn and autumn's reach winter.
 */
#include "rules/random_events.h"

#include <cstdio>
#include <functional>
#include <set>

#include "data/random.h"
#include "data/record_fixture.h"
#include "media/sound_cues.h"
#include "rules/event_damage.h"
#include "support/recording_view.h"

namespace {

constexpr int kUnplayed = -1;

// Every province a region p % 10 with castle p, garrisoned by general p with 100 soldiers. No
// platform runs: pictures, cues and pauses reach the recording view.
class RandomEvents : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        for (int p = 0; p < kKuniCount; ++p) {
            KuniData& k = Kuni[p];
            // Each region gets provinces from all over the index: region 3 is 3, 13, 23 and so on.
            // A regional effect therefore can't pass by hitting a run of adjacent numbers.
            k.region = uint8_t(p % 10);
            k.kokudaka = 500;
            k.kokudakaMax = 1000;
            k.mine = 50;
            k.mineMax = 100;
            k.sentiment = 60;
            k.harvestRate = 100;
            // Slots 1 and 2 stay empty between the two filled ones, so a block that stopped at the
            // first kNoProvince would miss province p - 1.
            for (uint8_t& n : k.neighbours) n = kNoProvince;
            k.neighbours[0] = uint8_t((p + 1) % kKuniCount);
            k.neighbours[3] = uint8_t((p + kKuniCount - 1) % kKuniCount);
            Province(uint8_t(p), uint16_t(p), uint16_t(p), 500);
            SiroData& s = Siro[p];
            s.level = s.town = s.provisions = 50;
            s.levelMax = s.townMax = 100;
            s.islandFlag = 1;
            Corps(uint16_t(320 + p), kNoHouse, uint16_t(p), {uint16_t(p)});
            Busyo[p].soldiers = 100;
            Busyo[p].guns = 50;
            Busyo[p].lifespan = 60;
        }
        // The view lives as long as the test, so without this a Reset() would leave old requests
        // in the log and Look() would count an earlier picture as a hit.
        view.asked.clear();
    }
    // A fresh start inside one test.
    void Reset() { SetUp(); }
    // What the recorded requests tell: the pictures shown, the music when the last one showed,
    // the music last asked for and how many pictures are still open.
    struct Seen {
        std::set<int> shown;
        int cueWhileShown = kUnplayed, music = kUnplayed, open = 0;
    };
    Seen Look() const {
        Seen seen;
        int picture = -1;
        for (const std::string& line : view.asked) {
            // The literal text must match from the first letter, so "show picture" and "close
            // picture" convert nothing and leave the number as it was.
            if (std::sscanf(line.c_str(), "picture %d", &picture) == 1) ++seen.open;
            if (line == "close picture") --seen.open;
            std::sscanf(line.c_str(), "music %d", &seen.music);
            if (line == "show picture") {
                // The show request carries no number: it refers to the last "picture" line, which
                // has to come before it.
                seen.shown.insert(picture);
                seen.cueWhileShown = seen.music;
            }
        }
        return seen;
    }
    // Runs the block under seeds from `seed` on until it hits (or the seeds run out).
    bool RunUntilHit(const std::function<void()>& block, uint32_t& seed) {
        // The seed is passed by reference and stays on the one that hit, so a caller can go on
        // from the next. The world isn't reset between seeds; checks on the result rely on a miss
        // leaving the records as they were.
        for (; seed < 3000; ++seed) {
            SeedRandom(seed);
            block();
            if (!Look().shown.empty()) return true;
        }
        return false;
    }

    RecordingView view;
};

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

TEST(EventDamage, ScalesWithinOneAndTheMaxima) {
    struct {
        uint16_t kokudaka, kokudakaMax;
        int percent;
        uint16_t expected;
    } cases[] = {
        {.kokudaka = 500, .kokudakaMax = 1000, .percent = 90, .expected = 450},
        {.kokudaka = 1, .kokudakaMax = 1000, .percent = 50, .expected = 1},  // kept at least 1
        // a value above its maximum comes down to it
        {.kokudaka = 900, .kokudakaMax = 800, .percent = 100, .expected = 800},
        {.kokudaka = 0, .kokudakaMax = 1000, .percent = 100, .expected = 1},
    };
    // The factor is the percentage that is kept: 500 x 90 / 100 = 450. The floor of 1 also lifts a
    // value that starts at 0, as the last row shows.
    for (const auto& c : cases) {
        Kuni[0].kokudaka = c.kokudaka;
        Kuni[0].kokudakaMax = c.kokudakaMax;
        Kuni[0].mine = 1;
        Kuni[0].mineMax = 100;
        Kuni[0].sentiment = 1;
        DamageProvince(0, c.percent, 10, 50);
        EXPECT_EQ(Kuni[0].kokudaka, c.expected) << c.kokudaka << " x " << c.percent;
        EXPECT_EQ(Kuni[0].mine, 1);
        EXPECT_EQ(Kuni[0].sentiment, 0);  // sentiment may reach 0
    }
    Siro[0] = {};
    Siro[0].level = 200;
    Siro[0].levelMax = 120;
    Siro[0].provisions = 3;
    Siro[0].town = 80;
    Siro[0].townMax = 100;
    // The percentages apply to level, provisions and town in that order: 200 is cut to the maximum
    // 120, 3 x 10 / 100 is lifted to 1, and 80 x 50 / 100 gives 40.
    DamageCastle(0, 100, 10, 50);
    EXPECT_EQ(Siro[0].level, 120);
    EXPECT_EQ(Siro[0].provisions, 1);
    EXPECT_EQ(Siro[0].town, 40);
    EXPECT_EQ(LowerToOne(10, 10), 1);
    EXPECT_EQ(LowerToOne(10, 3), 7);
}

struct BlockCase {
    const char* name;
    std::function<void()> run;
    int picture;
    int cue;
    bool regional;  // a hit takes whole regions
    // Tells from the records whether a province was hit. It has to look at a field that a hit is
    // sure to change: for the earthquake that is the mine, because kokudaka may stay at its full
    // 500.
    std::function<bool(int)> touched;
    std::function<void(int)> check;
};

// Each block under seeds that make it hit: its picture shows with its cue, its effects stay in
// their ranges on the provinces it touched and nowhere else, and afterwards the window is gone,
// the map neutral and the season music back.
TEST_F(RandomEvents, EachBlockShowsItsPictureAndDoesItsDamage) {
    const BlockCase cases[] = {
        {.name = "earthquake",
         .run = RunEarthquake,
         .picture = 0,
         .cue = MusicBadNews,
         .regional = true,
         .touched = [](int p) { return Kuni[p].mine < 50; },
         .check =
             [](int p) {
                 EXPECT_TRUE(In(Kuni[p].kokudaka, 350, 500));
                 EXPECT_TRUE(In(Kuni[p].mine, 30, 45));
                 EXPECT_TRUE(In(Siro[p].level, 35, 50));
                 EXPECT_TRUE(In(Siro[p].provisions, 30, 45));
             }},
        {.name = "heavy rain",
         .run = [] { RunHeavyRain(); },
         .picture = 1,
         .cue = MusicBadNews,
         .regional = true,
         .touched = [](int p) { return Kuni[p].harvestRate < 100; },
         .check =
             [](int p) {
                 EXPECT_TRUE(In(Kuni[p].kokudaka, 450, 500));
                 EXPECT_TRUE(In(Kuni[p].harvestRate, 85, 95));
                 EXPECT_TRUE(In(Siro[p].provisions, 35, 45));
                 EXPECT_EQ(Kuni[p].mine, 50);
                 // Bit 0 is shared by heavy rain and drought, and the season test uses it to rule
                 // out a good harvest in the autumn after.
                 EXPECT_TRUE(SysDat.weatherFlags & 1);
             }},
        {.name = "drought",
         .run = RunDrought,
         .picture = 2,
         .cue = MusicBadNews,
         .regional = true,
         .touched = [](int p) { return Kuni[p].harvestRate < 100; },
         .check =
             [](int p) {
                 EXPECT_TRUE(In(Kuni[p].harvestRate, 70, 90));
                 EXPECT_TRUE(In(Siro[p].town, 47, 50));
                 EXPECT_TRUE(In(Gun[320 + p].fatigue, 5, 10));
                 EXPECT_TRUE(SysDat.weatherFlags & 1);
             }},
        {.name = "typhoon",
         .run = RunTyphoon,
         .picture = 3,
         .cue = MusicBadNews,
         .regional = true,
         .touched = [](int p) { return Kuni[p].harvestRate < 100; },
         .check =
             [](int p) {
                 EXPECT_TRUE(std::set<int>({1, 2, 5, 8, 9}).count(Kuni[p].region));
                 EXPECT_TRUE(In(Siro[p].town, 40, 45));
                 EXPECT_EQ(Siro[p].islandFlag, 1);
                 // Bit 1 belongs to the typhoon; the test of quiet blocks reads it to sort out the
                 // hits.
                 EXPECT_TRUE(SysDat.weatherFlags & 2);
             }},
        {.name = "heavy snow",
         .run = RunHeavySnow,
         .picture = 4,
         .cue = MusicBadNews,
         .regional = true,
         .touched = [](int p) { return Siro[p].islandFlag == 1; },
         .check =
             [](int p) {
                 EXPECT_TRUE(Kuni[p].region == 0 || Kuni[p].region == 4);
                 // Snow leaves the harvest alone, so its row has to recognise a hit by the
                 // castle's flag.
                 EXPECT_EQ(Kuni[p].harvestRate, 100);
             }},
        {.name = "bad harvest",
         .run = [] { RunBadHarvest(); },
         .picture = 5,
         .cue = MusicBadNews,
         .regional = true,
         .touched = [](int p) { return Kuni[p].harvestRate < 100; },
         .check =
             [](int p) {
                 EXPECT_TRUE(In(Kuni[p].harvestRate, 60, 80));
                 // Provinces 0 to 9 had the risk before the run; from 10 on it is the block that
                 // set it.
                 EXPECT_EQ(Kuni[p].famineRisk, 1);
             }},
        {.name = "good harvest",
         .run = RunGoodHarvest,
         .picture = 6,
         .cue = MusicGoodNews,
         .regional = true,
         .touched = [](int p) { return Kuni[p].harvestRate > 100; },
         .check =
             [](int p) {
                 EXPECT_TRUE(In(Kuni[p].harvestRate, 120, 140));
                 EXPECT_TRUE(In(Siro[p].provisions, 51, 70));
             }},
        {.name = "famine",
         .run = RunFamine,
         .picture = 7,
         .cue = MusicBadNews,
         .regional = false,
         .touched = [](int p) { return Kuni[p].harvestRate < 100; },
         .check =
             [](int p) {
                 EXPECT_LT(p, 10);  // only where the risk was
                 EXPECT_TRUE(In(Kuni[p].kokudaka, 400, 450));
                 EXPECT_TRUE(In(Kuni[p].sentiment, 30, 50));
                 EXPECT_TRUE(In(Kuni[p].harvestRate, 80, 90));
                 EXPECT_TRUE(In(Siro[p].town, 30, 40));
             }},
        {.name = "epidemic",
         .run = RunEpidemic,
         .picture = 8,
         .cue = MusicBadNews,
         .regional = false,
         .touched = [](int p) { return Kuni[p].harvestRate < 100; },
         .check =
             [](int p) {
                 EXPECT_TRUE(In(Kuni[p].kokudaka, 300, 400));
                 EXPECT_TRUE(In(Siro[p].town, 25, 35));
                 EXPECT_TRUE(In(Busyo[p].soldiers, 70, 90));
                 EXPECT_TRUE(In(Busyo[p].lifespan, 55, 60));
             }},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Undoes the 1 from SetUp(), which would make every province count as touched by snow.
        for (SiroData& s : Siro) s.islandFlag = 0;
        // Famine strikes where the risk is marked, so ten provinces, one in each region, get the
        // mark.
        for (int p = 0; p < 10; ++p) Kuni[p].famineRisk = 1;
        uint32_t seed = 1;
        ASSERT_TRUE(RunUntilHit(c.run, seed));
        const Seen seen = Look();
        EXPECT_EQ(seen.shown, std::set<int>{c.picture});
        EXPECT_EQ(seen.cueWhileShown, c.cue);
        EXPECT_EQ(seen.music, MusicSeasonUpdate);
        EXPECT_EQ(seen.open, 0);
        std::set<int> touched, regions;
        for (int p = 0; p < kKuniCount; ++p) {
            if (!c.touched(p)) continue;
            touched.insert(p);
            regions.insert(Kuni[p].region);
            c.check(p);
        }
        // Without this, a block that showed its picture but changed nothing would skip all the
        // checks above and pass.
        EXPECT_FALSE(touched.empty());
        if (c.regional) {
            // Both counts are 0 or 1. If province 13 was touched, region 3 is in the set, and
            // provinces 3 and 23 must have been touched too; in the other direction, an untouched
            // province must lie in an untouched region.
            for (int p = 0; p < kKuniCount; ++p)
                EXPECT_EQ(touched.count(p), regions.count(Kuni[p].region)) << "province " << p;
        }
        for (int p = 0; p < kKuniCount; ++p) EXPECT_EQ(Kuni[p].displayState, 4);
    }
}

TEST_F(RandomEvents, TheEpidemicSpreadsOnlyToNeighbours) {
    uint32_t seed = 1;
    // Moving past the last hit makes each of the five runs use a different seed.
    for (int runs = 0; runs < 5; ++runs, ++seed) {
        Reset();
        ASSERT_TRUE(RunUntilHit(RunEpidemic, seed));
        std::set<int> touched;
        for (int p = 0; p < kKuniCount; ++p)
            if (Kuni[p].harvestRate < 100) touched.insert(p);
        // Neighbours in this world are p - 1 and p + 1: the touched form one run of at most three.
        ASSERT_LE(touched.size(), 3u);
        const int first = *touched.begin(), last = *touched.rbegin();
        // The ring closes at the ends: provinces 0, 1 and kKuniCount - 1 are neighbours although
        // last - first is large, and the second condition admits them.
        EXPECT_TRUE(last - first <= 2 || (first == 0 && last >= kKuniCount - 2));
    }
}

TEST_F(RandomEvents, ABlockWithoutHitShowsNothingAndKeepsTheMusic) {
    int quiet = 0;
    for (uint32_t seed = 1; seed < 40; ++seed) {
        Reset();
        SeedRandom(seed);
        RunTyphoon();  // tried every summer, often without a hit
        if (SysDat.weatherFlags & 2) continue;
        ++quiet;
        const Seen seen = Look();
        EXPECT_TRUE(seen.shown.empty());
        EXPECT_EQ(seen.music, kUnplayed);
        EXPECT_EQ(seen.open, 0);
        for (int p = 0; p < kKuniCount; ++p) ASSERT_EQ(Kuni[p].harvestRate, 100);
    }
    EXPECT_GT(quiet, 0);
}

// Whole seasons: the marks of the season and the gates between blocks.
TEST_F(RandomEvents, SeasonsClearTheirMarksAndGateTheBlocks) {
    int rainyAutumnsWithGoodHarvest = 0, summersWithRainAndDrought = 0, famines = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // One reset for three seasons: the weather flags of summer must reach autumn and the
        // famine risk of autumn must reach winter.
        Reset();
        SeedRandom(seed);
        SysDat.season = 1;
        RunRandomEvents();
        std::set<int> shown = Look().shown;
        if (shown.count(1) && shown.count(2)) ++summersWithRainAndDrought;
        // Read before autumn runs, because that season leaves the flags at 0.
        const bool badWeather = SysDat.weatherFlags & 1;
        // The flags set up for every castle are cleared at the start; only a typhoon or snow sets
        // them.
        if (!shown.count(3) && !shown.count(4)) {
            for (int c = 0; c < kKuniCount; ++c) ASSERT_EQ(Siro[c].islandFlag, 0);
        }
        view.asked.clear();
        SysDat.season = 2;
        RunRandomEvents();
        shown = Look().shown;
        if (badWeather && shown.count(6)) ++rainyAutumnsWithGoodHarvest;
        const bool badHarvest = shown.count(5) > 0;
        EXPECT_FALSE(badHarvest && shown.count(6));
        EXPECT_EQ(SysDat.weatherFlags, 0);
        view.asked.clear();
        SysDat.season = 3;
        RunRandomEvents();
        shown = Look().shown;
        if (shown.count(7)) {
            ++famines;
            EXPECT_TRUE(badHarvest);
        }
        // Winter wipes the risk whether or not a famine came of it, so none carries over into the
        // next year.
        for (const KuniData& k : Kuni) ASSERT_EQ(k.famineRisk, 0);
    }
    EXPECT_EQ(summersWithRainAndDrought, 0);
    EXPECT_EQ(rainyAutumnsWithGoodHarvest, 0);
    EXPECT_GT(famines, 0);
}

}  // namespace
