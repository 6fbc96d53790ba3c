/*
 * Lays out one battle entry of the chronicle as raw bytes: a 16-byte head, two equal sides, then
 * the castle. Packing removes the padding, and the assertions stop the build when a field moves,
 * because entries already written would then be misread.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// A notable battle as the chronicle file keeps it; little-endian, 540 bytes.
#pragma pack(push, 1)
struct HistorySide {
    char name[12];
    // 350 stands for 3,500 men.
    uint16_t soldiers;  // in tens
    // The byte could count to 255, but fallen has room for 12 names.
    uint8_t fallenCount;
    char fallen[12][20];
};
struct HistoryBattleRecord {
    char tag[8];  // "HISTORY" and a NUL when recorded
    uint16_t length;
    uint16_t year;
    uint8_t era;
    uint8_t eraYear;
    uint8_t season;
    uint8_t attackerWon;
    HistorySide attacker;
    HistorySide defender;
    uint16_t castle;
    char castleName[10];
    uint8_t castleLevel;
    uint8_t castleFell;
};
#pragma pack(pop)
// 12 + 2 + 1 + 12 × 20 = 255. The size is odd, so defender starts at 16 + 255 = 271.
static_assert(sizeof(HistorySide) == 255);
static_assert(offsetof(HistorySide, soldiers) == 12);
static_assert(offsetof(HistorySide, fallenCount) == 14);
static_assert(offsetof(HistorySide, fallen) == 15);
static_assert(sizeof(HistoryBattleRecord) == 540);
static_assert(offsetof(HistoryBattleRecord, length) == 8);
static_assert(offsetof(HistoryBattleRecord, year) == 10);
static_assert(offsetof(HistoryBattleRecord, era) == 12);
static_assert(offsetof(HistoryBattleRecord, eraYear) == 13);
static_assert(offsetof(HistoryBattleRecord, season) == 14);
static_assert(offsetof(HistoryBattleRecord, attackerWon) == 15);
static_assert(offsetof(HistoryBattleRecord, attacker) == 16);
static_assert(offsetof(HistoryBattleRecord, defender) == 271);
static_assert(offsetof(HistoryBattleRecord, castle) == 526);
static_assert(offsetof(HistoryBattleRecord, castleName) == 528);
static_assert(offsetof(HistoryBattleRecord, castleLevel) == 538);
static_assert(offsetof(HistoryBattleRecord, castleFell) == 539);
