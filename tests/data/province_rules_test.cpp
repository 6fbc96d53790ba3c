/*
 * Checks how castles decide who holds a province, and how the links between castles set distances,
 * march costs and the neighbourhood of houses. The tests write straight into the global records,
 * call one rule and compare its result or the field it changed. They all start from the four
 * castles set up below, and add further provinces, castles or links where they need them.
 */
#include "data/province_rules.h"

#include "record_fixture.h"

// Province 0 holds castles 0-3, weights level + terrain + 2: 2, 4, 6, 8 (sum 20).
class ProvinceRules : public RecordFixture {
  protected:
    // The base class must run first: it clears the records and would wipe castles placed before
    // it.
    void SetUp() override {
        RecordFixture::SetUp();
        Province(0, 0, 3);
        Castle(0, 1);
        Castle(1, 1, 2, 0);
        Castle(2, 2, 1, 3);
        Castle(3, kNoHouse, 3, 3);
    }
};

TEST_F(ProvinceRules, Shares) {
    struct Case {
        uint8_t province, house;
        int share;
    } cases[] = {
        {.province = 0, .house = 1, .share = 30},         // (2 + 4) x 100 / 20
        {.province = 0, .house = 2, .share = 30},         // 6 x 100 / 20
        {.province = 0, .house = kNoHouse, .share = 40},  // the independents' castle
        {.province = 0, .house = 3, .share = 0},          // owns none
        {.province = 1, .house = 1, .share = 0},          // a province without castles
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetProvinceShare(c.province, c.house), c.share)
            << int{c.province} << " " << int{c.house};

    // With one owner the whole weight counts, 20 x 100 / 20, so no rounding keeps a sole owner
    // below 100.
    for (int c = 0; c < 4; ++c) Siro[c].owner = 5;
    EXPECT_EQ(GetProvinceShare(0, 5), 100);
}

// A castle range reaching past the last castle is read only up to it.
TEST_F(ProvinceRules, ShareOfARangeBeyondTheCastles) {
    // Castles 429 and 430 have level and terrain 0 and so weigh 2 each; house 6 holds 2 of 4.
    Province(2, 429, 0xFFF0);
    Castle(429, 6);
    Castle(430, 7);
    EXPECT_EQ(GetProvinceShare(2, 6), 50);
}

TEST_F(ProvinceRules, Rulers) {
    struct Case {
        uint8_t owners[4];
        uint8_t ruler;
    } cases[] = {
        {.owners = {1, 1, 1, 1}, .ruler = 1},
        {.owners = {kNoHouse, 2, 2, 2}, .ruler = 2},  // 18 of 20: the first owner with 80 % rules
        {.owners = {2, 2, 2, kNoHouse}, .ruler = kNoHouse},  // 12 of 20
        // independents never rule
        {.owners = {kNoHouse, kNoHouse, kNoHouse, kNoHouse}, .ruler = kNoHouse},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) Siro[i].owner = c.owners[i];
        // A ruler that fits none of the cases, so an expected kNoHouse shows that the field was
        // really written.
        Kuni[0].ruler = 9;
        UpdateProvinceRuler(0);
        EXPECT_EQ(Kuni[0].ruler, c.ruler) << int{c.owners[0]} << int{c.owners[3]};
    }
}

// Provinces 0 and 1 cover castles 0-3 and 4-6; the remaining provinces have empty ranges, so
// castle 7 belongs to none.
TEST_F(ProvinceRules, CastleProvince) {
    Province(1, 4, 6);
    EXPECT_EQ(GetCastleProvince(0), 0);
    EXPECT_EQ(GetCastleProvince(5), 1);
    EXPECT_EQ(GetCastleProvince(7), kNoProvince);
}

TEST_F(ProvinceRules, DistancesAndMarchCosts) {
    Link(0, 1, 5);
    Link(0, 2, 7, true);
    Link(0, 1, 9);  // only the first link to a castle counts
    // The sea link of 7 to this island counts three times, hence 21 in the table.
    Siro[2].islandFlag = 1;
    Daim[1].mobilisation = 30;

    struct Case {
        uint16_t a, b;
        int distance;
    } cases[] = {{.a = 0, .b = 1, .distance = 5},
                 {.a = 0, .b = 2, .distance = 21},
                 {.a = 1, .b = 0, .distance = 0},
                 {.a = 0, .b = 3, .distance = 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetCastleDistance(c.a, c.b), c.distance) << c.a << "-" << c.b;
        // Castles without a link from a to b have distance 0 and so cost 0. For house 1 the 5
        // becomes 5 x 90 / 30 = 15, for independents 20.
        EXPECT_EQ(GetMarchCost(c.a, c.b, 1), c.distance * 90 / 30) << c.a << "-" << c.b;
        EXPECT_EQ(GetMarchCost(c.a, c.b, kNoHouse), c.distance * 4) << c.a << "-" << c.b;
    }
    // The second link also carries its distance and the sea flag in the upper bits, which must not
    // leak into the castle number.
    EXPECT_EQ(GetLinkedCastle(Siro[0].links[1]), 2);
    EXPECT_EQ(GetLinkedCastle(kNoLink), kNoCastle);
}

TEST_F(ProvinceRules, HousesAdjacentByAnyLink) {
    Link(1, 2, 3, true);
    // The result is negated: 0 means that a link leads from a castle of the first house to one of
    // the second.
    EXPECT_EQ(HousesNotAdjacent(1, 2), 0);
    EXPECT_EQ(HousesNotAdjacent(2, 1), 1);  // links are one-way
    EXPECT_EQ(HousesNotAdjacent(1, 3), 1);
}
