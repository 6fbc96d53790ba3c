#pragma once

#include <cstdint>

// The runtime's linear congruential generator, reproduced so that saved seeds replay.
void SeedRandom(uint32_t seed);
// Next raw value, 0-32767.
int NextRandomValue();
// 0..n inclusive; draws nothing when n is 0.
uint16_t RandomUpTo(uint16_t n);
