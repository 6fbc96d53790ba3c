/*
 * Checks the searches that turn a corps, general or house into its slot in another record's list,
 * and the calls that allocate a corps or put such lists in order. A failed search gives kNotFound,
 * while slots are counted from 0. The fixture's sentinels mark the free slots, so each test fills
 * in just the entries it looks for.
 */
#include "data/slot_lookups.h"

#include "record_fixture.h"

using SlotLookups = RecordFixture;

TEST_F(SlotLookups, AllocateCorpsKeepsEachHouseInItsRange) {
    // House 3, as the player's, draws from corps 0 on, another house from 64 and independents from
    // 320.
    SysDat.playerHouse = 3;
    EXPECT_EQ(AllocateCorps(3), 0);
    EXPECT_EQ(AllocateCorps(7), 64);
    EXPECT_EQ(AllocateCorps(kNoHouse), 320);

    // A first member is enough to make a corps count as taken.
    Gun[0].members[0] = 1;
    Gun[64].members[0] = 2;
    Gun[320].members[0] = 3;
    EXPECT_EQ(AllocateCorps(3), 1);
    EXPECT_EQ(AllocateCorps(7), 65);
    EXPECT_EQ(AllocateCorps(kNoHouse), 321);

    // A full range gives none, though the other ranges have room.
    for (int c = 0; c < 64; ++c) Gun[c].members[0] = 1;
    for (int c = 320; c < 576; ++c) Gun[c].members[0] = 1;
    EXPECT_EQ(AllocateCorps(3), kNotFound);
    EXPECT_EQ(AllocateCorps(kNoHouse), kNotFound);
    EXPECT_EQ(AllocateCorps(7), 65);
}

TEST_F(SlotLookups, FindsSlots) {
    Castle(5, 2);
    Corps(80, 2, 5, {10, 11});
    Corps(81, 2, 5, {12});
    // Slot 0 stays empty here, as do the first four treaty slots below: a search must go past
    // gaps.
    Siro[5].attackers[1] = 90;
    Daim[2].treatyHouses[4] = 9;

    EXPECT_EQ(CountDaimyoCorps(2), 2);
    EXPECT_EQ(FindDaimyoCorpsSlot(2, 81), 1);
    EXPECT_EQ(FindDaimyoCorpsSlot(2, 82), kNotFound);
    // Independents have no corps list, so the corps number itself comes back.
    EXPECT_EQ(FindDaimyoCorpsSlot(kNoHouse, 330), 330);
    EXPECT_EQ(FindCorpsMemberSlot(11), 1);
    EXPECT_EQ(FindCorpsMemberSlot(13), kNotFound);  // serves nowhere
    EXPECT_EQ(FindCorpsGarrisonSlot(81), 1);
    EXPECT_EQ(FindCorpsGarrisonSlot(kNoCorps), kNotFound);
    // Without a castle there is no garrison to search.
    Gun[82].castle = kNoCastle;
    EXPECT_EQ(FindCorpsGarrisonSlot(82), kNotFound);
    EXPECT_EQ(FindAttackerSlot(5, 90), 1);
    EXPECT_EQ(FindAttackerSlot(5, 80), kNotFound);
    EXPECT_EQ(FindAllySlot(2, 9), 4);
    EXPECT_EQ(FindAllySlot(2, 8), kNotFound);
    EXPECT_EQ(CountCorpsMembers(80), 2);
    EXPECT_EQ(CountCorpsMembers(kNoCorps), 0);
}

TEST_F(SlotLookups, CompactKeepsOrder) {
    // One list has its gap at the front, the other in the middle, where slot 1 is still empty from
    // the fixture.
    Siro[5].garrison[0] = kNoCorps;
    Siro[5].garrison[1] = 70;
    Siro[5].garrison[2] = 71;
    Siro[5].attackers[0] = 72;
    Siro[5].attackers[2] = 73;
    CompactCastleCorpsLists(5);
    const uint16_t garrison[] = {70, 71, kNoCorps}, attackers[] = {72, 73, kNoCorps};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Siro[5].garrison[i], garrison[i]);
        EXPECT_EQ(Siro[5].attackers[i], attackers[i]);
    }
}

TEST_F(SlotLookups, ReorderPutsTheOwnersHeadThenFamilyFirst) {
    struct Case {
        uint8_t owner;
        uint16_t expected[4];
    } cases[] = {
        {.owner = 2, .expected = {12, 11, 10, 13}},  // head of the castle's owner, family, the rest
        // no head: family (12 is family too) in old order
        {.owner = kNoHouse, .expected = {11, 12, 10, 13}},
    };
    for (const Case& c : cases) {
        Castle(5, c.owner);
        Gun[80].castle = 5;
        // Restored for each case, because the call before has rearranged them.
        const uint16_t members[4] = {10, 11, 13, 12};
        for (int i = 0; i < 4; ++i) Gun[80].members[i] = members[i];
        // Status 1 marks the family. General 12 is also head of house 2, which puts him first only
        // while that house owns the castle.
        Busyo[11].status = 1;
        Busyo[12].status = 1;
        Daim[2].head = 12;
        ReorderCorpsMembers(80);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Gun[80].members[i], c.expected[i]) << i;
    }

    // An empty first slot is closed up, so general 14 moves to the front.
    Gun[81].castle = 5;
    Gun[81].members[0] = kNoGeneral;
    Gun[81].members[1] = 14;
    ReorderCorpsMembers(81);
    EXPECT_EQ(Gun[81].members[0], 14);
    EXPECT_EQ(Gun[81].members[1], kNoGeneral);
    ReorderCorpsMembers(kNoCorps);  // ignored
}
