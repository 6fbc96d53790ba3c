/*
 * Checks the rules that change how houses stand to each other: relation values, treaties,
 * subordination, the merging of a vassal, envoys and agitation. The tests arrange global records
 * such as Daim, Siro, Gun and Busyo, call the rule and read the same records back. Many links are
 * kept on two sides, so the checks often look at both. The merge tests also run CheckGameData,
 * which reports through the message box log, so an empty log means consistent records.
 */
#include "rules/house_relations.h"

#include "data/castle_relations.h"
#include "data/data_check.h"
#include "data/slot_lookups.h"
#include "platform/ui/message_box.h"
#include "season_fixture.h"

namespace {

using HouseRelations = SeasonFixture;

// The new value is worked out from house 2's entry and written to both houses: 5 - 10 and 11 - 10
// both end at 1, 95 + 20 ends at 100.
TEST_F(HouseRelations, RelationsStayWithinOneToHundredOnBothSides) {
    struct Case {
        int current, amount;
        bool raise;
        int result;
    } cases[] = {
        {.current = 5, .amount = 10, .raise = false, .result = 1},
        {.current = 10, .amount = 10, .raise = false, .result = 1},
        {.current = 50, .amount = 10, .raise = false, .result = 40},
        {.current = 11, .amount = 10, .raise = false, .result = 1},
        {.current = 95, .amount = 20, .raise = true, .result = 100},
        {.current = 40, .amount = 5, .raise = true, .result = 45},
        {.current = 100, .amount = 1, .raise = true, .result = 100},
    };
    for (const Case& c : cases) {
        Daim[2].relations[7] = uint8_t(c.current);
        Daim[7].relations[2] = 77;  // the other side is overwritten, not adjusted
        if (c.raise)
            RaiseRelation(2, 7, c.amount);
        else
            LowerRelation(2, 7, c.amount);
        EXPECT_EQ(Daim[2].relations[7], c.result)
            << c.current << (c.raise ? " + " : " - ") << c.amount;
        EXPECT_EQ(Daim[7].relations[2], c.result);
    }
}

TEST_F(HouseRelations, LargestHouseFactorByLivingHouses) {
    struct Case {
        uint16_t kokudaka;
        int factor;
    } cases[] = {{.kokudaka = 0, .factor = 5},    {.kokudaka = 1000, .factor = 5},
                 {.kokudaka = 1001, .factor = 4}, {.kokudaka = 3000, .factor = 4},
                 {.kokudaka = 3001, .factor = 3}, {.kokudaka = 5000, .factor = 3},
                 {.kokudaka = 5001, .factor = 2}, {.kokudaka = 10000, .factor = 2},
                 {.kokudaka = 10001, .factor = 1}};
    Daim[1].head = 10;
    for (const Case& c : cases) {
        Daim[1].kokudaka = c.kokudaka;
        EXPECT_EQ(LargestHouseFactor(), c.factor) << c.kokudaka;
    }
    // Still 1 from the last case, 10001, so the 5 below comes from the missing head alone.
    EXPECT_EQ(LargestHouseFactor(), 1);
    Daim[1].head = kNoGeneral;  // destroyed: its kokudaka no longer counts
    EXPECT_EQ(LargestHouseFactor(), 5);
}

// House 3 was allied with 4 and overlord of 5; it becomes the subordinate of 1.
TEST_F(HouseRelations, SubordinationEndsTheSubordinatesTreaties) {
    auto treaty = [](uint8_t h, int slot, uint8_t other, uint8_t kind) {
        Daim[h].treatyHouses[slot] = other;
        Daim[h].treatyKinds[slot] = kind;
    };
    // Kind 0 is an alliance, noted by both partners; kind 1 stands in the overlord's list, and the
    // subordinate points back through its overlord field. A house that is its own overlord is
    // independent.
    treaty(3, 0, 4, 0);
    treaty(4, 2, 3, 0);
    treaty(3, 1, 5, 1);
    Daim[5].overlord = 3;
    treaty(1, 0, 9, 0);
    treaty(1, 1, 3, 0);  // an alliance with 3 gives way to the subordination
    MakeSubordinate(1, 3);

    EXPECT_EQ(Daim[3].overlord, 1);
    EXPECT_EQ(Daim[5].overlord, 5);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Daim[3].treatyHouses[i], kNoHouse);
        EXPECT_EQ(Daim[4].treatyHouses[i], kNoHouse);
    }
    EXPECT_EQ(Daim[1].treatyHouses[0], 9);
    // The treaty with 3 is still in slot 1, its kind now 1 instead of 0, and the one with 9 is
    // untouched.
    EXPECT_EQ(Daim[1].treatyHouses[1], 3);
    EXPECT_EQ(Daim[1].treatyKinds[1], 1);
}

