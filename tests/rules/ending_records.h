#pragma once

#include <cstring>

#include "data/game_records.h"
#include "data/record_fixture.h"

// The records of the ending check's tests: the player's house 0 with one corps in province 10,
// a rival house 5 holding province 11, in the spring of 1570 of a game ending in 1600.
struct EndingRecords : RecordFixture {
    static constexpr uint8_t kPlayer = 0, kRival = 5;
    static constexpr uint8_t kCapital = 33;

    using RecordFixture::Castle;
    using RecordFixture::ClearRecords;
    using RecordFixture::Corps;
    using RecordFixture::Province;

    // On cleared records.
    static void Arrange() {
        SysDat.playerHouse = kPlayer;
        SysDat.year = 1570;
        SysDat.finalYear = 1600;
        SysDat.season = 1;
        Game.gameRunning = 1;
        Game.turnEnabled = 1;
        House(kPlayer, 0, "織田  信長  ");
        Holding(10, 200, kPlayer, 100);
        Corps(0, kPlayer, 200, {0});
        House(kRival, 50, "武田  信玄  ");
        Holding(11, 300, kRival, 100);
    }
    static void House(uint8_t house, uint16_t head, const char* name) {
        Daim[house].head = head;
        std::memcpy(Busyo[head].name, name, 12);
    }
    static void Holding(uint8_t province, uint16_t castle, uint8_t house, uint16_t kokudaka) {
        Province(province, castle, castle, kokudaka);
        Castle(castle, house, 10);
    }
    // The house meets every Kampaku condition.
    static void Eminent(uint8_t house) {
        Holding(kCapital, 100, house, 20000);
        Daim[house].prestige = 18;
        Daim[house].level = 5;
    }
    static void AllCastles(uint8_t owner) {
        for (SiroData& s : Siro) s.owner = owner;
    }
};
