/*
 * Checks how generals age, fall ill, die, change their names and enter service, and how castles
 * are rebuilt. The fixture sets up a small world in the global records; a test overwrites a few
 * fields, runs a step of the rules and reads the same records back. Questions to the player go to
 * a recording view, whose preset answer settles them. Tests of chance outcomes repeat a step over
 * fixed seeds, until the outcome appears or to show that it stays away. A step changes the
 * records, so cases that need the same start rebuild or restore them first.
 */
#include "rules/people_events.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "data/random.h"
#include "data/record_fixture.h"
#include "data/slot_lookups.h"
#include "rules/general_debuts.h"
#include "rules/house_members.h"
#include "support/recording_view.h"

namespace {

// House 1 (the player's) and house 2 hold castles 0 and 1 of province 0; castle 2 of province 1
// is independent. No platform runs: the questions and announcements reach the recording view,
// which declines unless told otherwise.
class PeopleEvents : public RecordFixture {
  protected:
    // Reset runs this again within a test, so the view is put back too; its list of questions and
    // its answer would otherwise carry over from the previous case.
    void SetUp() override {
        RecordFixture::SetUp();
        for (BusyoData& b : Busyo) b.debutYear = 0xFF;  // nobody else is due
        SysDat.year = 1560;
        SysDat.playerHouse = 1;
        Province(0, 0, 1);
        Province(1, 2, 2);
        Kuni[1].independentFlag = 1;
        Kuni[0].recruitMorale = 70;
        Castle(0, 1);
        Castle(1, 2);
        Castle(2, kNoHouse);
        Corps(0, 1, 0, {10});
        Corps(64, 2, 1, {20});
        for (uint16_t g : {10, 20}) Adult(g, 40, 70);
        Busyo[10].status = Busyo[20].status = 1;
        view.asked.clear();
        view.declined = 1;
    }
    // A fresh start inside one test.
    void Reset() { SetUp(); }
    // The view logs more than questions, so only entries that begin with the word confirm are
    // counted.
    int Questions() const {
        return int(std::count_if(view.asked.begin(), view.asked.end(),
                                 [](const std::string& l) { return l.starts_with("confirm "); }));
    }
    static void Adult(uint16_t g, uint8_t age, uint8_t lifespan) {
        Busyo[g].age = age;
        Busyo[g].lifespan = lifespan;
        Busyo[g].military = Busyo[g].intellect = Busyo[g].politics = 80;
        // The name fills its 12 bytes exactly, six for the family and six for the given name
        // padded with a space, so the literal's terminator is left out.
        std::memcpy(Busyo[g].name, "FAMILYgiven ", 12);
    }
    // A general due to appear for the house (0xFF: in the province).
    static void Due(uint16_t g, uint8_t house, uint8_t province, uint8_t status = 0) {
        Adult(g, 30, 60);
        // Debut years count from 1500: 60 means 1560, the fixture's year, so he is due at once,
        // while 61 would be a year too early.
        Busyo[g].debutYear = 60;
        Busyo[g].debutHouse = house;
        Busyo[g].debutProvince = province;
        Busyo[g].status = status;
    }
    // Seasons of BringInGenerals until the general serves; false when he never came.
    static bool Arrives(uint16_t g, int seasons = 200) {
        // Each season gets its own fixed seed, so a run can be repeated exactly. The loop stops as
        // soon as he has a corps; a general who already serves gives true without a single season.
        for (int s = 0; s < seasons && Busyo[g].corps == kNoCorps; ++s) {
            SeedRandom(uint32_t(s + 1));
            BringInGenerals();
        }
        return Busyo[g].corps != kNoCorps;
    }

