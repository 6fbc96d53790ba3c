/*
 * Checks every garrison slot, so gaps between corps do not matter.
 */
#include "screen/borrowed_castle_corps.h"

#include "data/game_records.h"

int CountCastleCorps(uint16_t castle) {
    int n = 0;
    for (uint16_t corps : Siro[castle].garrison)
        if (corps != kNoCorps) ++n;
    return n;
}
