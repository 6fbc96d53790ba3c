/*
 * Checks the rules behind the player's diplomacy: alliances, subordination and vassalage, broken
 * treaties, lent corps and court titles. The fixture writes three neighbouring houses into the
 * global records, and small helpers set relations and treaties on them. Tests then call a rule
 * directly and compare its verdict, or the records it changed, with values on both sides of a
 * limit. Where a rule draws random numbers, a test either repeats it and expects the same verdict
 * each time, or accepts a range that covers every draw.
 */
#include "rules/player_diplomacy.h"

#include <gtest/gtest.h>

#include "data/random.h"
#include "data/record_fixture.h"
#include "data/slot_lookups.h"
#include "rules/house_corps.h"

namespace {

// The player (house 0) holds province 0 (castle 0, its head's corps 0); house 1 holds
// province 1 (castle 1, corps 64 and 65), house 2 province 2 (castle 2, corps 66). Castle 0
// is linked to both. Every relation is 50.
class PlayerDiplomacy : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        SeedRandom(11);
        SysDat.playerHouse = 0;
        for (uint8_t h = 0; h < 3; ++h) {
            Province(h, h, h, 1000);
            Castle(h, h, 5);
        }
        LinkBoth(0, 1, 1);
        LinkBoth(0, 2, 1);
        for (auto& d : Daim)
            for (auto& r : d.relations) r = 50;
        Corps(0, 0, 0, {1, 2});
        Corps(64, 1, 1, {10});
        Corps(65, 1, 1, {11, 12});
        Corps(66, 2, 2, {20});
        for (uint16_t g : {1, 2, 10, 11, 12, 20}) {
            Busyo[g].politics = Busyo[g].intellect = 40;
            Busyo[g].loyalty = 80;
            Busyo[g].soldiers = 10;
        }
        // One general per house gets family status and leads its first corps; the others stay
        // retainers. Loyalty losses and the lending of corps depend on this difference.
        Busyo[1].status = Busyo[10].status = Busyo[20].status = 1;
    }
    // Relations are stored once per side, so both entries are written; a rule may read either one.
    static void Relate(uint8_t a, uint8_t b, uint8_t r) {
        Daim[a].relations[b] = Daim[b].relations[a] = r;
    }
    // Writes only the side of house a, so a mutual treaty takes two calls. In these tests kind 0
    // is an alliance and kind 1 is the overlord's entry for a subordinate.
    static void Treaty(uint8_t a, int slot, uint8_t b, uint8_t kind) {
        Daim[a].treatyHouses[slot] = b;
        Daim[a].treatyKinds[slot] = kind;
    }
    // How many of n tries the check passes, each from a fresh copy of the records.
    template <class F>
    static int Passes(int n, F check) {
        int passed = 0;
        // The random stream runs on from try to try, so n tries meet different draws. A result of
        // n or 0 therefore shows that the draw cannot tip the balance.
        for (int i = 0; i < n; ++i) passed += check() ? 1 : 0;
        return passed;
    }
};

TEST_F(PlayerDiplomacy, AllianceJudgeAndPower) {
    Relate(0, 1, 75);
    EXPECT_EQ(JudgeAllianceOffer(1).threshold, 60) << "the player is the best liked";
    // House 1 now likes house 2 at 76, one more than the player's 75, and that alone lifts the
    // threshold from 60 to 80.
    Relate(1, 2, 76);
    EXPECT_EQ(JudgeAllianceOffer(1).threshold, 80);
    Daim[1].relations[1] = 90;
    Relate(1, 2, 10);
    EXPECT_EQ(JudgeAllianceOffer(1).threshold, 80) << "its entry for itself counts too";
    // A house with an overlord does not decide for itself: house 1 becomes the judge for house 2.
    // The player must then be liked better than the overlord, as 40 against 40 gives 200 and 41
    // against 40 gives 100.
    Daim[2].overlord = 1;
    EXPECT_EQ(JudgeAllianceOffer(2).judge, 1);
    Relate(0, 2, 40);
    Relate(1, 2, 40);
    EXPECT_EQ(JudgeAllianceOffer(2).threshold, 200);
    Relate(0, 2, 41);
    EXPECT_EQ(JudgeAllianceOffer(2).threshold, 100);

    // The term grows with the player's lead: 10 when equal, 12 at one and a half times, 20 at
    // three times, and still 20 at nine times. A judge three times as large also gives 20, as does
    // a judge with nothing, where a plain division would fail.
    const struct {
        uint16_t player, judge;
        int power;
    } kCases[] = {
        {.player = 1000, .judge = 3000, .power = 20}, {.player = 1000, .judge = 0, .power = 20},
        {.player = 1000, .judge = 1000, .power = 10}, {.player = 1500, .judge = 1000, .power = 12},
        {.player = 3000, .judge = 1000, .power = 20}, {.player = 9000, .judge = 1000, .power = 20}};
    for (const auto& c : kCases) {
        Kuni[0].kokudaka = c.player;
        Kuni[1].kokudaka = c.judge;
        EXPECT_EQ(AlliancePowerTerm(1), c.power) << c.player << " against " << c.judge;
    }
}