// The vassal's corps move into the overlord's range with the vassal mark; its family become
// retainers; the house ends and nobody keeps a relation to it.
TEST_F(HouseRelations, MergedVassalLeavesConsistentRecords) {
    SysDat.playerHouse = 0;
    Castle(0, 1);
    Castle(1, 2);
    Castle(2, 2);
    Corps(64, 1, 0, {10});
    Corps(65, 2, 1, {20, 21});
    Corps(66, 2, 2, {22});
    // Gives the old corps a march target, so that kNoCastle below shows the move drops the order.
    Gun[65].targetCastle = 0;
    Daim[1].level = 3;
    Daim[1].treatyHouses[0] = 2;
    Daim[1].treatyKinds[0] = 1;
    Daim[2].overlord = 1;
    Busyo[20].status = 1;
    Busyo[20].military = Busyo[20].intellect = Busyo[20].politics = 60;
    Busyo[20].soldiers = 100;
    // Well above 1 on both sides, so the 1s checked at the end can come only from the merge.
    for (int h = 0; h < kDaimCount; ++h) Daim[h].relations[2] = Daim[2].relations[h] = 60;

    MergeVassalHouse(1, 2);

    EXPECT_EQ(Daim[2].head, kNoGeneral);
    EXPECT_EQ(Siro[1].owner, 1);
    EXPECT_EQ(Siro[2].owner, 1);
    EXPECT_EQ(Daim[1].treatyHouses[0], kNoHouse);
    // The merge picks the new corps number, so the test follows general 20 to find it.
    const uint16_t moved = Busyo[20].corps;
    EXPECT_GE(moved, kHouseCorpsFirst);
    EXPECT_NE(moved, 65);
    EXPECT_EQ(Siro[1].garrison[0], moved);
    EXPECT_EQ(Gun[moved].flags, 0x81);
    EXPECT_EQ(Gun[moved].targetCastle, kNoCastle);
    EXPECT_EQ(Busyo[20].status, 0);
    // 60 + 60 + 60 and 100 soldiers give 280; 280 x 4 / 20 is a stipend of 56.
    EXPECT_EQ(Busyo[20].stipend, 280 * 4 / 20);
    EXPECT_EQ(Busyo[21].corps, moved);
    EXPECT_EQ(CountDaimyoCorps(1), 3);
    for (int h = 0; h < kDaimCount; ++h) {
        EXPECT_EQ(Daim[h].relations[2], 1);
        EXPECT_EQ(Daim[2].relations[h], 1);
    }
    MessageBoxLog().clear();
    CheckGameData();
    EXPECT_TRUE(MessageBoxLog().empty());
}

// An overlord with room for one more corps: the vassal's second corps is disbanded, its
// general freed, rather than left behind in the ended house's list and the overlord's castle.
TEST_F(HouseRelations, MergedVassalCorpsWithoutRoomIsDisbanded) {
    SysDat.playerHouse = 0;
    Castle(0, 1);
    Castle(1, 2);
    Castle(2, 2);
    Corps(64, 1, 0, {10});
    Corps(65, 2, 1, {20});
    Corps(66, 2, 2, {22});
    Daim[1].head = 10;
    Daim[2].head = 20;
    Daim[2].overlord = 1;
    for (int i = 2; i < 64; ++i) Daim[1].corpsList[i] = 64;  // only one entry left
    MergeVassalHouse(1, 2);
    // The filler goes again before the checks. It covered entries 2 to 63, so the moved corps is
    // found below only if the merge put it into one of the first two.
    for (int i = 2; i < 64; ++i) Daim[1].corpsList[i] = kNoCorps;

    const uint16_t moved = Busyo[20].corps;
    EXPECT_NE(FindDaimyoCorpsSlot(1, moved), kNotFound);
    // General 22 and corps 66 must both let go of each other, or the two records would disagree.
    EXPECT_EQ(Busyo[22].corps, kNoCorps);
    EXPECT_EQ(Gun[66].members[0], kNoGeneral);
    EXPECT_EQ(Siro[2].owner, 1);
    EXPECT_EQ(Siro[2].garrison[0], kNoCorps);
    for (uint16_t corps : Daim[2].corpsList) EXPECT_EQ(corps, kNoCorps);
    MessageBoxLog().clear();
    CheckGameData();
    // The streamed text is evaluated only when the check fails, so front is not called on an empty
    // log.
    EXPECT_TRUE(MessageBoxLog().empty()) << MessageBoxLog().front().text;
}

TEST_F(HouseRelations, EnvoyGainBetweenOneAndTwenty) {
    Daim[1].head = 10;
    Daim[2].head = 11;
    Corps(64, 1, 0, {10});
    Daim[1].relations[2] = Daim[2].relations[1] = 50;
    Daim[1].prestige = 200;  // far above the cap
    ImproveRelationByEnvoy(1, 2, 64);
    EXPECT_EQ(Daim[2].relations[1], 70);
    Daim[1].prestige = 0;  // nothing to offer: still 1
    ImproveRelationByEnvoy(1, 2, 64);
    // The second visit adds to the first: 50 + 20 + 1. This reads house 1's side, the check before
    // it house 2's.
    EXPECT_EQ(Daim[1].relations[2], 71);
}

TEST_F(HouseRelations, AgitationLowersTheRelationToTheRuler) {
    Province(4, 0, 1);
    Castle(0, 1);
    Corps(64, 1, 0, {10});
    Kuni[4].viewedShare = 10;
    Kuni[4].sentiment = 50;
    Daim[1].relations[3] = Daim[3].relations[1] = 90;
    LowerRelationAfterAgitation(64, 4);  // no ruler: nothing
    EXPECT_EQ(Daim[1].relations[3], 90);
    Kuni[4].ruler = 3;
    // Corps 64 belongs to house 1, so it is the relation of houses 1 and 3 that falls, here from
    // 90 to 40.
    LowerRelationAfterAgitation(64, 4);
    EXPECT_EQ(Daim[3].relations[1], 40);
}

}  // namespace
