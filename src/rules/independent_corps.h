#pragma once

#include <cstdint>

// How the uprisings, mutinies and defections raise independent corps.

inline constexpr int kAnyOwner = -1;
// The castle of the province owned by `owner` (a house, 0xFF or kAnyOwner) without garrison
// with the largest level + terrain (the first on ties); kNoCastle for none.
uint16_t BestEmptyCastle(uint8_t province, int owner);
bool CastleHasGarrison(uint16_t castle);
// The corps into the castle's first free garrison slot, the lists compacted.
void AddToGarrison(uint16_t corps, uint16_t castle);
// A corps taking its stand in a castle: the province's recruit morale, rested, no target.
void StandCorps(uint16_t corps, uint16_t castle);
// A general of an independent corps: no stipend, soldiers at least half the cap and a third
// of the province's kokudaka but at most 500, guns at least minGuns, never above his soldiers.
void ArmIndependent(uint16_t general, uint8_t province, int minGuns);
// The guns a rebel brings at least: (year - 1546) / 5 + 1, never below 0.
int RebelGuns();
// The corps becomes independent corps `into` (a free record): the records are exchanged, it
// leaves every house's list and its castle's garrison, its members follow it.
void ExchangeIntoIndependent(uint16_t corps, uint16_t into);
// The castle falls to independent corps `corps`, which joins its garrison.
void GarrisonIndependent(uint16_t corps, uint16_t castle);
// Free independent corps records.
int CountFreeIndependentCorps();
