#pragma once

#include <cstdint>

// 1 when the general leaves no successor (his troops go to DistributeTroops), else 0.
int DecideNoHeir(uint8_t house, uint16_t general);
// Hands out soldiers and guns (in tens) one by one over the house's best corps first;
// whatever no member can take is lost.
void DistributeTroops(uint8_t house, int soldiers, int guns);
