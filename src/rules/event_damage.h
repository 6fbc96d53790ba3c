#pragma once

#include <cstdint>

// Scale a province's or castle's values by percentages; kokudaka, mines, castle level,
// provisions and towns keep at least 1 and stay within their maxima.
void DamageProvince(uint8_t province, int kokudakaPercent, int minePercent, int sentimentPercent);
void DamageCastle(uint16_t castle, int levelPercent, int provisionsPercent, int townPercent);
// value - by, but at least 1.
uint8_t LowerToOne(uint8_t value, int by);
