#pragma once

#include <cstdint>

// The seed of a new game: ORVANTI_SEED (a decimal number below 65536) when set, so that a
// game replays; otherwise the calendar time in seconds, truncated to 16 bits.
uint16_t NewGameSeed();
