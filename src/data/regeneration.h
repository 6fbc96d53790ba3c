#pragma once

#include <cstdint>

// Turns the general's record into a new, younger general modelled on a random retainer
// or family general. Returns false, leaving the record alone, when no record can serve
// as the model.
bool RegenerateGeneral(uint16_t general);
