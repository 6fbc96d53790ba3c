/*
 * One state serves all callers, so a seed replays only with the same order of calls.
 */
#include "data/random.h"

namespace {
uint32_t state = 1;
}

void SeedRandom(uint32_t seed) {
    state = seed;
}

int NextRandomValue() {
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

uint16_t RandomUpTo(uint16_t n) {
    if (n == 0) return 0;
    const uint32_t r = static_cast<uint32_t>(NextRandomValue());
    // For n = 9, a draw of 16384 gives 5.
    return static_cast<uint16_t>(r * (uint32_t{n} + 1) / 32768);
}
