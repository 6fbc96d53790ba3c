#pragma once

#include <cstdint>

// aiTarget on the castles the house may attack: independents (but a dormant monto's) and the
// castles of houses it dislikes below its threshold that it is not courting this season.
void MarkHostileCastlesByRelation(uint8_t house);
