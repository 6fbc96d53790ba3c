/*
 * Checks that taking a general or a whole corps out of service clears the references to it from
 * both sides. The general's own record is reset along with his place in the corps, and a disbanded
 * corps leaves its castle's list and its house's list. Records that have no part in the removal
 * must stay the same byte for byte.
 */
#include "data/corps_removal.h"

#include <cstring>

#include "record_fixture.h"

class CorpsRemoval : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Castle(0, 4);
        Corps(70, 4, 0, {10, 11, 12});
        Corps(71, 4, 0, {13});
        // These fields get values other than the cleared ones, so the test can see each of them
        // being reset.
        Busyo[11].soldiers = 5;
        Busyo[11].guns = 3;
        Busyo[11].debutYear = 60;
        Busyo[11].debutProvince = 2;
        Busyo[11].debutHouse = 4;
    }
};

TEST_F(CorpsRemoval, RemovedGeneralIsGoneForGood) {
    RemoveGeneralFromCorps(11);
    const BusyoData& b = Busyo[11];
    EXPECT_EQ(b.corps, kNoCorps);
    EXPECT_EQ(b.soldiers, 0);
    EXPECT_EQ(b.guns, 0);
    EXPECT_EQ(b.debutYear, 0xFF);
    EXPECT_EQ(b.debutProvince, kNoProvince);
    EXPECT_EQ(b.debutHouse, kNoHouse);
    // The place of the removed general stays empty. Unlike the garrison list, the members do not
    // close up.
    const uint16_t members[4] = {10, kNoGeneral, 12, kNoGeneral};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Gun[70].members[i], members[i]);

    Busyo[20].soldiers = 9;
    const BusyoData idle = Busyo[20];
    RemoveGeneralFromCorps(20);  // serves nowhere: untouched
    EXPECT_EQ(std::memcmp(&Busyo[20], &idle, sizeof idle), 0);
}

TEST_F(CorpsRemoval, DisbandFromGarrisonOrAttackers) {
    Gun[71].flags = 0x85;
    DisbandCorps(4, 71, 0);
    EXPECT_EQ(Siro[0].garrison[0], 70);
    EXPECT_EQ(Siro[0].garrison[1], kNoCorps);
    EXPECT_EQ(Daim[4].corpsList[0], 70);
    EXPECT_EQ(Daim[4].corpsList[1], kNoCorps);
    EXPECT_EQ(Gun[71].castle, kNoCastle);
    EXPECT_EQ(Gun[71].flags, 0);
    EXPECT_EQ(Gun[71].members[0], 13);  // the members stay for the caller

    // An independent attacker: its slot in the attacked castle's list, no house list.
    Castle(1, 4);
    Siro[1].attackers[2] = 330;
    Gun[330].castle = 5;
    // A copy of the whole record, so that a change to any field of the house would be noticed.
    const DaimData house = Daim[4];
    DisbandCorps(kNoHouse, 330, 1);
    EXPECT_EQ(Siro[1].attackers[2], kNoCorps);
    EXPECT_EQ(Gun[330].castle, kNoCastle);
    EXPECT_EQ(std::memcmp(&Daim[4], &house, sizeof house), 0);
}