TEST_F(PlayerDiplomacy, AllianceOfferComesOrNot) {
    // With 3000 against the player's 1000 the power term is at its highest, 20, so the relation is
    // all that differs between the first two checks.
    Kuni[1].kokudaka = 3000;
    Relate(0, 1, 75);
    EXPECT_EQ(Passes(30, [] { return HouseOffersAlliance(1); }), 30) << "300 + draw < 475";
    Relate(0, 1, 40);
    EXPECT_EQ(Passes(30, [] { return HouseOffersAlliance(1); }), 0) << "300 + draw < 300";
    Daim[2].overlord = 1;
    Relate(0, 2, 100);
    Relate(1, 2, 100);
    EXPECT_EQ(Passes(30, [] { return HouseOffersAlliance(2); }), 0) << "d = 200 needs 181";
    Relate(1, 2, 1);
    // Back to the relation that passed every time above, so that the refusals below can only come
    // from the full treaty list and then from the player's overlord.
    Relate(0, 1, 75);
    for (int i = 0; i < 8; ++i) Treaty(1, i, uint8_t(10 + i), 0);
    EXPECT_FALSE(HouseOffersAlliance(1)) << "its treaty list is full";
    for (int i = 0; i < 8; ++i) Daim[1].treatyHouses[i] = kNoHouse;
    Daim[0].overlord = 2;
    EXPECT_FALSE(HouseOffersAlliance(1)) << "the player serves another house";
}

TEST_F(PlayerDiplomacy, AllianceFreesASubordinate) {
    Daim[2].overlord = 1;
    // Slot 3 and not the first, so the old overlord's entry has to be found by its house.
    Treaty(1, 3, 2, 1);
    ConcludeAlliance(2);
    // A free house is its own overlord, so independence shows as the house's own number and not as
    // an empty value.
    EXPECT_EQ(Daim[2].overlord, 2);
    EXPECT_EQ(Daim[1].treatyHouses[3], kNoHouse);
    EXPECT_EQ(Daim[0].treatyHouses[0], 2);
    EXPECT_EQ(Daim[0].treatyKinds[0], 0);
    EXPECT_EQ(Daim[2].treatyHouses[0], 0);
    EXPECT_EQ(Daim[2].treatyKinds[0], 0);
}

