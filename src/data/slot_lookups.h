#pragma once

#include <cstdint>

// Slots in the records' fixed lists. Not found is 0xFFFF (kNotFound).
int CountDaimyoCorps(uint8_t house);
// For house 0xFF the corps itself is returned.
uint16_t FindDaimyoCorpsSlot(uint8_t house, uint16_t corps);
// First free corps record in the house's id range; not reserved, the caller fills it.
uint16_t AllocateCorps(uint8_t house);
uint16_t FindCorpsMemberSlot(uint16_t general);
uint16_t FindCorpsGarrisonSlot(uint16_t corps);
uint16_t FindAttackerSlot(uint16_t castle, uint16_t corps);
void CompactCastleCorpsLists(uint16_t castle);
// The castle owner's head first, then family, then the rest, empties last.
void ReorderCorpsMembers(uint16_t corps);
uint16_t FindAllySlot(uint8_t house, uint8_t other);
int CountCorpsMembers(uint16_t corps);
