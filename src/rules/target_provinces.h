#pragma once

#include <cstdint>

// Three swaps of the house's long-term target provinces (entry i-1 with a random entry).
void ShuffleTargetProvinces(uint8_t house);
