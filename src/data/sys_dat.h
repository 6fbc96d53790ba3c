#pragma once

#include <cstddef>
#include <cstdint>

// The saved game state. Packed, so the memory image is the 603-byte SYSDAT.BIN form.
#pragma pack(push, 1)
struct SysDatBlock {
    uint16_t year;
    uint16_t finalYear;  // the game ends in the winter of finalYear - 1
    uint8_t season;
    uint8_t era;
    uint8_t eraYear;
    uint8_t phase;        // the last phase begun this season (PhaseNames)
    uint8_t playerHouse;  // 0xFF until a scenario's house is chosen
    uint8_t houseOrder[61];
    uint16_t independentOrder[256];
    uint16_t soldierCap;  // per general, in tens
    uint8_t weatherFlags;
    uint8_t gameStage;
    uint8_t soundOn;
    uint16_t randomSeed;
    uint8_t kampakuDone;
    uint8_t difficulty;
    uint8_t battlePictures;
    uint16_t ikkoLeader;
    uint16_t shogun;
    uint16_t shogunRetainers[3];
    uint8_t shogunHouse;
};
#pragma pack(pop)
static_assert(sizeof(SysDatBlock) == 603);
static_assert(offsetof(SysDatBlock, year) == 0);
static_assert(offsetof(SysDatBlock, finalYear) == 2);
static_assert(offsetof(SysDatBlock, season) == 4);
static_assert(offsetof(SysDatBlock, era) == 5);
static_assert(offsetof(SysDatBlock, eraYear) == 6);
static_assert(offsetof(SysDatBlock, phase) == 7);
static_assert(offsetof(SysDatBlock, playerHouse) == 8);
static_assert(offsetof(SysDatBlock, houseOrder) == 9);
static_assert(offsetof(SysDatBlock, independentOrder) == 70);
static_assert(offsetof(SysDatBlock, soldierCap) == 582);
static_assert(offsetof(SysDatBlock, weatherFlags) == 584);
static_assert(offsetof(SysDatBlock, gameStage) == 585);
static_assert(offsetof(SysDatBlock, soundOn) == 586);
static_assert(offsetof(SysDatBlock, randomSeed) == 587);
static_assert(offsetof(SysDatBlock, kampakuDone) == 589);
static_assert(offsetof(SysDatBlock, difficulty) == 590);
static_assert(offsetof(SysDatBlock, battlePictures) == 591);
static_assert(offsetof(SysDatBlock, ikkoLeader) == 592);
static_assert(offsetof(SysDatBlock, shogun) == 594);
static_assert(offsetof(SysDatBlock, shogunRetainers) == 596);
static_assert(offsetof(SysDatBlock, shogunHouse) == 602);

// weatherFlags bit 0: heavy rain or drought this year.
inline constexpr uint8_t kWeatherBad = 0x01;
// weatherFlags bit 1: a typhoon closes the sea routes from islands.
inline constexpr uint8_t kWeatherTyphoon = 0x02;
