#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/game_records.h"
#include "data/random.h"
#include "rules/event_damage.h"

// Dice and walks shared by the event blocks.

inline bool Chance(int percent) {
    return RandomUpTo(99) < percent;
}

template <typename F>
void ForCastles(uint8_t province, F f) {
    const KuniData& k = Kuni[province];
    for (int c = k.firstCastle; c <= k.lastCastle && c < kSiroCount; ++c)
        f(static_cast<uint16_t>(c));
}

// Every general of the castle's garrison corps.
template <typename F>
void ForGarrisonGenerals(uint16_t castle, F f) {
    for (uint16_t corps : Siro[castle].garrison) {
        if (corps >= kGunCount) continue;
        for (uint16_t g : Gun[corps].members)
            if (g < kBusyoCount) f(Busyo[g]);
    }
}

inline void LowerHarvest(uint8_t province, int by) {
    Kuni[province].harvestRate = LowerToOne(Kuni[province].harvestRate, by);
}

// Soldiers - loss, at least 1; the guns never above the soldiers.
inline void LoseSoldiers(BusyoData& b, int loss) {
    b.soldiers = static_cast<uint16_t>(loss >= b.soldiers ? 1 : b.soldiers - loss);
    b.guns = std::min(b.guns, b.soldiers);
}

// A percentage base - RandomUpTo(spread); a spread of 0 draws nothing.
struct Cut {
    int base, spread;
};

inline int Draw(Cut c) {
    return c.base - RandomUpTo(static_cast<uint16_t>(c.spread));
}

// The three percentages are drawn in their order.
inline void DamageProvinceBy(uint8_t province, Cut kokudaka, Cut mine, Cut sentiment) {
    const int k = Draw(kokudaka), m = Draw(mine), s = Draw(sentiment);
    DamageProvince(province, k, m, s);
}

inline void DamageCastleBy(uint16_t castle, Cut level, Cut provisions, Cut town) {
    const int l = Draw(level), p = Draw(provisions), t = Draw(town);
    DamageCastle(castle, l, p, t);
}

// value + by, at most `max`; a value already above it stays.
inline uint8_t RaiseTo(uint8_t value, int by, int max) {
    return value >= max ? value : static_cast<uint8_t>(std::min(value + by, max));
}

inline bool HouseLives(int house) {
    return house >= 0 && house < kDaimCount && Daim[house].head != kNoGeneral;
}

// A house chosen uniformly among the living; kNoHouse for none.
inline uint8_t PickLivingHouse() {
    std::vector<uint8_t> living;
    for (int h = 0; h < kDaimCount; ++h)
        if (HouseLives(h)) living.push_back(static_cast<uint8_t>(h));
    if (living.empty()) return kNoHouse;
    return living[RandomUpTo(static_cast<uint16_t>(living.size() - 1))];
}

// Both houses' relations to each other by delta: raised at most to 100, lowered at least to 1.
inline void ChangeRelation(uint8_t a, uint8_t b, int delta) {
    for (uint8_t* r : {&Daim[a].relations[b], &Daim[b].relations[a]})
        *r = delta < 0 ? LowerToOne(*r, -delta) : RaiseTo(*r, delta, 100);
}
