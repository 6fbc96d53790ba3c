/*
 * Checks the shuffling of the turn order and the drift of relations between houses, both worked on
 * the global SysDat and Daim records. The shuffle rewrites the order arrays in place, so tests
 * either check properties that hold for any seed or reset array and seed to compare exact results.
 * The drift is checked by a table of values on both sides of each threshold.
 */
#include "rules/turn_order.h"

#include <algorithm>
#include <numeric>

#include "data/game_records.h"
#include "data/random.h"
#include "data/record_fixture.h"

namespace {

class TurnOrder : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        std::iota(std::begin(SysDat.houseOrder), std::end(SysDat.houseOrder), 0);
        std::iota(std::begin(SysDat.independentOrder), std::end(SysDat.independentOrder), 0);
        // Any value but kNoGeneral will do: it keeps every house in being, so that a test can
        // destroy one by choice.
        for (auto& d : Daim) d.head = 0;
    }
    static int Position(uint8_t house) {
        // A house missing from the array yields the array's length, one past the last valid
        // position.
        return int(std::find(std::begin(SysDat.houseOrder), std::end(SysDat.houseOrder), house) -
                   std::begin(SysDat.houseOrder));
    }
};

TEST_F(TurnOrder, StaysPermutationsWithOverlordsFirst) {
    // The order is not reset between seeds, so each shuffle starts from the result of the one
    // before.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        // Overlords are independent houses; about a third of the houses are vassals.
        for (int h = 0; h < kDaimCount; ++h) Daim[h].overlord = uint8_t(h);
        // Overlords drawn here are multiples of 3, which stay independent, so no vassal ever
        // serves another vassal.
        for (int h = 0; h < kDaimCount; ++h)
            if (h % 3 == 1) Daim[h].overlord = uint8_t(RandomUpTo(20) * 3);
        ShuffleTurnOrder();
        // Sorted copies must read 0, 1, 2 and so on; a lost or doubled entry shows as a mismatch,
        // and the shuffled order itself stays intact for the position check.
        uint8_t houses[kDaimCount];
        std::copy(std::begin(SysDat.houseOrder), std::end(SysDat.houseOrder), houses);
        std::sort(std::begin(houses), std::end(houses));
        uint16_t forces[256];
        std::copy(std::begin(SysDat.independentOrder), std::end(SysDat.independentOrder), forces);
        std::sort(std::begin(forces), std::end(forces));
        for (int i = 0; i < kDaimCount; ++i) ASSERT_EQ(houses[i], i) << seed;
        for (int i = 0; i < 256; ++i) ASSERT_EQ(forces[i], i) << seed;
        // The comparison adds 1 for a house that is its own overlord, so position 7 gives 7 < 8
        // and passes; a vassal must come strictly after its overlord.
        for (int h = 0; h < kDaimCount; ++h)
            ASSERT_LT(Position(Daim[h].overlord), Position(uint8_t(h)) + (Daim[h].overlord == h))
                << "seed " << seed << " house " << h;
    }
}

TEST_F(TurnOrder, VassalOfADestroyedHouseKeepsItsPlace) {
    auto shuffled = [](uint8_t overlordOf5) {
        // Both the starting order and the seed are restored, so the overlord of house 5 is the
        // only thing the lambda varies.
        std::iota(std::begin(SysDat.houseOrder), std::end(SysDat.houseOrder), 0);
        Daim[5].overlord = overlordOf5;
        SeedRandom(77);
        ShuffleTurnOrder();
        return std::vector<uint8_t>(std::begin(SysDat.houseOrder), std::end(SysDat.houseOrder));
    };
    const std::vector<uint8_t> alone = shuffled(5);
    // Cleared after the baseline is taken and left so for both runs, including the one with
    // overlord 200.
    Daim[9].head = kNoGeneral;
    for (uint8_t lord : {uint8_t(9), uint8_t(200)}) EXPECT_EQ(shuffled(lord), alone) << int(lord);
}

TEST_F(TurnOrder, RelationsDriftByStage) {
    // At stage 0 values from 41 to 60 rest, 61 falls to 60, and 40 and 21 rise by one while 20
    // stays put.
    const struct {
        uint8_t stage, before, after;
    } cases[] = {{.stage = 0, .before = 61, .after = 60}, {.stage = 0, .before = 60, .after = 60},
                 {.stage = 0, .before = 41, .after = 41}, {.stage = 0, .before = 40, .after = 41},
                 {.stage = 0, .before = 21, .after = 22}, {.stage = 0, .before = 20, .after = 20},
                 {.stage = 1, .before = 51, .after = 50}, {.stage = 1, .before = 50, .after = 50},
                 {.stage = 1, .before = 31, .after = 31}, {.stage = 1, .before = 30, .after = 31},
                 {.stage = 1, .before = 21, .after = 22}, {.stage = 2, .before = 41, .after = 40},
                 {.stage = 2, .before = 40, .after = 40}, {.stage = 2, .before = 21, .after = 21},
                 {.stage = 3, .before = 90, .after = 90}};
    for (const auto& c : cases) {
        SysDat.gameStage = c.stage;
        Daim[4].relations[4] = c.before;  // a house's relation to itself drifts as well
        Daim[60].relations[0] = c.before;
        DriftRelations();
        EXPECT_EQ(Daim[4].relations[4], c.after) << int(c.stage) << " " << int(c.before);
        EXPECT_EQ(Daim[60].relations[0], c.after);
    }
}

}  // namespace
