/*
 * Spreads outward from one castle along the links and leaves a travel figure in every castle's
 * marchScratch. MarkUnreachableCastles turns those figures into pickMark, so it has to follow a
 * ComputeMarchDistances run for the same origin. The allegiance marks and the weather flags must
 * be up to date before that run.
 */
#include "data/march_distances.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "data/game_records.h"

namespace {

constexpr int kUnreached = INT_MAX;
constexpr int kClosed = INT_MAX - 1;  // above every real distance, so a land route still wins

bool IsIsland(int castle) {
    return Siro[castle].islandFlag != 0;
}

}  // namespace

void ComputeMarchDistances(uint16_t origin, uint8_t house) {
    if (origin >= kSiroCount) return;
    std::vector<int> distance(kSiroCount, kUnreached);
    // A castle whose distance drops while it waits is queued again, so the queue grows
    // rather than wrapping over entries still to be read.
    std::vector<uint16_t> queue{origin};
    distance[origin] = 0;
    const bool typhoon = (SysDat.weatherFlags & kWeatherTyphoon) != 0;

    for (size_t head = 0; head < queue.size(); ++head) {
        const int e = queue[head];
        for (int i = 0; i < 5; ++i) {
            const uint16_t link = Siro[e].links[i];
            if (link == kNoLink) continue;
            const int t = link & kLinkCastleMask;
            if (t >= kSiroCount || Siro[t].allegiance != 0) continue;
            if (typhoon && IsIsland(e) && (link & kLinkSeaRoute) &&
                (distance[t] == kUnreached || distance[t] == kClosed)) {
                // A closed castle is not queued, so the search does not go on through it.
                distance[t] = kClosed;
                continue;
            }
            int step = (link >> kLinkDistanceShift) & kLinkDistanceMask;
            // A link of distance 5 that touches an island counts as 15.
            if (IsIsland(e) || IsIsland(t)) step *= 3;
            if (distance[e] + step < distance[t]) {
                distance[t] = distance[e] + step;
                queue.push_back(static_cast<uint16_t>(t));
            }
        }
    }

    // Mobilisation 40 gives factor 61, so distance 50 becomes 30.
    const int factor = house < kDaimCount ? 101 - Daim[house].mobilisation : 101;
    for (int c = 0; c < kSiroCount; ++c) {
        int value = kMarchUnreached;
        if (distance[c] == kClosed)
            value = kMarchTyphoonClosed;
        else if (distance[c] != kUnreached)
            value = std::min(distance[c] * factor / 100, int{kMarchUnreached});
        Siro[c].marchScratch = static_cast<uint8_t>(value);
    }
}

// Castles within reach keep the pickMark they had.
void MarkUnreachableCastles(uint16_t origin) {
    for (int c = 0; c < kSiroCount; ++c)
        if (Siro[c].marchScratch >= kMarchUnreached) Siro[c].pickMark = 1;
    if (origin < kSiroCount) Siro[origin].pickMark = 2;
}
