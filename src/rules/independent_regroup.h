#pragma once

#include <cstdint>

// The generals of a castle's regular independent corps (or its monto corps) are dealt out
// anew, the strongest four to the first corps and so on; corps left empty are disbanded.
void RegroupIndependentCorps(uint16_t castle);
void RegroupMontoCorps(uint16_t castle);