// The player far outweighs house 2 (kokudaka 5000 against 100), so only the relation decides.
TEST_F(PlayerDiplomacy, SubordinationAndVassalageNeedTheRelation) {
    Kuni[0].kokudaka = 5000;
    Kuni[2].kokudaka = 100;
    // Each pair sits on both sides of a limit that must be exceeded: 60 for an ally, 80 without an
    // alliance, and 60 for vassalage even without one.
    const struct {
        bool ally, vassalage;
        uint8_t relation;
        bool succeeds;
    } kCases[] = {{.ally = true, .vassalage = false, .relation = 61, .succeeds = true},
                  {.ally = true, .vassalage = false, .relation = 60, .succeeds = false},
                  {.ally = false, .vassalage = false, .relation = 81, .succeeds = true},
                  {.ally = false, .vassalage = false, .relation = 80, .succeeds = false},
                  {.ally = false, .vassalage = true, .relation = 61, .succeeds = true},
                  {.ally = false, .vassalage = true, .relation = 60, .succeeds = false}};
    for (const auto& c : kCases) {
        Daim[0].treatyHouses[0] = c.ally ? 2 : kNoHouse;
        Daim[0].treatyKinds[0] = 0;
        Relate(0, 2, c.relation);
        auto attempt = [&] {
            return c.vassalage ? VassalageSucceeds(2, 0) : SubordinationSucceeds(2, 0);
        };
        EXPECT_EQ(Passes(10, attempt), c.succeeds ? 10 : 0)
            << (c.vassalage ? "vassalage" : "subordination") << " ally " << c.ally << " relation "
            << int(c.relation);
    }
    // A relation of 100 is above every limit, so the refusal below can only come from the equal
    // size of the two houses.
    Relate(0, 2, 100);
    Kuni[2].kokudaka = 5000;
    EXPECT_EQ(Passes(10, [] { return SubordinationSucceeds(2, 0); }), 0)
        << "as large as the player";
    EXPECT_EQ(Daim[2].kokudaka, 5000) << "the kokudakas are recomputed";
}

TEST_F(PlayerDiplomacy, VassalageCostsEveryOtherHouse) {
    // The new vassal, house 1, is spared; each other house lowers its relation by 1 to 5, so 50
    // ends between 45 and 49.
    LowerRelationsAfterVassalage(1);
    EXPECT_EQ(Daim[0].relations[1], 50);
    for (int h = 2; h < kDaimCount; ++h) {
        EXPECT_GE(Daim[0].relations[h], 45) << h;
        EXPECT_LE(Daim[0].relations[h], 49) << h;
    }
}

TEST_F(PlayerDiplomacy, BreakingATreatyCostsByTheRelation) {
    // clang-format off
    const struct {
        uint8_t relation;
        int prestigeLossMin, prestigeLossMax, loyaltyLossMin, loyaltyLossMax;
    } kCases[] = {
        {.relation = 30, .prestigeLossMin = 0, .prestigeLossMax = 0,
         .loyaltyLossMin = 0, .loyaltyLossMax = 0},
        {.relation = 31, .prestigeLossMin = 0, .prestigeLossMax = 0,
         .loyaltyLossMin = 0, .loyaltyLossMax = 0},
        {.relation = 90, .prestigeLossMin = 1, .prestigeLossMax = 3,
         .loyaltyLossMin = 3, .loyaltyLossMax = 6},
    };
    // clang-format on
    for (const auto& c : kCases) {
        // Breaking the treaty changes treaties, loyalty, prestige and the corps flag, so each case
        // needs the whole setup again.
        SetUp();
        Daim[0].prestige = 10;
        // The two sides keep the treaty in different slots, so each side has to be searched on its
        // own.
        Treaty(0, 2, 1, 0);
        Treaty(1, 5, 0, 0);
        Relate(0, 1, c.relation);
        Relate(0, 2, 80);
        BreakTreatyWith(1, 0);
        EXPECT_EQ(Daim[0].treatyHouses[2], kNoHouse);
        EXPECT_EQ(Daim[1].treatyHouses[5], kNoHouse);
        EXPECT_TRUE(Gun[0].flags & kCorpsActed);
        const int prestigeLoss = 10 - Daim[0].prestige;
        EXPECT_GE(prestigeLoss, c.prestigeLossMin) << int(c.relation);
        EXPECT_LE(prestigeLoss, c.prestigeLossMax) << int(c.relation);
        // The loss is the relation's excess over 30 divided by 10 to 20: at 90 that is 60 and
        // gives 3 to 6, while at 31 it is 1 and rounds down to nothing.
        const int loyaltyLoss = 80 - Busyo[2].loyalty;  // the retainer; 1 more from the mission
        EXPECT_GE(loyaltyLoss, c.loyaltyLossMin) << int(c.relation);
        EXPECT_LE(loyaltyLoss, c.loyaltyLossMax + 1) << int(c.relation);
        EXPECT_EQ(Busyo[1].loyalty, 80) << "the head's family keeps its loyalty";
        // At 30 the relation may stay where it is, hence the bound of 31; from any higher value it
        // has to fall.
        EXPECT_LT(Daim[0].relations[1], c.relation == 30 ? 31 : c.relation);
        EXPECT_GE(Daim[0].relations[2], 80 - 5) << "50 above 30 over 10-20";
        EXPECT_LE(Daim[0].relations[2], 80 - 2);
        EXPECT_GE(Daim[0].relations[3], 48) << "20 above 30 over 10-20";
        EXPECT_LE(Daim[0].relations[3], 49);
    }
}

