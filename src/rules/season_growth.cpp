/*
 * Applies the quiet growth of one season to the province, castle and corps records in place.
 * KokudakaGrowth works out a gain without storing it, and GrowProvincesAndCastles adds it under
 * the province's maximum, then does mines, towns and sentiment before refreshing the palette.
 */
#include "rules/season_growth.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "rules/game_view.h"

int KokudakaGrowth(const KuniData& k, uint8_t season) {
    // The rate is 2% up to half of the maximum and 1% above it: with a maximum of 400, 150 grows
    // by 8 and 250 by 4.
    int g = 2 * k.kokudaka > k.kokudakaMax ? k.kokudakaMax / 100 : k.kokudakaMax / 50;
    if (k.region == 0) g /= 2;
    // Small provinces still grow a little in spring, and in autumn when not tiny.
    if (k.kokudakaMax <= 100 && g == 0 && (season == 0 || (season == 2 && k.kokudakaMax > 50)))
        g = 1;
    return g;
}

void ClearMobilizationFlags() {
    for (DaimData& d : Daim) d.fullMobilised = 0;
}

void ResetCorpsForSeason() {
    for (GunData& g : Gun) {
        if (g.members[0] == kNoGeneral) continue;
        g.fatigue = 0;
        g.targetCastle = kNoCastle;
        g.flags &= ~1u;
    }
}

namespace {

int SentimentGrowth(int sentiment) {
    if (sentiment <= 50) return RandomUpTo(2) + 1;
    const int r = RandomUpTo(2);
    // Above 80 the draws 0, 1, 2 become 0, 0, 1, so high sentiment rises in one season out of
    // three.
    if (sentiment <= 80 || r == 0) return r;
    return r - 1;
}

}  // namespace

void GrowProvincesAndCastles() {
    for (KuniData& k : Kuni) {
        k.kokudaka = static_cast<uint16_t>(
            std::min<int>(k.kokudaka + KokudakaGrowth(k, SysDat.season), k.kokudakaMax));
        k.mine = std::min(k.mine, k.mineMax);
    }
    for (SiroData& s : Siro) {
        int g = 2 * s.town <= s.townMax ? s.townMax * 3 / 100 : s.townMax * 2 / 100;
        // Integer division gives 0 for small towns (a maximum of 40 at 2%), so without this floor
        // they would stop growing.
        g = std::max(g, 1);
        s.town = static_cast<uint8_t>(std::min<int>(s.town + g, s.townMax));
    }
    for (KuniData& k : Kuni)
        k.sentiment =
            static_cast<uint8_t>(std::min(k.sentiment + SentimentGrowth(k.sentiment), 100));
    View().RefreshKuniPalette();
}

void UpdateProvincesForSeason() {
    for (int p = 0; p < kKuniCount; ++p) {
        if (SysDat.season == 2) Kuni[p].harvestRate = 100;
        UpdateProvinceRuler(static_cast<uint8_t>(p));
    }
}
