#pragma once

#include <cstdint>

// The Ikko provinces and the strength of their leagues, which rise and fall from 1546.
inline constexpr uint16_t kIkkoFirstYear = 1550;
inline constexpr uint16_t kIkkoLastYear = 1585;
extern const uint8_t IkkoProvincesA[5];
extern const uint8_t IkkoProvincesB[8];
extern const uint8_t IkkoStrength[2][9];  // rows A and B by (year - 1546) / 5

// The league's strength in the province this year; 0 outside the years and the lists.
int IkkoStrengthIn(uint8_t province, uint16_t year);
