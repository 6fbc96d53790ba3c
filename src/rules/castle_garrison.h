/*
 * Counts the corps and the generals in a castle's garrison slots, giving 0 for a castle number out
 * of range, so callers need no range test of their own.
 */
#pragma once

#include <cstdint>

#include "data/game_records.h"
#include "data/slot_lookups.h"

// Occupied garrison slots (0-3) and the generals of the garrison corps (0-12).
inline int CountCastleCorps(uint16_t castle) {
    if (castle >= kSiroCount) return 0;
    int n = 0;
    for (uint16_t corps : Siro[castle].garrison)
        if (corps != kNoCorps) ++n;
    return n;
}
inline int CountCastleGenerals(uint16_t castle) {
    if (castle >= kSiroCount) return 0;
    int n = 0;
    for (uint16_t corps : Siro[castle].garrison)
        if (corps < kGunCount) n += CountCorpsMembers(corps);
    return n;
}
