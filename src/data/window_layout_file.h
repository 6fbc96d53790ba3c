#pragma once

#include <cstdint>

// SYSCFG.SCF: orientations, castle-map size and event picture place at 0-9, the three rectangles
// at 10-57, then one 9-byte record per palette (open flag, x, y).
inline constexpr int kLayoutRecordsAt = 58;
inline constexpr int kLayoutRecordBytes = 9;
inline constexpr int kLayoutRecordCount = 15;

// The little-endian 32-bit field at `at`.
int32_t Get32(const uint8_t* at);
// The file's 193 bytes checked: flags 0 or 1, coordinates within 16 bits.
bool WindowLayoutInRange(const uint8_t* file);
