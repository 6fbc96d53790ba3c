#pragma once

#include <cstdint>

class GameSteps;

// The season update, one sub-step per entry of the main table.
void RunSeasonPhase(GameSteps& steps);
// The sub-step of a step code 0x04010000-0x04170000; other codes do nothing.
void RunSeasonStep(uint32_t step);
void BeginSeasonUpdate();
