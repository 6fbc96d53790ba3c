/*
 * Drives the uprising, visit and house event blocks with fixed random seeds in a world of three
 * houses and checks what they leave in the records, on the screen and in the music. World()
 * rebuilds the global records, a case adjusts them, the generator is seeded and the block runs;
 * that order has to hold, because blocks change the records they work on. While a block runs, the
 * onPass hook notes the picture and cue, since the window is closed by the time control returns.
 * Further tests repeat blocks over many seeds to check limits, odds and the order of the dice.
 */
#include <cstring>
#include <functional>
#include <set>

#include "data/data_check.h"
#include "data/random.h"
#include "data/slot_lookups.h"
#include "event_fixture.h"
#include "media/sound_cues.h"
#include "platform/ui/message_box.h"
#include "rules/house_events.h"
#include "rules/uprising_events.h"
#include "rules/visit_events.h"
#include "screen/event_picture.h"

namespace {

// House 2 has a number but no head, corps or castle in World(); cases bring it to life or use it
// as a destroyed house.
constexpr uint8_t kPlayer = 0, kLord = 1, kThird = 2;
constexpr uint16_t kLordHead = 100, kPlayerHead = 0, kThirdHead = 200;

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Corps numbers from kIndependentCorpsFirst on belong to no house, so a general found there has
// left his house or never had one.
bool Independent(uint16_t corps) {
    return corps >= kIndependentCorpsFirst && corps < kGunCount;
}

// Province p holds castles 2p and 2p + 1. House 1 owns provinces 0-4 with a corps in each
// province's first castle (its head's in castle 0, general 100 + p for the others); the
// player's house 0 owns provinces 10 and 11, its head in castle 20; the rest is independent
// and empty. Every waiting general is gone for good unless a case brings him in.
class SeasonEvents : public EventFixture {
  protected:
    void SetUp() override {
        EventFixture::SetUp();
        onPass = [this] {
            // The window may be absent or still hidden; only a visible one counts as shown. Later
            // passes overwrite the cue, so the last cue heard under the picture remains.
            EvPalette* w = FindTopLevel<EvPalette>();
            if (!w || !w->IsWindowVisible()) return;
            shown.insert(w->Client()->EventNumber());
            cueWhileShown = SoundState.CurrentMusicCue;
        };
    }

    void World() {
        ClearRecords();
        shown.clear();
        cueWhileShown = -1;
        MessageBoxLog().clear();
        SysDat.year = 1560;
        SysDat.playerHouse = kPlayer;
        // 0 won't do for nobody: general 0 is the player's head and house 0 the player's house.
        SysDat.ikkoLeader = SysDat.shogun = kNoGeneral;
        for (uint16_t& r : SysDat.shogunRetainers) r = kNoGeneral;
        SysDat.shogunHouse = kNoHouse;
        for (BusyoData& b : Busyo) {
            b.debutYear = b.debutProvince = b.debutHouse = 0xFF;
            b.soldiers = 100;
            b.guns = 10;
            b.age = 40;
            b.lifespan = 70;
            // The even 50 is what the visit cases compare with: whoever differs afterwards was
            // taught.
            b.military = b.intellect = b.politics = 50;
            b.loyalty = 80;
            b.stipend = 5;
        }
        for (int p = 0; p < kKuniCount; ++p) {
            KuniData& k = Kuni[p];
            // The kokudaka of 300 is what later gives a rising leader 100 soldiers, a third of it.
            Province(uint8_t(p), uint16_t(2 * p), uint16_t(2 * p + 1), 300);
            k.kokudakaMax = 1000;
            k.mine = 50;
            k.mineMax = 100;
            k.sentiment = 70;
            k.harvestRate = 100;
            k.recruitMorale = 60;
            k.region = uint8_t(p % 10);
            // The foreign ship case finds the provinces it reached by a level other than 1.
            k.gunLevel = 1;
            for (int c = 2 * p; c <= 2 * p + 1; ++c) {
                SiroData& s = Siro[c];
                s.level = 20;
                s.levelMax = 40;
                s.town = 50;
                s.townMax = 100;
                s.provisions = 50;
            }
        }
        for (int h = 0; h < 3; ++h) {
            DaimData& d = Daim[h];
            d.level = 1;
            d.prestige = 5;
            d.gold = 1000;
            for (uint8_t& r : d.relations) r = 50;
        }
        for (uint8_t p = 0; p < 5; ++p) {
            // The second castle of each province gets no corps, which gives rebels a place to
            // take.
            Castle(2 * p, kLord, 20);
            Castle(2 * p + 1, kLord, 20);
            const uint16_t general = p == 0 ? kLordHead : uint16_t(kLordHead + p);
            // House 1's corps take slots 64 to 68 for provinces 0 to 4; the cases name them by
            // these numbers.
            Corps(uint16_t(64 + p), kLord, 2 * p, {general});
        }
        // The head also takes place 0 of the family list; the house trouble case checks that this
        // place changes hands with the headship.
        Daim[kLord].family[0] = kLordHead;
        Busyo[kLordHead].status = 1;
        for (uint16_t c = 20; c < 24; ++c) Castle(c, kPlayer, 20);
        Corps(0, kPlayer, 20, {kPlayerHead});
        Daim[kPlayer].family[0] = kPlayerHead;
        Busyo[kPlayerHead].status = 1;
        // Totals of the provinces held, 5 x 300 and 2 x 300, written by hand. They make house 1
        // the largest, which decides where the shogun flees.
        Daim[kLord].kokudaka = 1500;
        Daim[kPlayer].kokudaka = 600;
    }

