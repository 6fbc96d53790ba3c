/*
 * Checks the decision whether a house is left without an heir and the sharing out of soldiers and
 * guns among its generals. The first depends on a random draw, so the tests look for seeds that
 * fall on the wanted side of the limit and then replay them. Both tests work on one small house
 * whose three generals serve in two corps, and change its records from case to case.
 */
#include "data/succession.h"

#include "data/random.h"
#include "record_fixture.h"

namespace {

// A seed whose first RandomUpTo(100) is at least 80 (high) or below it.
uint32_t SeedWithDraw(bool high) {
    // The loop needs no end, as draws run from 0 to 100 and both sides turn up. It leaves the
    // generator one draw further on, so callers must seed it again with the result.
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if ((RandomUpTo(100) >= 80) == high) return seed;
    }
}

}  // namespace

// House 4 (level 1) holds castle 0: corps 70 of generals 10 (head) and 11, corps 71 of 12.
// Castle 1 belongs to house 5.
class Succession : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Castle(0, 4);
        Castle(1, 5);
        // Placed before corps 71, which makes general 10 the head of the house.
        Corps(70, 4, 0, {10, 11});
        Corps(71, 4, 0, {12});
        Daim[4].level = 1;
    }
};

TEST_F(Succession, NoHeir) {
    struct Case {
        const char* what;
        uint8_t level;
        uint16_t general;
        int familySlot;  // where general 12 stands in the family list, -1 nowhere
        uint16_t heirCastle;
        // The answer expected on a high draw; on a low one it is 0 in every case. With three
        // generals, level 1 allows 2 and gives 1, level 2 allows 3 and gives 0.
        int candidate;
    } cases[] = {
        {.what = "more generals than level + 1",
         .level = 1,
         .general = 11,
         .familySlot = -1,
         .heirCastle = 0,
         .candidate = 1},
        {.what = "as many as level + 2",
         .level = 2,
         .general = 11,
         .familySlot = -1,
         .heirCastle = 0,
         .candidate = 0},
        {.what = "head with a serving heir",
         .level = 1,
         .general = 10,
         .familySlot = 1,
         .heirCastle = 0,
         .candidate = 1},
        {.what = "head whose heir serves in another house's castle",
         .level = 1,
         .general = 10,
         .familySlot = 1,
         .heirCastle = 1,
         .candidate = 0},
        {.what = "head whose only family entry is the first",
         .level = 1,
         .general = 10,
         .familySlot = 0,
         .heirCastle = 0,
         .candidate = 0},
    };
    for (const Case& c : cases) {
        Daim[4].level = c.level;
        // The records outlive a pass of the loop, so each case sets again all that the cases vary.
        for (int i = 0; i < 6; ++i) Daim[4].family[i] = kNoGeneral;
        if (c.familySlot >= 0) Daim[4].family[c.familySlot] = 12;
        Gun[71].castle = c.heirCastle;
        for (bool high : {false, true}) {
            const uint32_t seed = SeedWithDraw(high);
            // Plays the seed once to learn its second raw value. If that value comes next after
            // the call, the decision has used exactly one draw, also where its answer is 0.
            SeedRandom(seed);
            NextRandomValue();
            const int next = NextRandomValue();
            SeedRandom(seed);
            EXPECT_EQ(DecideNoHeir(4, c.general), high ? c.candidate : 0) << c.what;
            EXPECT_EQ(NextRandomValue(), next) << c.what << ": one draw";
        }
    }
}

// Corps 70 rates higher (abilities) than 71, though 71 comes first in the house's list.
TEST_F(Succession, DistributeTroops) {
    Daim[4].corpsList[0] = 71;
    // A gap in the list must not hide the corps behind it.
    Daim[4].corpsList[1] = kNoCorps;
    Daim[4].corpsList[2] = 70;
    Busyo[10].military = Busyo[10].intellect = 200;

    // The better corps is served in full before the next gets anything: 5 soldiers go to 10, 11,
    // 10, 11, 10 and none to 12. Guns follow the same order, and nobody gets more guns than
    // soldiers: of 25, corps 70 takes 10 and 10, and general 12 the last 5.
    struct Case {
        uint16_t cap;
        int soldiers, guns;
        uint16_t expectedSoldiers[3], expectedGuns[3];  // generals 10, 11, 12
    } cases[] = {
        // one each per pass, the better corps first
        {.cap = 10,
         .soldiers = 5,
         .guns = 0,
         .expectedSoldiers = {3, 2, 0},
         .expectedGuns = {0, 0, 0}},
        // surplus soldiers lost; guns below soldiers
        {.cap = 10,
         .soldiers = 100,
         .guns = 25,
         .expectedSoldiers = {10, 10, 10},
         .expectedGuns = {10, 10, 5}},
        // guns stop at 250
        {.cap = 300,
         .soldiers = 900,
         .guns = 800,
         .expectedSoldiers = {300, 300, 300},
         .expectedGuns = {250, 250, 250}},
    };
    for (const Case& c : cases) {
        SysDat.soldierCap = c.cap;
        // Emptied first, so that a case does not build on the troops of the one before.
        for (uint16_t g : {10, 11, 12}) Busyo[g].soldiers = Busyo[g].guns = 0;
        DistributeTroops(4, c.soldiers, c.guns);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Busyo[10 + i].soldiers, c.expectedSoldiers[i])
                << c.soldiers << " general " << 10 + i;
            EXPECT_EQ(Busyo[10 + i].guns, c.expectedGuns[i]) << c.guns << " general " << 10 + i;
        }
    }
}
