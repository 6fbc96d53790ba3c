/*
 * Drifts relations between houses and draws a new order of play. Both orders are shuffled by swaps
 * inside their arrays, so no entry is lost or doubled. A second pass then moves an overlord found
 * later in the order into its vassal's place.
 */
#include "rules/turn_order.h"

#include <utility>

#include "data/game_records.h"
#include "data/random.h"

namespace {

// Per stage: above `high` a relation loses 1; from `lowFirst` to `lowLast` it gains 1.
struct RelationDrift {
    int high;
    int lowFirst;
    int lowLast;
};
// At stage 0, 61 and more falls and 21 to 40 rises, while other values stay. The last stage has an
// empty gain range (1 to 0), so relations there only fall.
constexpr RelationDrift kRelationDrift[3] = {{60, 21, 40}, {50, 21, 30}, {40, 1, 0}};

}  // namespace

void DriftRelations() {
    if (SysDat.gameStage > 2) return;
    const RelationDrift& d = kRelationDrift[SysDat.gameStage];
    for (DaimData& house : Daim)
        for (uint8_t& r : house.relations) {
            if (r > d.high)
                --r;
            else if (r >= d.lowFirst && r <= d.lowLast)
                ++r;
        }
}

void ShuffleTurnOrder() {
    for (int i = 0; i < kDaimCount; ++i) {
        const int j = RandomUpTo(60);
        std::swap(SysDat.houseOrder[i], SysDat.houseOrder[j]);
    }
    for (int i = 0; i < 256; ++i) {
        const int j = RandomUpTo(255);
        std::swap(SysDat.independentOrder[i], SysDat.independentOrder[j]);
    }
    for (int k = 0; k < kDaimCount; ++k) {
        const uint8_t house = SysDat.houseOrder[k];
        if (house >= kDaimCount) continue;
        const uint8_t overlord = Daim[house].overlord;
        // A destroyed or unknown overlord no longer acts, so its vassal keeps its place.
        if (overlord == house || overlord >= kDaimCount || Daim[overlord].head == kNoGeneral)
            continue;
        for (int l = k + 1; l < kDaimCount; ++l)
            if (SysDat.houseOrder[l] == overlord) {
                // With a vassal at 3 and its overlord at 10, the overlord takes 3 and the vassal
                // 10; the others keep their places.
                std::swap(SysDat.houseOrder[k], SysDat.houseOrder[l]);
                break;
            }
    }
}
