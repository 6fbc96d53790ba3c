/*
 * Checks how one house sees the others, first as marks stored in the castles' allegiance, then as
 * values returned for a single house. The fixture lays out castles and treaties before each test.
 * MarkCastleRelations takes the viewing house as an argument, while the getters are called once
 * SysDat.playerHouse is set. The two scales differ: the viewer's own castle is marked 0, yet its
 * own standing is 3.
 */
#include "data/castle_relations.h"

#include "record_fixture.h"

// One castle per house: castle c is owned by house c + 1; castle 7 by the independents.
// House 2 is allied to house 1 and has vassal 3 and ally 6; house 4 is house 1's vassal.
class CastleRelations : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        for (int c = 0; c < 7; ++c) Castle(c, static_cast<uint8_t>(c + 1));
        Castle(7, kNoHouse);
        Treaty(1, 0, 2, 0);
        Treaty(1, 1, 4, 1);
        Treaty(2, 0, 3, 1);
        Treaty(2, 1, 6, 0);
    }
    // Fills one side only: house 1 lists house 2, but house 2 gets no entry for house 1. Reusing a
    // slot replaces its treaty.
    static void Treaty(uint8_t house, int slot, uint8_t partner, uint8_t kind) {
        Daim[house].treatyHouses[slot] = partner;
        Daim[house].treatyKinds[slot] = kind;
    }
    static void ExpectMarks(const uint8_t (&marks)[8]) {
        for (int c = 0; c < 8; ++c) EXPECT_EQ(Siro[c].allegiance, marks[c]) << "castle " << c;
    }
};

// An ally's vassal joins the camp, an ally's ally does not: castle 2 (house 3) is marked 2, castle
// 5 (house 6) stays 1. GetAllianceKind counts direct ties only, so house 3 has standing 1 but
// alliance 0.
TEST_F(CastleRelations, IndependentHouse) {
    MarkCastleRelations(1);
    //                 1  2  3  4  5  6  7  independents
    ExpectMarks({0, 2, 2, 3, 1, 1, 1, 1});

    SysDat.playerHouse = 1;
    struct Case {
        uint8_t house;
        int standing, alliance;
    } cases[] = {{.house = 1, .standing = 3, .alliance = 3},
                 {.house = 2, .standing = 1, .alliance = 1},
                 {.house = 3, .standing = 1, .alliance = 0},
                 {.house = 4, .standing = 2, .alliance = 2},
                 {.house = 5, .standing = 0, .alliance = 0},
                 {.house = 9, .standing = 0, .alliance = 0},
                 {.house = kNoHouse, .standing = 0, .alliance = 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetHouseStanding(c.house), c.standing) << int{c.house};
        EXPECT_EQ(GetAllianceKind(c.house), c.alliance) << int{c.house};
    }
}

// House 1 serves house 7, whose treaties decide the camp; house 1's own are not read.
TEST_F(CastleRelations, VassalHouse) {
    Daim[1].overlord = 7;
    Treaty(7, 0, 1, 1);
    Treaty(7, 1, 2, 0);
    Treaty(7, 2, 5, 1);
    MarkCastleRelations(1);
    //                 1  2  3  4  5  6  7  independents
    ExpectMarks({0, 2, 2, 1, 3, 1, 3, 1});

    // The overlord now holds the top standing 3, and house 1 drops to 2, level with its fellow
    // vassal 5.
    SysDat.playerHouse = 1;
    struct Case {
        uint8_t house;
        int standing;
    } cases[] = {{.house = 7, .standing = 3},
                 {.house = 1, .standing = 2},
                 {.house = 5, .standing = 2},
                 {.house = 2, .standing = 1},
                 {.house = 4, .standing = 0}};
    for (const Case& c : cases) EXPECT_EQ(GetHouseStanding(c.house), c.standing) << int{c.house};
    EXPECT_EQ(GetAllianceKind(7), 3);
}

TEST_F(CastleRelations, MarkCastlesOfHouse) {
    Castle(10, 3);
    MarkCastleRelations(1);
    // Castle 10 gives house 3 a second castle apart from castle 2; both must change, while house
    // 5's castle 4 keeps its 1.
    MarkCastlesOfHouse(3, 0);
    EXPECT_EQ(Siro[2].allegiance, 0);
    EXPECT_EQ(Siro[10].allegiance, 0);
    EXPECT_EQ(Siro[4].allegiance, 1);
}
