#pragma once

#include <cstdint>

class GameSteps;

// The independents grow and choose their attacks, by the four steps 0x08000000-0x08030000.
void RunIndependentsPhase(GameSteps& steps);

// The sub-step of a step code 0x08010000-0x08030000; other codes do nothing.
void RunIndependentsStep(uint32_t step);
// Phase start: counter 5, the provinces' joint and may-act marks, the castles' season marks.
void BeginIndependentsPhase();
// Soldiers, guns, castle level and provisions; then a target of its own or the joint mark.
void GrowIndependentCorps(uint16_t corps);
