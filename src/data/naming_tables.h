#pragma once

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
