#pragma once

#include <cstdint>

#include "data/gun_level.h"

// One row per province gun level 0-12.
struct GunSupplyRow {
    uint16_t year;  // from which the level may rise by itself; 0xFFFF never
    uint16_t cp;    // of a purchase; 0xFFFF the province sells no guns
    uint16_t guns;  // supplied per turn, in tens
    uint16_t gold;  // of a purchase
};

inline constexpr uint16_t kNoGunSupply = 0xFFFF;

extern const GunSupplyRow GunSupplyTable[kGunLevelMax + 1];
