#pragma once

#include <cstddef>
#include <cstdint>

// SYSTEM.BIN of a save slot or a scenario: the line the slot dialogs show.
// A scenario uses the year and season only.
inline constexpr uint16_t kEmptySlotYear = 0xFFFF;

#pragma pack(push, 1)
struct SlotHeader {
    uint16_t year;  // kEmptySlotYear: nothing saved here
    uint8_t season;
    uint8_t phase;   // as it stood when saved (SYSDAT.BIN keeps it minus 1)
    char family[7];  // the house head's 6-byte family name and a NUL
    uint8_t level;
    uint16_t kokudaka;  // in 10,000 koku
    uint8_t reserved[2];
};
#pragma pack(pop)
static_assert(sizeof(SlotHeader) == 16);
static_assert(offsetof(SlotHeader, year) == 0);
static_assert(offsetof(SlotHeader, season) == 2);
static_assert(offsetof(SlotHeader, phase) == 3);
static_assert(offsetof(SlotHeader, family) == 4);
static_assert(offsetof(SlotHeader, level) == 11);
static_assert(offsetof(SlotHeader, kokudaka) == 12);
static_assert(offsetof(SlotHeader, reserved) == 14);
