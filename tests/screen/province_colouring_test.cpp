#include "screen/province_colouring.h"

#include <gtest/gtest.h>

#include "data/record_fixture.h"
#include "rules/house_corps.h"

namespace {

// The player (house 0) is allied with houses 1 and 3 and overlord of house 2.
//   province 0: castles 0-1 of house 1, a corps in castle 0
//   province 1: castle 2 of house 1, castle 3 of house 2 (half each)
//   province 2: castles 4-5 of the player
//   province 3: castle 6 of house 3
//   province 4: castle 7 of house 1 (weight 10), castle 8 of house 3 (weight 2)
class ColouringTest : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        SysDat.playerHouse = 0;
        const uint8_t partners[][2] = {{1, 0}, {2, 1}, {3, 0}};
        for (int i = 0; i < 3; ++i) {
            Daim[0].treatyHouses[i] = partners[i][0];
            Daim[0].treatyKinds[i] = partners[i][1];
        }
        Province(0, 0, 1);
        Province(1, 2, 3);
        Province(2, 4, 5);
        Province(3, 6, 6);
        Province(4, 7, 8);
        const uint8_t owners[] = {1, 1, 1, 2, 0, 0, 3, 1, 3};
        for (uint16_t c = 0; c < 9; ++c) Castle(c, owners[c]);
        Siro[7].level = 8;
        Corps(64, 1, 0, {10});
    }
};

TEST_F(ColouringTest, DisplayStatesByMode) {
    const struct {
        int mode;
        uint8_t states[6];  // provinces 0-4, then one without castles
    } cases[] = {
        {.mode = 0, .states = {6, 4, 4, 4, 4, 4}},  // house 1's garrisons
        {.mode = 1, .states = {2, 3, 4, 4, 2, 4}},  // house 1's shares
        // the allies': an ally's 80 % is not lowered by another's part
        {.mode = 2, .states = {2, 3, 4, 2, 2, 4}},
        {.mode = 3, .states = {4, 4, 4, 4, 4, 4}},
        // any share of house 1
        {.mode = 4, .states = {6, 6, 4, 4, 6, 4}},
        {.mode = 5, .states = {4, 3, 4, 4, 4, 4}},  // the vassal's
    };
    for (const auto& t : cases) {
        ColourProvincesByMode(1, t.mode);
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(Kuni[p].displayState, t.states[p]) << "mode " << t.mode << " province " << p;
    }
}

TEST_F(ColouringTest, OtherModesChangeNothing) {
    for (KuniData& k : Kuni) k.displayState = 9;
    for (int mode : {-1, 6, 10}) {
        ColourProvincesByMode(1, mode);
        for (int p = 0; p < kKuniCount; ++p) ASSERT_EQ(Kuni[p].displayState, 9) << mode;
    }
}

// Only a castle of the house with a first garrison corps counts.
TEST_F(ColouringTest, HouseCorpsInProvince) {
    EXPECT_EQ(NoHouseCorpsInProvince(0, 1), 0);
    EXPECT_EQ(NoHouseCorpsInProvince(0, 0), 1);
    EXPECT_EQ(NoHouseCorpsInProvince(1, 1), 1);
    Siro[2].garrison[1] = 65;  // a later slot alone does not count
    EXPECT_EQ(NoHouseCorpsInProvince(1, 1), 1);
}

}  // namespace
