/*
 * Works out control of provinces and travel between neighbouring castles from the castle records.
 * Shares weigh each castle by level and terrain, and a province's ruler follows from the shares,
 * so UpdateProvinceRuler has to run again after an owner or a level changes. Distances cover a
 * single direct link, and no path is searched here.
 */
#include "data/province_rules.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/house_rules.h"

namespace {

// The province's castles as a half-open range, kept inside the castle array.
struct CastleRange {
    int first, end;
};
// Does not check the province itself; its callers do so first.
CastleRange ProvinceCastles(uint8_t province) {
    const KuniData& kuni = Kuni[province];
    return {kuni.firstCastle, std::min<int>(kuni.lastCastle + 1, kSiroCount)};
}

int CastleWeight(const SiroData& siro) {
    // The 2 gives even a castle of level 0 and terrain 0 some weight, so a province's total is 0
    // only when its range is empty.
    return siro.level + siro.terrain + 2;
}

bool IsIsland(uint16_t castle) {
    return Siro[castle].islandFlag != 0;
}

}  // namespace

uint8_t GetCastleProvince(uint16_t castle) {
    for (int p = 0; p < kKuniCount; ++p)
        if (Kuni[p].firstCastle <= castle && castle <= Kuni[p].lastCastle)
            return static_cast<uint8_t>(p);
    return kNoProvince;
}

int GetProvinceShare(uint8_t province, uint8_t house) {
    if (province >= kKuniCount) return 0;
    const CastleRange range = ProvinceCastles(province);
    int held = 0, total = 0;
    for (int c = range.first; c < range.end; ++c) {
        total += CastleWeight(Siro[c]);
        if (Siro[c].owner == house) held += CastleWeight(Siro[c]);
    }
    // With weights 5, 3 and 2, a house holding the first two has 8 × 100 / 10 = 80. Fractions are
    // dropped.
    return total == 0 ? 0 : held * 100 / total;
}

void UpdateProvinceRuler(uint8_t province) {
    if (province >= kKuniCount) return;
    const CastleRange range = ProvinceCastles(province);
    // Cleared first, so a province in which no house reaches the threshold ends up mixed.
    Kuni[province].ruler = kNoHouse;
    for (int c = range.first; c < range.end; ++c) {
        const uint8_t owner = Siro[c].owner;
        // Two houses cannot both hold 80 of 100, so the first one found is the ruler.
        if (owner != kNoHouse && GetProvinceShare(province, owner) >= 80) {
            Kuni[province].ruler = owner;
            return;
        }
    }
}

uint16_t SumCastleSoldiers(uint16_t castle) {
    if (castle >= kSiroCount) return 0;
    uint16_t sum = 0;
    // Empty garrison slots add 0, because SumCorpsSoldiers rejects ids out of range.
    for (int i = 0; i < 3; ++i) sum += SumCorpsSoldiers(Siro[castle].garrison[i]);
    return sum;
}

uint16_t SumCastleGuns(uint16_t castle) {
    if (castle >= kSiroCount) return 0;
    uint16_t sum = 0;
    for (int i = 0; i < 3; ++i) sum += SumCorpsGuns(Siro[castle].garrison[i]);
    return sum;
}

uint16_t GetLinkedCastle(uint16_t link) {
    // The test comes before the mask, which would turn 0xFFFF into castle 511.
    return link == kNoLink ? kNoCastle : link & kLinkCastleMask;
}

int GetCastleDistance(uint16_t a, uint16_t b) {
    if (a >= kSiroCount || b >= kSiroCount) return 0;
    for (int i = 0; i < 5; ++i) {
        const uint16_t link = Siro[a].links[i];
        if (link == kNoLink || GetLinkedCastle(link) != b) continue;
        const int distance = (link >> kLinkDistanceShift) & kLinkDistanceMask;
        // The same tripling for islands as in ComputeMarchDistances.
        return IsIsland(a) || IsIsland(b) ? distance * 3 : distance;
    }
    return 0;
}

int GetMarchCost(uint16_t a, uint16_t b, uint8_t house) {
    const int m = house < kDaimCount ? Daim[house].mobilisation : 0;
    // Distance 6 at mobilisation 60 costs 6 × 60 / 30 = 12. Castles without a link give 0.
    return GetCastleDistance(a, b) * (120 - m) / 30;
}

int HousesNotAdjacent(uint8_t a, uint8_t b) {
    for (int c = 0; c < kSiroCount; ++c) {
        if (Siro[c].owner != a) continue;
        for (int i = 0; i < 5; ++i) {
            // Only the links leaving house a's castles are read.
            const uint16_t target = GetLinkedCastle(Siro[c].links[i]);
            if (target < kSiroCount && Siro[target].owner == b) return 0;
        }
    }
    return 1;
}
