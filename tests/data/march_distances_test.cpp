#include "data/march_distances.h"

#include <algorithm>
#include <vector>

#include "record_fixture.h"

// Castles 0-7 (links both ways, ~ a sea route):
//   0 -5- 1 -5- 2 -3- 6 -3- 7   6 belongs to another allegiance, so 7 lies beyond reach
//   0 -4~ 3 -2~ 4               3 is an island
//   1 -9- 5
class MarchDistances : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        LinkBoth(0, 1, 5);
        LinkBoth(1, 2, 5);
        LinkBoth(0, 3, 4, true);
        LinkBoth(3, 4, 2, true);
        LinkBoth(1, 5, 9);
        LinkBoth(2, 6, 3);
        LinkBoth(6, 7, 3);
        Siro[3].islandFlag = 1;
        Siro[6].allegiance = 1;
    }
};

TEST_F(MarchDistances, Table) {
    Daim[2].mobilisation = 51;  // factor 50
    struct Case {
        const char* what;
        uint8_t weather;
        uint8_t house;
        uint8_t expected[8];
    } cases[] = {
        // 3 and 4 cost three times their links (to and from the island)
        {.what = "clear, independents",
         .weather = 0,
         .house = kNoHouse,
         .expected = {0, 5, 10, 12, 18, 14, 100, 100}},
        {.what = "clear, mobilised house",
         .weather = 0,
         .house = 2,
         .expected = {0, 2, 5, 6, 9, 7, 100, 100}},
        // 3 is reached from the mainland; the typhoon closes the island's own sea route to 4
        {.what = "typhoon",
         .weather = kWeatherTyphoon,
         .house = kNoHouse,
         .expected = {0, 5, 10, 12, 101, 14, 100, 100}},
    };
    for (const Case& c : cases) {
        SysDat.weatherFlags = c.weather;
        ComputeMarchDistances(0, c.house);
        for (int castle = 0; castle < 8; ++castle)
            EXPECT_EQ(Siro[castle].marchScratch, c.expected[castle])
                << c.what << ", castle " << castle;
        EXPECT_EQ(Siro[200].marchScratch, 100) << c.what;
    }
}

// A castle closed by the typhoon is still reached over land.
TEST_F(MarchDistances, TyphoonClosureGivesWayToLand) {
    SysDat.weatherFlags = kWeatherTyphoon;
    LinkBoth(4, 5, 1);
    ComputeMarchDistances(0, kNoHouse);
    EXPECT_EQ(Siro[4].marchScratch, 15);
}

TEST_F(MarchDistances, CappedAtOneHundred) {
    LinkBoth(0, 8, 63);
    Siro[8].islandFlag = 1;
    ComputeMarchDistances(0, kNoHouse);
    EXPECT_EQ(Siro[8].marchScratch, 100);
}

TEST_F(MarchDistances, MarkUnreachable) {
    SysDat.weatherFlags = kWeatherTyphoon;
    ComputeMarchDistances(0, kNoHouse);
    MarkUnreachableCastles(1);
    EXPECT_EQ(Siro[4].pickMark, 1);  // closed
    EXPECT_EQ(Siro[7].pickMark, 1);  // unreached
    EXPECT_EQ(Siro[2].pickMark, 0);
    EXPECT_EQ(Siro[1].pickMark, 2);
}

// More entries wait in the queue than there are castles: a tree of 155 castles (links of
// 1) whose 125 leaves, read in order, each shorten the way to five of the 275 castles
// beyond. Every castle still gets its shortest distance.
using MarchDistancesCrowded = RecordFixture;
TEST_F(MarchDistancesCrowded, QueueHoldsMoreThanTheCastles) {
    constexpr int kTree = 31, kLeaves = 125, kBeyond = 156, kBeyondCount = 275;
    std::vector<int> expected(kSiroCount, 100);
    expected[0] = 0;
    for (int n = 0; n < kTree; ++n)
        for (int i = 1; i <= 5; ++i) {
            Link(n, 5 * n + i, 1);
            expected[5 * n + i] = expected[n] + 1;
        }
    for (int j = 0; j < kLeaves; ++j)
        for (int i = 0; i < 5; ++i) {
            const int target = kBeyond + (j * 5 + i) % kBeyondCount, distance = 60 - j / 3;
            Link(kTree + j, target, distance);
            expected[target] = std::min(expected[target], 3 + distance);
        }
    Daim[0].mobilisation = 1;  // factor 100: the raw distance

    ComputeMarchDistances(0, 0);
    for (int c = 0; c < kSiroCount; ++c)
        ASSERT_EQ(Siro[c].marchScratch, expected[c]) << "castle " << c;
}