TEST_F(PlayerDiplomacy, BreakingFreesEitherSide) {
    // First the player is the subordinate and regains its freedom, then it is the overlord and the
    // other house does. The same call has to work from both positions.
    Daim[0].overlord = 1;
    BreakTreatyWith(1, 0);
    EXPECT_EQ(Daim[0].overlord, 0);
    Daim[2].overlord = 0;
    Treaty(0, 0, 2, 1);
    BreakTreatyWith(2, 0);
    EXPECT_EQ(Daim[2].overlord, 2);
    EXPECT_EQ(Daim[0].treatyHouses[0], kNoHouse);
}

TEST_F(PlayerDiplomacy, ReinforcementComesToTheHeadsCastle) {
    Busyo[12].soldiers = 90;  // corps 65 is the stronger retainer-led corps
    const uint16_t lent = LendReinforcementToPlayer(1);
    // An assertion that stops the test, because the number is used as an index into the corps
    // records right below.
    ASSERT_LT(lent, kHouseCorpsFirst) << "a record of the player's range";
    EXPECT_EQ(Gun[lent].members[0], 11);
    // The corps moves into a new record, so its generals must point to the new number, and the old
    // one must vanish from house 1's garrison and corps list.
    EXPECT_EQ(Busyo[11].corps, lent);
    EXPECT_EQ(Busyo[12].corps, lent);
    EXPECT_EQ(Gun[lent].lentBy, 1);
    EXPECT_EQ(Gun[lent].castle, 0);
    EXPECT_FALSE(Gun[lent].flags & kCorpsActed);
    EXPECT_EQ(Siro[0].garrison[1], lent);
    EXPECT_EQ(Siro[1].garrison[0], 64);
    EXPECT_EQ(Siro[1].garrison[1], kNoCorps);
    EXPECT_TRUE(IsHouseCorps(0, lent));
    EXPECT_FALSE(IsHouseCorps(1, 65));
    EXPECT_EQ(LendReinforcementToPlayer(2), kNoCorps) << "house 2's only corps is led by its head";
}

TEST_F(PlayerDiplomacy, CourtTitles) {
    const struct {
        int prestige;
        uint8_t old;
        bool rulesCapital;
        int lowest, highest;
    } kCases[] = {
        {.prestige = 9, .old = 0, .rulesCapital = false, .lowest = 1, .highest = 4},
        {.prestige = 7, .old = 20, .rulesCapital = false, .lowest = 0, .highest = 0},
        {.prestige = 8, .old = 0xFF, .rulesCapital = false, .lowest = 0, .highest = 0},
        {.prestige = 25, .old = 0, .rulesCapital = true, .lowest = 38, .highest = 38},
        {.prestige = 25, .old = 21, .rulesCapital = false, .lowest = 21, .highest = 21},
        {.prestige = 12, .old = 39, .rulesCapital = false, .lowest = 39, .highest = 39},
        {.prestige = 8, .old = 40, .rulesCapital = true, .lowest = 40, .highest = 40},
        {.prestige = 15, .old = 0, .rulesCapital = false, .lowest = 25, .highest = 28},
    };
    for (const auto& c : kCases) {
        Daim[0].courtTitle = c.old;
        Kuni[33].ruler = c.rulesCapital ? 0 : kNoHouse;
        // Some titles are drawn from a range, such as 1 to 4, so each case is asked eight times;
        // where lowest equals highest, the answer must not vary.
        for (int i = 0; i < 8; ++i) {
            const int title = CourtTitleAfter(0, c.prestige);
            EXPECT_GE(title, c.lowest) << "prestige " << c.prestige << " old " << int(c.old);
            EXPECT_LE(title, c.highest) << "prestige " << c.prestige << " old " << int(c.old);
        }
    }
}

}  // namespace
