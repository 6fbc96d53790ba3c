#pragma once

#include <cstddef>
#include <cstdint>

// Names used in texts (CP932), sized as fixed fields.
extern const char EraNames[16][6];
struct EraChangeDate {
    uint16_t year;
    uint16_t season;
};
// Entry i is the date on which era i + 1 begins; the last is the end mark.
extern const EraChangeDate EraChangeDates[16];
extern const char SeasonNames[4][3];
extern const char PhaseNames[7][5];
extern const char HouseLevelNames[6][10];
extern const char CourtTitleNames[41][12];
// Row r holds the title codes of rank 8 + r.
extern const uint8_t CourtTitleRanks[18][4];
extern const char RegionNames[10][6];

// The entry for a code, or "" for one past the table (a title code 41-254, a damaged record),
// so a text never reads beyond it.
template <size_t N, size_t W>
const char* NameOrBlank(const char (&table)[N][W], unsigned code) {
    return code < N ? table[code] : "";
}
