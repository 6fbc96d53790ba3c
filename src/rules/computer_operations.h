#pragma once

#include <cstdint>

// A computer house's operations turn: mobilisation, the final choice of its attacks and, at
// the hardest level, plots against the castles it attacks.
void MobilizeAllAI(uint8_t house);
void ChooseAttackTargetsAI(uint8_t house);
void PlotAgainstCastlesAI(uint8_t house);
