#pragma once

#include <cstdint>

// Counts and ratings of a house's people and castles.
int CountHouseGenerals(uint8_t house);
// 0 for no general.
int RateGeneral(uint16_t general);
// Slot 0-5 in the house's family list; 0xFFFF when absent.
uint16_t FindFamilyMember(uint8_t house, uint16_t general);
// The family members to the front, in their order.
void CompactFamilyList(uint8_t house);
int CountHouseCastles(uint8_t house);