    RecordingView view;
};

TEST_F(PeopleEvents, AgeingInSpringOnly) {
    // clang-format off
    struct {
        uint8_t age, status, debutYear;
        bool serving;
        uint8_t expectedAge;
        bool gone;
    } cases[] = {
        {.age = 40, .status = 0, .debutYear = 0, .serving = true, .expectedAge = 41, .gone = false},
        // monto generals keep their age
        {.age = 40, .status = 2, .debutYear = 0, .serving = true, .expectedAge = 40, .gone = false},
        // not yet due
        {.age = 40, .status = 9, .debutYear = 0, .serving = true, .expectedAge = 40, .gone = false},
        {.age = 40, .status = 0, .debutYear = 61, .serving = false, .expectedAge = 40,
         .gone = false},
        // unseen and 100: gone for good
        {.age = 99, .status = 0, .debutYear = 0, .serving = false, .expectedAge = 100,
         .gone = true},
        // serving: stays
        {.age = 99, .status = 0, .debutYear = 0, .serving = true, .expectedAge = 100,
         .gone = false},
    };
    // clang-format on
    for (const auto& c : cases) {
        // This also wipes what SetUp wrote, so the year has to be set again before the ageing step
        // can tell who is due.
        ClearRecords();
        SysDat.year = 1560;
        BusyoData& b = Busyo[5];
        b.age = c.age;
        b.status = c.status;
        b.debutYear = c.debutYear;
        b.soldiers = 10;
        if (c.serving) Corps(320, kNoHouse, 0, {5});
        // Season 1 comes first and must leave the age alone; the same record then goes through
        // season 0, the only one of the two that may add a year.
        SysDat.season = 1;
        AgeGenerals();
        EXPECT_EQ(b.age, c.age);
        SysDat.season = 0;
        AgeGenerals();
        EXPECT_EQ(b.age, c.expectedAge) << int(c.age) << " status " << int(c.status);
        // Compared as one flag, so the check works both ways: a man who is gone has lost his debut
        // year and his soldiers, and nobody else may have lost both.
        EXPECT_EQ(b.debutYear == 0xFF && b.soldiers == 0, c.gone);
    }
}

// Each case must hold for all 30 seeds, so it tests limits and not averages. The losses add up: 51
// of 80 loses 1 for the odd age, 53 of 55 loses 2 because the end is near as well, and 50 of 52
// loses nothing, as he is not yet over 50.
TEST_F(PeopleEvents, IllnessAndDeclineByAge) {
    struct {
        uint8_t age, lifespan;
        int abilityLoss;  // per season
        bool alwaysDies, neverDies;
    } cases[] = {
        // at his lifespan: no chance yet
        {.age = 60, .lifespan = 60, .abilityLoss = 0, .alwaysDies = false, .neverDies = true},
        // odd age over 50
        {.age = 51, .lifespan = 80, .abilityLoss = 1, .alwaysDies = false, .neverDies = true},
        {.age = 52, .lifespan = 80, .abilityLoss = 0, .alwaysDies = false, .neverDies = true},
        // within 3 years of his lifespan
        {.age = 53, .lifespan = 55, .abilityLoss = 2, .alwaysDies = false, .neverDies = true},
        {.age = 50, .lifespan = 52, .abilityLoss = 0, .alwaysDies = false, .neverDies = true},
        {.age = 100, .lifespan = 120, .abilityLoss = 0, .alwaysDies = true, .neverDies = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.age));
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            ClearRecords();
            Castle(0, kNoHouse);
            Corps(320, kNoHouse, 0, {5});
            Adult(5, c.age, c.lifespan);
            SeedRandom(seed);
            KillGeneralsByIllness();
            // A dead man's record is reused or cleared, so a changed age is the sign of death. It
            // works because age is not otherwise touched by this step.
            const bool died = Busyo[5].age != c.age;
            if (c.neverDies) {
                ASSERT_FALSE(died);
                ASSERT_EQ(Busyo[5].military, 80 - c.abilityLoss);
                ASSERT_EQ(Busyo[5].intellect, 80 - c.abilityLoss);
                ASSERT_EQ(Busyo[5].politics, 80 - c.abilityLoss);
            }
            if (c.alwaysDies) {
                ASSERT_TRUE(died);
            }
        }
    }
}

