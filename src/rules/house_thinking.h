#pragma once

#include <cstdint>

// The computer houses' decision steps of each house phase.
void ThinkMilitary(uint8_t house);
void ThinkPolitics(uint8_t house);
void ThinkOperations(uint8_t house);
