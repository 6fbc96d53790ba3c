#pragma once

#include <cstdint>

// Sends each corps lent to the house back to its lender, next to the house's land or to the
// lender's strongest castle; one that finds no room stays with the house for good.
void ReturnReinforcements(uint8_t house);