// A family general who dies leaves his record to a successor of the same status, placed last
// in the family; a dead retainer with nobody to follow him takes his corps with him.
TEST_F(PeopleEvents, DeathsPassTheRecordOnOrEndTheLine) {
    Daim[1].level = 0;
    Daim[1].family[0] = 10;
    Daim[1].family[1] = 11;
    Daim[1].family[2] = 14;
    Gun[0].members[1] = 14;
    Gun[0].members[2] = 15;  // family by status, not on the list
    // Corps 0 was built by SetUp with general 10 alone. The two men added to its member list by
    // hand also need the link back from their own records.
    Busyo[14].corps = Busyo[15].corps = 0;
    Corps(1, 1, 0, {11, 13});
    Corps(2, 1, 0, {12});
    for (uint16_t g : {11, 12, 13, 14, 15}) Adult(g, 40, 70);
    Busyo[11].status = Busyo[14].status = Busyo[15].status = 1;
    Busyo[15].age = 100;
    Busyo[11].age = 100;  // dies this season
    Busyo[13].soldiers = 20;
    Busyo[12].soldiers = 10;
    Busyo[12].age = 100;
    bool sawSuccessor = false, sawEnd = false, sawRetainer = false;
    // Who follows a dead man depends on the draw, so seeds are tried until a successor in the
    // family, a successor outside its list and a corps that ends have each been seen once.
    for (uint32_t seed = 1; seed <= 200 && !(sawSuccessor && sawEnd && sawRetainer); ++seed) {
        // Every seed has to start from the same situation, so the records that a death can change
        // are saved here and put back at the end of the pass.
        const auto saved = std::make_tuple(Busyo[11], Busyo[12], Busyo[15], Gun[0], Gun[1], Gun[2],
                                           Daim[1], Siro[0]);
        SeedRandom(seed);
        KillGeneralsByIllness();
        if (Busyo[11].corps == 1 && Busyo[11].age < 100 && !sawSuccessor) {
            sawSuccessor = true;
            EXPECT_EQ(Busyo[11].status, 1);
            EXPECT_EQ(FindFamilyMember(1, 11), 2);  // now last of the family
            // The family was 10, 11, 14. When record 11 passes to a new man it moves to the end,
            // giving 10, 14, 11.
            EXPECT_EQ(Daim[1].family[1], 14);
        }
        if (Busyo[15].corps == 0 && Busyo[15].age < 100) {
            sawRetainer = true;
            // General 15 had family status but no place on the family list, so the man who takes
            // over his record starts with status 0.
            EXPECT_EQ(Busyo[15].status, 0);
        }
        if (Busyo[12].corps == kNoCorps && !sawEnd) {
            sawEnd = true;
            EXPECT_EQ(Busyo[12].debutYear, 0xFF);
            EXPECT_EQ(Gun[2].castle, kNoCastle);
            EXPECT_EQ(FindDaimyoCorpsSlot(1, 2), kNotFound);
            for (uint16_t c : Siro[0].garrison) EXPECT_NE(c, 2);
            EXPECT_EQ(Siro[0].garrison[2], kNoCorps);  // compacted
            int soldiers = 0;
            for (uint16_t g : {10, 11, 13, 14, 15}) soldiers += Busyo[g].soldiers;
            // The dead man's 10 soldiers are not lost but pass to others of the house: 20 of
            // general 13 and 10 of general 12 make 30.
            EXPECT_EQ(soldiers, 30);
        }
        std::tie(Busyo[11], Busyo[12], Busyo[15], Gun[0], Gun[1], Gun[2], Daim[1], Siro[0]) = saved;
        // These generals are not in the saved tuple, yet they may have received the dead man's
        // soldiers, so their numbers are reset by hand.
        Busyo[10].soldiers = Busyo[14].soldiers = 0;
        Busyo[13].soldiers = 20;
    }
    EXPECT_TRUE(sawSuccessor);
    EXPECT_TRUE(sawEnd);
    EXPECT_TRUE(sawRetainer);
}

// After its announcements the step leaves the message line empty: a death does not stay up.
TEST_F(PeopleEvents, TheLineIsEmptiedAfterTheAnnouncements) {
    Busyo[20].age = 100;  // dies this season
    RunPeopleEvents();
    // The stored text still holds the last announcement. Without this check the next one would
    // also pass if nothing had been announced at all.
    EXPECT_STRNE(Game.messageText, "") << "announced";
    EXPECT_EQ(view.MessageText(), "");
}

