#pragma once

#include <cstdint>

// 0 when a corps may withdraw from one castle into the other, else 1.
int IsRetreatBlocked(uint16_t from, uint16_t to);
// The first castle, in link order, a corps of `from` may withdraw into; 0xFFFF when none.
uint16_t FindRetreatCastle(uint16_t from);
// Free garrison slots of the castles a corps of `from` may withdraw into.
int CountRetreatSlots(uint16_t from);
// Index 0-2 of the corps in the castle's garrison list, 0xFFFF when absent; corps 0xFFFF
// finds a free slot.
uint16_t FindGarrisonSlot(uint16_t castle, uint16_t corps);
// Into the castle's last garrison slot, the corps' castle set and the lists compacted; false
// (nothing changed) when the castle has no free garrison slot.
bool PlaceInGarrison(uint16_t corps, uint16_t castle);
// Moves the occupied unit slots of each corps group to its front, then the occupied groups
// to the front of the side.
void CompactBattleUnits(int side);
