#pragma once

#include <cstdint>

// marchScratch values beyond any march.
inline constexpr uint8_t kMarchUnreached = 100;
inline constexpr uint8_t kMarchTyphoonClosed = 101;

// Fills every castle's marchScratch with the scaled march distance from origin (0-100),
// 100 unreached, 101 cut off by a typhoon. Only castles marked allegiance 0 are entered.
void ComputeMarchDistances(uint16_t origin, uint8_t house);
void MarkUnreachableCastles(uint16_t origin);