TEST_F(PeopleEvents, RenamesAndRebuildsWaitForTheirNames) {
    for (auto& r : BusyoRenames) r.general = kNoGeneral;
    for (auto& r : SiroRenames) r.castle = kNoCastle;
    Corps(320, kNoHouse, 2, {30, 31});
    std::memcpy(Busyo[30].name, "OLDFAMoldgiv", 12);
    std::memcpy(Busyo[31].name, "OTHERSname  ", 12);
    // A full copy of general 30, old name included, so that not serving is the one thing that can
    // keep him from being renamed.
    Busyo[32] = Busyo[30];  // serves nowhere
    Busyo[32].corps = kNoCorps;
    auto rename = [](int i, uint16_t g, uint16_t year) {
        BusyoRenames[i].general = g;
        BusyoRenames[i].year = year;
        std::memcpy(BusyoRenames[i].oldName, "OLDFAMoldgiv", 12);
        std::memcpy(BusyoRenames[i].newName, "NEWFAMnewgiv", 12);
    };
    rename(0, 30, 1560);
    rename(1, 31, 1500);  // his name is no longer the old one
    rename(2, 32, 1500);
    rename(3, 30, 1561);  // not yet
    std::memcpy(Siro[2].name, "OLDCAS", 7);
    std::memcpy(Siro[1].name, "SAMENM", 7);
    Siro[2].levelMax = 50;
    Siro[2].townMax = 90;
    // The 80 and 60 are the new maxima for level and town. Level rises from 50 to 80, but the town
    // keeps its 90 because 60 is lower.
    SiroRenames[0] = {2, 1560, {'N', 'E', 'W', 'C', 'A', 'S'}, 0, 80, 60, 0};
    // Castle 1 already bears the new name, so this entry must stay in the table and the castle's
    // maxima must stay as they are.
    SiroRenames[1] = {1, 1500, {'S', 'A', 'M', 'E', 'N', 'M'}, 0, 80, 60, 0};
    // The entries that have to wait are offered a hundred times as well, so their survival is not
    // down to one lucky draw.
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        SeedRandom(seed);
        RenameGenerals();
        RebuildCastles();
    }
    EXPECT_EQ(std::string(Busyo[30].name, 12), "NEWFAMnewgiv");
    // A rename that has been carried out frees its entry; those still waiting keep their general.
    EXPECT_EQ(BusyoRenames[0].general, kNoGeneral);
    EXPECT_EQ(BusyoRenames[1].general, 31);
    EXPECT_EQ(BusyoRenames[2].general, 32);
    EXPECT_EQ(BusyoRenames[3].general, 30);
    EXPECT_EQ(std::string(Siro[2].name), "NEWCAS");
    EXPECT_EQ(Siro[2].levelMax, 80);
    EXPECT_EQ(Siro[2].townMax, 90);  // maxima never fall
    EXPECT_EQ(SiroRenames[0].castle, kNoCastle);
    EXPECT_EQ(SiroRenames[1].castle, 1);
    EXPECT_EQ(Siro[1].levelMax, 0);
}

TEST_F(PeopleEvents, AnHeirOfThePlayerJoinsBesideTheHeadUnasked) {
    Due(40, 1, 0, 1);
    ASSERT_TRUE(Arrives(40));
    EXPECT_EQ(Questions(), 0);
    const uint16_t corps = Busyo[40].corps;
    EXPECT_LT(corps, kHouseCorpsFirst);  // the player's id range
    EXPECT_EQ(Gun[corps].members[0], 40);
    EXPECT_EQ(Gun[corps].castle, 0);
    // The new corps takes its morale from the province's recruitMorale, which SetUp made 70.
    EXPECT_EQ(Gun[corps].morale, 70);
    EXPECT_EQ(Siro[0].garrison[1], corps);  // the castle's lists compacted
    // Status 1 alone does not put him on the family list; he joins as a member of the house's
    // corps.
    EXPECT_EQ(FindFamilyMember(1, 40), kNotFound);
    bool listed = false;
    for (uint16_t c : Daim[1].corpsList) listed = listed || c == corps;
    EXPECT_TRUE(listed);
}

TEST_F(PeopleEvents, ThePlayerIsAskedAndARefusedGeneralLeavesOrComesBack) {
    struct {
        bool accepts;
        uint8_t age;
        bool joins, leaves;
    } cases[] = {
        {.accepts = true, .age = 30, .joins = true, .leaves = false},
        // at his lifespan: leaves for good
        {.accepts = false, .age = 60, .joins = false, .leaves = true},
        {.accepts = false, .age = 30, .joins = false, .leaves = false},
    };
    for (const auto& c : cases) {
        Reset();
        view.declined = c.accepts ? 0 : 1;
        Due(41, 1, 0);
        Busyo[41].age = c.age;
        // Stops at the first question, because a refused general may come back and be asked about
        // again, which would spoil the count and the debut year checked below.
        for (uint32_t seed = 1; seed <= 100 && Questions() == 0; ++seed) {
            SeedRandom(seed);
            BringInGenerals();
        }
        ASSERT_EQ(Questions(), 1);
        EXPECT_EQ(Busyo[41].corps != kNoCorps, c.joins);
        if (c.leaves) {
            EXPECT_EQ(Busyo[41].debutYear, 0xFF);
        }
        // A man refused at 30 may also leave for good, so the range is checked only if he will
        // return: 61 to 65 is one to five years after his debut year of 60.
        if (!c.joins && !c.leaves && Busyo[41].debutYear != 0xFF) {
            EXPECT_GT(Busyo[41].debutYear, 60);
            EXPECT_LE(Busyo[41].debutYear, 65);
        }
    }
}

