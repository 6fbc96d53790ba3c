#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A mono 8-bit wave of `ms` milliseconds at 8000 samples per second.
inline std::vector<uint8_t> MakeWave(int ms) {
    const uint32_t n = uint32_t(ms) * 8;
    std::vector<uint8_t> v;
    auto str = [&](const char* s) {
        for (int i = 0; i < 4; ++i) v.push_back(uint8_t(s[i]));
    };
    auto u32 = [&](uint32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i)));
    };
    auto u16 = [&](uint16_t x) {
        v.push_back(uint8_t(x));
        v.push_back(uint8_t(x >> 8));
    };
    str("RIFF");
    u32(36 + n);
    str("WAVE");
    str("LIST");  // a chunk before fmt that must be skipped
    u32(3);
    v.insert(v.end(), {1, 2, 3, 0});
    str("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    str("data");
    u32(n);
    v.insert(v.end(), n, 128);
    return v;
}

// 480 ticks per quarter: a second at the default tempo, then 480 ticks at
// twice the speed (250 ms), with running status in between: 1250 ms.
inline std::vector<uint8_t> MakeMidi() {
    const std::vector<uint8_t> track = {
        0x00, 0x90, 60,   100,                     // note on
        0x83, 0x60, 60,   0,                       // 480 ticks, running status note off
        0x83, 0x60, 0xC0, 5,                       // 480 ticks, program change (one data byte)
        0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // tempo 250000
        0x00, 0xF0, 0x02, 0x7E, 0xF7,              // sysex
        0x83, 0x60, 0xFF, 0x2F, 0x00,              // 480 ticks, end of track
    };
    std::vector<uint8_t> v = {'M', 'T',  'h',  'd', 0,   0,   0,   6, 0, 0, 0,
                              1,   0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, uint8_t(track.size())};
    for (uint8_t b : track) v.push_back(b);
    return v;
}