    // General 210 of the destroyed house 2 waits to restore it in its home province 1, ruled
    // by house 1 of level 2, whose castle 3 stands empty; its ruler is left to the case.
    static void RestorationWaits() {
        // Static, so the case tables can store it as a plain function.
        Daim[kThird].family[0] = 210;
        Daim[kThird].homeProvince = 1;
        Daim[kLord].level = 2;
        Kuni[1].sentiment = 0;
        BusyoData& b = Busyo[210];
        b.status = 1;
        b.debutYear = 50;
        b.debutHouse = kThird;
        b.debutProvince = kNoProvince;
        // Starting from nothing shows that the restoration itself arms him.
        b.soldiers = b.guns = 0;
        // Castle 3 borders castle 2, which has a garrison, and castle 5, which has none; the
        // restoration case checks that the garrisoned one stays with house 1.
        LinkBoth(3, 2, 1);
        LinkBoth(3, 5, 1);
    }

    void ExpectNoDataCheckBox() {
        // CheckGameData() reports through message boxes, which end up in the log. Records a case
        // left inconsistent on purpose must be put right before this call.
        CheckGameData();
        for (const MessageBoxRecord& b : MessageBoxLog())
            EXPECT_NE(b.caption, "Data Check") << b.text;
    }

    std::set<int> shown;
    int cueWhileShown = -1;
};

// run is a plain function pointer, while setup, done and check are std::function so that they may
// hold captures. done is kept apart from the picture because some blocks can show it without the
// effect, such as an uprising that finds no leader.
struct EventCase {
    const char* name;
    std::function<void()> setup;
    void (*run)();
    int picture, cue;
    std::function<bool()> done;  // the effect under test happened
    std::function<void()> check;
};

// Each block from a small world, under the first seed that gives the effect: its picture shows
// with its cue, the effect is as the rules say, the music comes back and the records stay
// consistent.
TEST_F(SeasonEvents, EachBlockDoesItsEffect) {
    // The inner lambda outlives this call, so it copies the number; it reads shown only when
    // called, after the block has run.
    auto shownPicture = [this](int picture) {
        return [this, picture] { return shown.count(picture) > 0; };
    };
    const EventCase cases[] = {
        {.name = "peasant uprising with a local leader",
         .setup =
             [] {
                 Kuni[0].sentiment = 0;
                 Kuni[0].independentFlag = 1;
                 Busyo[300].debutProvince = 0;
                 Busyo[300].debutHouse = kNoHouse;
                 Busyo[300].debutYear = 50;
                 // Far more guns than he will have soldiers, so the cut to 100 shows.
                 Busyo[300].guns = 400;
             },
         .run = RunPeasantUprisings,
         .picture = 9,
         .cue = MusicBadNews,
         .done = [] { return Busyo[300].corps != kNoCorps; },
         .check =
             [] {
                 const uint16_t n = Busyo[300].corps;
                 ASSERT_TRUE(Independent(n));
                 EXPECT_EQ(Gun[n].castle, 1);  // the castle of house 1 without garrison
                 EXPECT_EQ(Siro[1].owner, kNoHouse);
                 // A castle stores its independent holder as an offset: corps
                 // kIndependentCorpsFirst + 3 is stored as 3.
                 EXPECT_EQ(Siro[1].independentId, n - kIndependentCorpsFirst);
                 EXPECT_TRUE(In(Siro[1].level, 21, 25));
                 EXPECT_EQ(Busyo[300].soldiers, 100);  // a third of the kokudaka
                 EXPECT_EQ(Busyo[300].guns, 100);      // only limited by the soldiers
                 EXPECT_EQ(Busyo[300].stipend, 0);
                 // An uprising lifts sentiment from 0 by 1 to 10; another test counts uprisings by
                 // this rise.
                 EXPECT_TRUE(In(Kuni[0].sentiment, 1, 10));
             }},
        {.name = "Ikko-ikki at full strength",
         .setup =
             [] {
                 SysDat.year = 1566;
                 Castle(30, kLord, 20);
                 Castle(31, kLord, 20);
                 // A garrison in castle 30 leaves castle 31 as the empty one to fall, and general
                 // 109 stands by to take losses.
                 Corps(69, kLord, 30, {109});
                 Kuni[15].sentiment = 0;
                 Kuni[15].gunLevel = 3;
                 SysDat.ikkoLeader = 404;
                 // Four followers and the leader make five for a corps of four, so one must stay
                 // behind.
                 for (uint16_t g = 400; g < 404; ++g) {
                     std::memcpy(Busyo[g].name, " 一向一揆   ", 12);
                     Busyo[g].status = 2;
                 }
             },
         .run = RunIkkoIkki,
         .picture = 10,
         .cue = MusicBadNews,
         .done = [] { return Siro[31].owner == kNoHouse; },
         .check =
             [] {
                 const uint16_t n = Busyo[404].corps;
                 ASSERT_TRUE(Independent(n));
                 // The leader takes the first place though his number is the highest; the
                 // followers fill up in rising order.
                 EXPECT_EQ(Gun[n].members[0], 404);
                 EXPECT_EQ(Gun[n].members[1], 400);
                 EXPECT_EQ(Gun[n].members[3], 402);  // strength 4 in 1566: four members
                 EXPECT_EQ(Busyo[403].corps, kNoCorps);
                 EXPECT_EQ(Busyo[400].guns, 2);  // gun level 3 - 1
                 EXPECT_EQ(Siro[31].provisions, 100);
                 EXPECT_EQ(Siro[31].independentId, n - kIndependentCorpsFirst);
                 EXPECT_TRUE(In(Kuni[15].harvestRate, 70, 90));
                 // The house's corps in the province also pays: 100 soldiers fall to 80 to 90.
                 EXPECT_TRUE(In(Busyo[109].soldiers, 80, 90));
             }},
        {.name = "mine found",
         .setup = [] {},
         .run = RunMineFound,
         .picture = 11,
         .cue = MusicGoodNews,
         .done = shownPicture(11),
         .check =
             [] {
                 int found = 0;
                 for (const KuniData& k : Kuni) {
                     // An untouched maximum of 100 marks a province without a find; a find adds 10
                     // to both the maximum and the mine.
                     if (k.mineMax == 100) continue;
                     ++found;
                     EXPECT_EQ(k.mineMax, 110);
                     EXPECT_EQ(k.mine, 60);
                 }
                 EXPECT_TRUE(In(found, 1, 3));
             }},
        {.name = "foreign ship",
         .setup = [] { SysDat.year = 1600; },
         .run = RunForeignShip,
         .picture = 12,
         .cue = MusicGoodNews,
         .done = shownPicture(12),
         .check =
             [] {
                 const std::set<int> ports = {61, 60, 63, 67, 18, 37, 39, 52, 53, 58, 59,
                                              64, 65, 66, 7,  11, 12, 13, 14, 15, 16};
                 for (int p = 0; p < kKuniCount; ++p) {
                     if (Kuni[p].gunLevel == 1) continue;
                     EXPECT_TRUE(ports.count(p)) << p;
                     EXPECT_EQ(Siro[2 * p].town, 51);
                     EXPECT_TRUE(In(Siro[2 * p].townMax, 101, 105));
                 }
                 EXPECT_TRUE(In(Busyo[0].guns, 10, 15));  // province 10 is no port
             }},
        {.name = "castle building",
         .setup =
             [] {
                 // Castle 9 already stands at a maximum of 1 and has to keep it.
                 Siro[9].levelMax = 1;
                 Siro[9].level = 1;
                 Daim[kPlayer].head = kNoGeneral;  // only house 1 lives
             },
         .run = RunCastleBuilding,
         .picture = 13,
         .cue = MusicGoodNews,
         .done = shownPicture(13),
         .check =
             [] {
                 EXPECT_EQ(Siro[0].level, 21);
                 EXPECT_TRUE(In(Siro[0].levelMax, 41, 43));
                 EXPECT_EQ(Siro[9].levelMax, 1);
                 EXPECT_EQ(Siro[20].level, 20);
                 // The data check runs after this function, so the head removed for the run is put
                 // back; the court envoy case clears the head it added for the same reason.
                 Daim[kPlayer].head = kPlayerHead;
             }},
        {.name = "court envoy",
         .setup =
             [] {
                 Daim[kLord].courtTitle = 20;
                 Daim[kThird].head = kThirdHead;  // a head in no corps gets no envoy
             },
         .run = RunCourtEnvoy,
         .picture = 14,
         .cue = MusicGoodNews,
         .done = shownPicture(14),
         .check =
             [] {
                 for (uint8_t h : {kPlayer, kLord}) {
                     EXPECT_EQ(uint32_t(Daim[h].gold), 750u);
                     EXPECT_EQ(Daim[h].prestige, 6);
                     EXPECT_EQ(Daim[h].courtTitle, 0);  // any title below prestige 9
                 }
                 EXPECT_EQ(Daim[kPlayer].relations[kLord], 52);  // + 1 from each envoy
                 // Only house 1's envoy touches this pair, as house 2 gets none: 50 + 1.
                 EXPECT_EQ(Daim[kLord].relations[kThird], 51);
                 EXPECT_EQ(uint32_t(Daim[kThird].gold), 1000u);
                 Daim[kThird].head = kNoGeneral;
             }},
        {.name = "shogun's refuge",
         .setup =
             [] {
                 SysDat.year = 1565;
                 SysDat.shogunHouse = kThird;
                 SysDat.shogun = 500;
                 for (int i = 0; i < 3; ++i) SysDat.shogunRetainers[i] = uint16_t(501 + i);
                 for (uint16_t g = 500; g < 504; ++g) Busyo[g].debutYear = 60;
             },
         .run = RunShogunRefuge,
         .picture = 15,
         .cue = MusicGoodNews,
         .done = shownPicture(15),
         .check =
             [] {
                 const uint16_t s = Busyo[500].corps, r = Busyo[501].corps;
                 ASSERT_TRUE(In(s, 64, 319));
                 ASSERT_TRUE(In(r, 64, 319));
                 EXPECT_EQ(Gun[s].flags, 0x80);
                 EXPECT_EQ(Gun[r].flags, 0);
                 EXPECT_EQ(Gun[r].members[2], 503);
                 EXPECT_EQ(Gun[s].castle, 0);  // beside the largest house's head
                 // The third place: the head's corps and the shogun's own stand before it.
                 EXPECT_EQ(Siro[0].garrison[2], r);
                 EXPECT_NE(FindDaimyoCorpsSlot(kLord, s), kNotFound);
                 for (uint16_t g = 500; g < 504; ++g) EXPECT_EQ(Busyo[g].debutYear, 50);
                 // Taking him in costs 500 gold, brings 2 prestige and warms the player's house by
                 // 5.
                 EXPECT_EQ(uint32_t(Daim[kLord].gold), 500u);
                 EXPECT_EQ(Daim[kLord].prestige, 7);
                 EXPECT_EQ(Daim[kPlayer].relations[kLord], 55);
             }},
        {.name = "mutiny of a corps",
         .setup =
             [] {
                 Daim[kLord].level = 0;
                 // In World() loyalty is 80; 0 picks out general 101 as the one to rise.
                 Busyo[101].loyalty = 0;
                 // With no guns of his own he gets a number that depends on the year: 14 / 5 cuts
                 // to 2, plus 1 makes 3.
                 Busyo[101].guns = 0;
                 Kuni[1].independentFlag = 1;
             },
         .run = RunMutiny,
         .picture = 16,
         .cue = MusicBadNews,
         .done = [] { return Independent(Busyo[101].corps); },
         .check =
             [] {
                 const uint16_t n = Busyo[101].corps;
                 EXPECT_EQ(Gun[n].castle, 3);
                 EXPECT_EQ(Siro[3].owner, kNoHouse);
                 // Leaving has to undo every link to the old corps: the garrison place, the
                 // house's list and the member seat are each checked, since a leftover would point
                 // to an emptied corps.
                 EXPECT_EQ(Siro[2].garrison[0], kNoCorps);
                 EXPECT_EQ(FindDaimyoCorpsSlot(kLord, 65), kNotFound);
                 EXPECT_EQ(Busyo[101].guns, 3);  // (1560 - 1546) / 5 + 1
                 EXPECT_EQ(Gun[65].members[0], kNoGeneral);
             }},
        {.name = "mutiny of a member",
         .setup =
             [] {
                 Daim[kLord].level = 0;
                 // Keeps the commander loyal, so that only the member below him can break away.
                 Busyo[102].loyalty = 200;
                 // Membership is stored on both sides; the corps and the general's own field must
                 // be set together.
                 Gun[66].members[1] = 105;
                 Busyo[105].corps = 66;
                 Busyo[105].loyalty = 0;
                 Kuni[2].independentFlag = 1;
             },
         .run = RunMutiny,
         .picture = 16,
         .cue = MusicBadNews,
         .done = [] { return Independent(Busyo[105].corps); },
         .check =
             [] {
                 EXPECT_EQ(Gun[66].members[0], 102);
                 EXPECT_EQ(Gun[66].members[1], kNoGeneral);
                 EXPECT_EQ(Gun[Busyo[105].corps].castle, 5);
                 EXPECT_EQ(Siro[5].owner, kNoHouse);
             }},
        {.name = "physician",
         .setup = [] {},
         .run = RunPhysicianVisit,
         .picture = 17,
         .cue = MusicGoodNews,
         .done = shownPicture(17),
         .check =
             [] {
                 int taught = 0;
                 for (const BusyoData& b : Busyo) {
                     if (b.lifespan == 70) continue;
                     ++taught;
                     EXPECT_TRUE(In(b.lifespan, 72, 77));
                 }
                 // One visit teaches one general; 70 is the lifespan that World() gives to all.
                 EXPECT_EQ(taught, 1);
             }},
        {.name = "defection in its own castle",
         .setup =
             [] {
                 Daim[kLord].level = 0;
                 Gun[65].flags = 0x80;
                 Busyo[101].loyalty = 0;
             },
         .run = RunDefection,
         .picture = 18,
         .cue = MusicBadNews,
         .done = shownPicture(18),
         .check =
             [] {
                 EXPECT_TRUE(Independent(Busyo[101].corps));
                 EXPECT_EQ(Gun[Busyo[101].corps].flags, 0);
                 // With no one else in castle 2 he takes it along instead of moving to castle 3:
                 // level 20 + 5, provisions up from 50 to 100.
                 EXPECT_EQ(Siro[2].owner, kNoHouse);
                 EXPECT_EQ(Siro[2].level, 25);
                 EXPECT_EQ(Siro[2].provisions, 100);
                 EXPECT_EQ(Kuni[1].independentFlag, 1);
             }},
        {.name = "defection beside a family corps",
         .setup =
             [] {
                 Daim[kLord].level = 0;
                 Gun[65].flags = 0x80;
                 Busyo[101].loyalty = 0;
                 // A family corps in castle 2 keeps that castle for the house, so the defector
                 // must turn to castle 3, where the corps outside the family joins him.
                 Corps(70, kLord, 2, {106});
                 Busyo[106].status = 1;
                 Corps(71, kLord, 3, {107});
             },
         .run = RunDefection,
         .picture = 18,
         .cue = MusicBadNews,
         .done = shownPicture(18),
         .check =
             [] {
                 const uint16_t n = Busyo[101].corps;
                 EXPECT_TRUE(Independent(n));
                 EXPECT_EQ(Gun[n].castle, 3);
                 EXPECT_TRUE(Independent(Busyo[107].corps));
                 EXPECT_EQ(Siro[3].owner, kNoHouse);
                 EXPECT_EQ(Busyo[106].corps, 70);
                 EXPECT_EQ(Siro[2].owner, kLord);
                 // With corps 65 gone, the family corps stands in the first place.
                 EXPECT_EQ(Siro[2].garrison[0], 70);
             }},
        {.name = "independence",
         .setup =
             [] {
                 Daim[kThird].head = kThirdHead;
                 Corps(72, kThird, 40, {kThirdHead});
                 Castle(40, kThird);
                 Daim[kThird].overlord = kLord;
                 // House 2 outweighs its overlord, 2000 against 1500.
                 Daim[kThird].kokudaka = 2000;
                 Daim[kLord].treatyHouses[0] = kThird;
                 Daim[kLord].treatyKinds[0] = 1;
                 Daim[kPlayer].overlord = kLord;  // the player's house never breaks away here
             },
         .run = RunIndependence,
         .picture = 19,
         .cue = MusicBadNews,
         .done = shownPicture(19),
         .check =
             [] {
                 // A house that is its own overlord is free, and the treaty place is emptied with
                 // 0xFF.
                 EXPECT_EQ(Daim[kThird].overlord, kThird);
                 EXPECT_EQ(Daim[kLord].treatyHouses[0], 0xFF);
                 EXPECT_TRUE(In(Daim[kThird].relations[kLord], 40, 45));
                 // Relations are kept once per side and must be changed in both.
                 EXPECT_EQ(Daim[kLord].relations[kThird], Daim[kThird].relations[kLord]);
                 EXPECT_TRUE(In(Daim[kThird].relations[kPlayer], 45, 50));
                 EXPECT_EQ(Daim[kPlayer].overlord, kLord);
             }},
        {.name = "restoration",
         .setup =
             [] {
                 RestorationWaits();
                 Kuni[1].ruler = kLord;
             },
         .run = RunRestoration,
         .picture = 20,
         .cue = MusicBadNews,
         .done = [] { return Daim[kThird].head == 210; },
         .check =
             [] {
                 const uint16_t n = Busyo[210].corps;
                 ASSERT_TRUE(In(n, 64, 319));
                 EXPECT_EQ(Gun[n].castle, 3);
                 EXPECT_EQ(Siro[3].owner, kThird);
                 EXPECT_EQ(Siro[3].level, 25);
                 EXPECT_EQ(Siro[3].provisions, 100);
                 EXPECT_EQ(Siro[2].owner, kLord);  // a garrisoned neighbour stays
                 EXPECT_EQ(Busyo[210].soldiers, 100);
                 EXPECT_EQ(Busyo[210].guns, 3);
                 EXPECT_NE(FindDaimyoCorpsSlot(kThird, n), kNotFound);
             }},
        {.name = "house trouble",
         .setup =
             [] {
                 // An old and weak head against a relative with politics 90 sets the stage for the
                 // change.
                 Busyo[kLordHead].age = 60;
                 Busyo[kLordHead].military = Busyo[kLordHead].intellect = 10;
                 Daim[kLord].family[1] = 108;
                 Busyo[108].status = 1;
                 Busyo[108].politics = 90;
                 Corps(73, kLord, 6, {108});
             },
         .run = RunHouseTrouble,
         .picture = 21,
         .cue = MusicBadNews,
         .done = [] { return Daim[kLord].head == 108; },
         .check =
             [] {
                 EXPECT_EQ(Daim[kLord].family[0], 108);
                 EXPECT_EQ(Daim[kLord].family[1], kLordHead);
                 EXPECT_EQ(Busyo[kLordHead].status, 1);
                 // The old head's record is reused: age 60 turns into 18 to 38 while the number
                 // stays 100.
                 EXPECT_TRUE(In(Busyo[kLordHead].age, 18, 38));  // a new family member
                 EXPECT_TRUE(In(Busyo[101].loyalty, 70, 79));
                 // The new head is spared the drop of 1 to 10 that general 101 suffers.
                 EXPECT_EQ(Busyo[108].loyalty, 80);
                 EXPECT_TRUE(In(Daim[kLord].relations[kPlayer], 45, 49));
             }},
        {.name = "sword master",
         .setup = [] {},
         .run = RunSwordMasterVisit,
         .picture = 22,
         .cue = MusicGoodNews,
         .done = shownPicture(22),
         .check =
             [] {
                 // The loop allows for anyone not taught: exactly 50, or a gain of 1 to 5. The
                 // lecture and the books are judged the same way.
                 for (const BusyoData& b : Busyo)
                     EXPECT_TRUE(b.military == 50 || In(b.military, 51, 55));
             }},
        {.name = "military lecture",
         .setup = [] {},
         .run = RunMilitaryLecture,
         .picture = 23,
         .cue = MusicGoodNews,
         .done = shownPicture(23),
         .check =
             [] {
                 for (const BusyoData& b : Busyo)
                     EXPECT_TRUE(b.intellect == 50 || In(b.intellect, 51, 55));
             }},
        {.name = "books",
         .setup = [] {},
         .run = RunBooksArrive,
         .picture = 24,
         .cue = MusicGoodNews,
         .done = shownPicture(24),
         .check =
             [] {
                 for (const BusyoData& b : Busyo)
                     EXPECT_TRUE(b.politics == 50 || In(b.politics, 51, 55));
             }},
        {.name = "mine exhausted",
         .setup =
             [] {
                 // A loss of 10 leaves 5 of 15, and the mine must come down with its maximum.
                 for (KuniData& k : Kuni) k.mineMax = k.mine = 15;
             },
         .run = RunMineExhausted,
         .picture = 25,
         .cue = MusicBadNews,
         .done = shownPicture(25),
         .check =
             [] {
                 for (const KuniData& k : Kuni) {
                     if (k.mineMax == 15) continue;
                     EXPECT_EQ(k.mineMax, 5);  // less by at least 10
                     EXPECT_EQ(k.mine, 5);
                 }
             }},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool happened = false;
        // Stops at the first seed that gives the effect. World() runs again for each seed, so
        // misses leave no trace.
        for (uint32_t seed = 1; seed < 3000 && !happened; ++seed) {
            World();
            c.setup();
            SeedRandom(seed);
            c.run();
            happened = c.done();
        }
        ASSERT_TRUE(happened);
        EXPECT_TRUE(shown.count(c.picture));
        EXPECT_EQ(cueWhileShown, c.cue);
        EXPECT_EQ(SoundState.CurrentMusicCue, MusicSeasonUpdate);
        EXPECT_EQ(FindTopLevel<EvPalette>(), nullptr);
        // Before the data check, because some checks repair the heads their setup changed.
        c.check();
        ExpectNoDataCheckBox();
    }
}

// Gates by sentiment and year: each case runs many seeds and counts the block's pictures.
TEST_F(SeasonEvents, SentimentAndYearGateTheBlocks) {
    // Ikko provinces of both rows held by house 1, at sentiment 0.
    static auto ikkoIn = [](int year) {
        // The lambda is static so that the setup lambdas in the table can use it without a
        // capture.
        SysDat.year = uint16_t(year);
        for (uint8_t p : {15, 16, 27}) {
            Castle(2 * p, kLord, 20);
            Castle(2 * p + 1, kLord, 20);
            // With sentiment at its lowest, a case that never rises is held back by the year.
            Kuni[p].sentiment = 0;
        }
    };
    // Rows stand in pairs on both sides of a limit: sentiment 60 and 59, the years 1550 and 1551,
    // 1545 and 1546.
    struct {
        const char* name;
        std::function<void()> setup;
        void (*run)();
        int picture;
        bool ever;
    } cases[] = {
        {.name = "content province",
         .setup = [] { Kuni[0].sentiment = 60; },
         .run = RunPeasantUprisings,
         .picture = 9,
         .ever = false},
        {.name = "restless province",
         .setup = [] { Kuni[0].sentiment = 59; },
         .run = RunPeasantUprisings,
         .picture = 9,
         .ever = true},
        {.name = "Ikko-ikki in 1549",
         .setup = [] { ikkoIn(1549); },
         .run = RunIkkoIkki,
         .picture = 10,
         .ever = false},
        {.name = "Ikko-ikki in 1550, strength 0",
         .setup = [] { ikkoIn(1550); },
         .run = RunIkkoIkki,
         .picture = 10,
         .ever = false},
        {.name = "Ikko-ikki in 1551",
         .setup = [] { ikkoIn(1551); },
         .run = RunIkkoIkki,
         .picture = 10,
         .ever = true},
        {.name = "Ikko-ikki in 1586",
         .setup = [] { ikkoIn(1586); },
         .run = RunIkkoIkki,
         .picture = 10,
         .ever = false},
        // The ruler recorded for the province decides, not the castles' owners.
        {.name = "restoration without a recorded ruler",
         .setup = RestorationWaits,
         .run = RunRestoration,
         .picture = 20,
         .ever = false},
        {.name = "restoration under a recorded ruler",
         .setup =
             [] {
                 RestorationWaits();
                 Kuni[1].ruler = kLord;
             },
         .run = RunRestoration,
         .picture = 20,
         .ever = true},
        {.name = "foreign ship in 1545",
         .setup = [] { SysDat.year = 1545; },
         .run = RunForeignShip,
         .picture = 12,
         .ever = false},
        {.name = "foreign ship in 1546",
         .setup = [] { SysDat.year = 1546; },
         .run = RunForeignShip,
         .picture = 12,
         .ever = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int hits = 0;
        // A row marked as never must stay without its picture through all 2000 seeds; the others
        // need one.
        for (uint32_t seed = 1; seed <= 2000; ++seed) {
            World();
            c.setup();
            SeedRandom(seed);
            c.run();
            hits += shown.count(c.picture) > 0;
        }
        EXPECT_EQ(hits > 0, c.ever) << hits;
    }
}

// The Ikko gate draws RU(49), RU(49) and RU(119) in that order: strength 4 in 1566 gives
// 130, so province 15 at sentiment 20 rises when the three dice sum to 110 or less.
TEST_F(SeasonEvents, IkkoGateDrawsItsThreeDiceInOrder) {
    int risen = 0;
    for (uint32_t s = 1; s <= 200; ++s) {
        // The product wraps at 32 bits and scatters the seeds; the odd factor keeps them all
        // different.
        const uint32_t seed = s * 2654435761u;
        World();
        SysDat.year = 1566;
        Castle(30, kLord, 20);
        Castle(31, kLord, 20);
        Kuni[15].sentiment = 20;
        SeedRandom(seed);
        // Declared one after another because the order counts: the first two draws go up to 49,
        // the third to 119. Inside one expression the compiler could call them in any order.
        const int first = RandomUpTo(49), second = RandomUpTo(49), third = RandomUpTo(119);
        // Seeding again lets the block draw the same three numbers. A draw added ahead of them in
        // the block would shift the row and break the comparison.
        SeedRandom(seed);
        RunIkkoIkki();
        const bool rose = Kuni[15].sentiment != 20;
        EXPECT_EQ(rose, first + second + third <= 110) << seed;
        risen += rose;
    }
    EXPECT_TRUE(In(risen, 40, 160)) << risen;
}

// The player's provinces raise a local leader half the time, a computer house's a quarter.
TEST_F(SeasonEvents, LocalLeadersRiseMoreOftenAgainstThePlayer) {
    int risen[2] = {0, 0}, uprisings[2] = {0, 0};
    for (int player = 0; player < 2; ++player)
        for (uint32_t seed = 1; seed <= 1500; ++seed) {
            World();
            // Same world, same provinces; only the owner's role changes. World() puts it back for
            // the next seed.
            if (player) SysDat.playerHouse = kLord;
            Kuni[0].sentiment = 0;
            Kuni[0].independentFlag = 1;
            Busyo[300].debutProvince = 0;
            Busyo[300].debutHouse = kNoHouse;
            Busyo[300].debutYear = 50;
            SeedRandom(seed);
            RunPeasantUprisings();
            // Uprisings are counted by the lift of sentiment from 0, leaders by a corps, so the
            // quotient is the share of uprisings that found a leader.
            uprisings[player] += Kuni[0].sentiment > 0;
            risen[player] += Busyo[300].corps != kNoCorps;
        }
    // Bands around 25 and 50 percent leave room for chance.
    EXPECT_TRUE(In(risen[0] * 100 / uprisings[0], 18, 32)) << risen[0] << "/" << uprisings[0];
    EXPECT_TRUE(In(risen[1] * 100 / uprisings[1], 42, 58)) << risen[1] << "/" << uprisings[1];
}

// The titles the court's envoy leaves to house 1, from its prestige before the envoy, its
// title and whether it rules the capital province.
TEST_F(SeasonEvents, TheEnvoysTitleDependsOnPrestigeAndTheCapital) {
    struct {
        int prestige, title;
        bool capital;
        std::set<int> after;  // empty: the envoy never comes
    } cases[] = {
        {.prestige = 5, .title = 39, .capital = false, .after = {39}},  // a title above 38 stays
        // prestige 11's four titles
        {.prestige = 10, .title = 0xFF, .capital = false, .after = {9, 10, 11, 12}},
        // 38 is for the capital's ruler only
        {.prestige = 24, .title = 10, .capital = false, .after = {10}},
        {.prestige = 24, .title = 10, .capital = true, .after = {38}},
        {.prestige = 25, .title = 38, .capital = true, .after = {}},  // nothing left to give
        // the court waits for the capital
        {.prestige = 25, .title = 30, .capital = false, .after = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prestige * 1000 + c.title + (c.capital ? 100000 : 0));
        bool came = false;
        for (uint32_t seed = 1; seed <= 400 && !came; ++seed) {
            World();
            for (uint8_t p = 0; p < 5; ++p) Kuni[p].kokudaka = 2000;
            DaimData& d = Daim[kLord];
            d.prestige = uint8_t(c.prestige);
            d.courtTitle = uint8_t(c.title);
            d.gold = 20000;
            // The recorded ruler is enough to make house 1 lord of the capital; the castles stay
            // as they are.
            if (c.capital) Kuni[33].ruler = kLord;
            SeedRandom(seed);
            RunCourtEnvoy();
            // The envoy costs gold, so less than the start amount means that he came.
            came = d.gold < 20000;
        }
        EXPECT_EQ(came, !c.after.empty());
        if (!came) continue;
        // 25 is the ceiling: 24 + 1 still reaches it.
        EXPECT_EQ(Daim[kLord].prestige, std::min(c.prestige + 1, 25));
        EXPECT_TRUE(c.after.count(Daim[kLord].courtTitle)) << int(Daim[kLord].courtTitle);
        ExpectNoDataCheckBox();
    }
}

// Without anyone to mutiny the block still restores the line, the map and the music once its
// die has passed, and never shows its picture.
TEST_F(SeasonEvents, AMutinyBlockWithoutMutinyStillRestores) {
    int passed = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        World();
        // A value unlike the season cue, so that its return can be seen.
        SoundState.CurrentMusicCue = -1;
        SeedRandom(seed);
        RunMutiny();
        EXPECT_TRUE(shown.empty());
        // The music comes back only in runs whose die passed, so this counts them.
        passed += SoundState.CurrentMusicCue == MusicSeasonUpdate;
    }
    EXPECT_GT(passed, 0);
}

}  // namespace