TEST_F(PeopleEvents, ARefusedGeneralReturnsInTheRegionAtStageOne) {
    int returned = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Reset();
        SysDat.gameStage = 1;
        Kuni[0].region = 5;  // provinces 30-39
        Due(41, 1, 0);
        SeedRandom(seed);
        BringInGenerals();
        // Seeds without a question, or where he left for good, say nothing about his return. The
        // count after the loop makes sure that not every seed was skipped.
        if (Questions() == 0 || Busyo[41].debutYear == 0xFF) continue;
        ++returned;
        EXPECT_GE(Busyo[41].debutProvince, 30);
        EXPECT_LE(Busyo[41].debutProvince, 39);
        EXPECT_EQ(Busyo[41].debutHouse, kNoHouse);
    }
    EXPECT_GT(returned, 0);
}

TEST_F(PeopleEvents, AComputerHouseTakesWhomItCanPayOrWhoIsOutstanding) {
    struct {
        uint16_t kokudaka;
        uint8_t best, others;
        bool takes;
    } cases[] = {
        // room for two generals, one serves
        {.kokudaka = 100, .best = 10, .others = 10, .takes = true},
        // room for one and a half, a strong man
        {.kokudaka = 50, .best = 100, .others = 50, .takes = true},
        {.kokudaka = 50, .best = 99, .others = 51, .takes = false},
        // outstanding
        {.kokudaka = 0, .best = 150, .others = 50, .takes = true},
        {.kokudaka = 0, .best = 149, .others = 51, .takes = false},
    };
    for (const auto& c : cases) {
        Reset();
        Daim[2].level = 5;
        Daim[2].mobilisation = 100;
        Daim[2].kokudaka = c.kokudaka;
        Due(42, 2, 0);
        Busyo[42].military = c.best;
        // The best single ability decides, not the sum: 100, 50, 50 is taken with a sum of 200,
        // while 99, 51, 51 is turned away with 201. The same holds at 150 against 149.
        Busyo[42].intellect = Busyo[42].politics = c.others;
        EXPECT_EQ(Arrives(42, 60), c.takes) << c.kokudaka << " " << int(c.best);
        EXPECT_EQ(Questions(), 0);
        if (c.takes) {
            EXPECT_EQ(Gun[Busyo[42].corps].castle, 1);
        }
    }
}

TEST_F(PeopleEvents, IndependentCastlesTakeGeneralsOnlyWhereAllowed) {
    Due(43, kNoHouse, 1);
    ASSERT_TRUE(Arrives(43));
    EXPECT_GE(Busyo[43].corps, kIndependentCorpsFirst);
    EXPECT_EQ(Busyo[43].stipend, 0);
    EXPECT_EQ(Siro[2].garrison[0], Busyo[43].corps);

    Reset();
    // Reset has set the flag again, so it is cleared afterwards; everything else matches the first
    // half, and 60 seasons must pass without him.
    Kuni[1].independentFlag = 0;
    Due(43, kNoHouse, 1);
    EXPECT_FALSE(Arrives(43, 60));
}

TEST_F(PeopleEvents, TheShogunWaitsForHisRefuge) {
    Daim[2].kokudaka = 1000;
    SysDat.shogun = 44;
    SysDat.shogunRetainers[0] = SysDat.shogunRetainers[1] = SysDat.shogunRetainers[2] = 45;
    Due(44, 2, 0);
    Due(45, 2, 0);
    EXPECT_FALSE(Arrives(44, 60));
    EXPECT_FALSE(Arrives(45, 60));
    // Only the shogun's debut year changes, from due this year to ten years overdue, and that is
    // enough to let him in. The exact wait between the two is not pinned down here.
    Busyo[44].debutYear = 50;
    EXPECT_TRUE(Arrives(44, 60));
}

}  // namespace
