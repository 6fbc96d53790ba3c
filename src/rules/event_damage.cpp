/*
 * Scales the stored values of a province or castle by percentages and writes them back in place;
 * indexes must be valid, as none is checked.
 */
#include "rules/event_damage.h"

#include <algorithm>

#include "data/game_records.h"

namespace {

// 85 percent of 30 gives 25. The maximum is applied last, so a maximum of 0 wins over the floor of
// 1.
template <typename T>
T Scaled(T value, int percent, int max) {
    return static_cast<T>(std::min(std::max(value * percent / 100, 1), max));
}

}  // namespace

void DamageProvince(uint8_t province, int kokudakaPercent, int minePercent, int sentimentPercent) {
    KuniData& k = Kuni[province];
    k.kokudaka = Scaled(k.kokudaka, kokudakaPercent, k.kokudakaMax);
    k.mine = Scaled(k.mine, minePercent, k.mineMax);
    // Sentiment has no floor of 1 here and can reach 0.
    k.sentiment = static_cast<uint8_t>(k.sentiment * sentimentPercent / 100);
}

void DamageCastle(uint16_t castle, int levelPercent, int provisionsPercent, int townPercent) {
    SiroData& s = Siro[castle];
    s.level = Scaled(s.level, levelPercent, s.levelMax);
    s.provisions = Scaled(s.provisions, provisionsPercent, 255);
    s.town = Scaled(s.town, townPercent, s.townMax);
}

uint8_t LowerToOne(uint8_t value, int by) {
    return by >= value ? 1 : static_cast<uint8_t>(value - by);
}
