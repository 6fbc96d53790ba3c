#pragma once

#include <cstdint>

// The game's timed pause over the MDI client: ticks + 2 ticks of 100 ms, or
// until a mouse release.
void ShowPause(int32_t ticks);
