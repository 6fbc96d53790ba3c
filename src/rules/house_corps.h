#pragma once

#include <cstdint>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/slot_lookups.h"

// GunData.flags bits.
inline constexpr uint8_t kCorpsActed = 0x01;
inline constexpr uint8_t kCorpsCommitted = 0x02;
inline constexpr uint8_t kCorpsFitForCampaign = 0x04;
inline constexpr uint8_t kCorpsVassal = 0x80;

// Calls f(corps) for each corps in the house's corps list.
template <typename F>
void ForEachHouseCorps(uint8_t house, F f) {
    for (int i = 0; i < 64; ++i) {
        const uint16_t corps = Daim[house].corpsList[i];
        if (corps < kGunCount) f(corps);
    }
}

// 0 when a castle of the province owned by the house has a garrison corps, else 1.
inline int NoHouseCorpsInProvince(uint8_t province, uint8_t house) {
    const KuniData& k = Kuni[province];
    for (unsigned c = k.firstCastle; c <= k.lastCastle && c < unsigned(kSiroCount); ++c)
        if (Siro[c].owner == house && Siro[c].garrison[0] != kNoCorps) return 0;
    return 1;
}

inline bool IsHouseCorps(uint8_t house, uint16_t corps) {
    return corps < kGunCount && FindDaimyoCorpsSlot(house, corps) != kNotFound;
}

// The computer's measure of a corps: 軍 + 知 values and its number of generals.
inline int CorpsStrength(uint16_t corps) {
    return GetCorpsMilitary(corps) + GetCorpsIntellect(corps) + CountCorpsMembers(corps);
}

// Calls f(castle) for each castle of the province.
template <typename F>
void ForEachProvinceCastle(uint8_t province, F f) {
    const KuniData& k = Kuni[province];
    for (unsigned c = k.firstCastle; c <= k.lastCastle && c < unsigned(kSiroCount); ++c)
        f(uint16_t(c));
}

// Calls f(corps) for each of the house's corps in the garrisons of the province's castles.
template <typename F>
void ForEachHouseGarrison(uint8_t house, uint8_t province, F f) {
    ForEachProvinceCastle(province, [&](uint16_t castle) {
        for (uint16_t corps : Siro[castle].garrison)
            if (IsHouseCorps(house, corps)) f(corps);
    });
}

inline uint8_t CurrentHouse() {
    return uint8_t(Game.currentHouse);
}
