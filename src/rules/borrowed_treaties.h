#pragma once

#include <cstdint>

// Relations stay symmetric: both houses' relations toward each other are written.
void LowerRelation(uint8_t a, uint8_t b, int amount);  // to 1 at least
void RaiseRelation(uint8_t a, uint8_t b, int amount);  // to 100 at most

// 5 when the largest living house holds at most 1000 kokudaka, down to 1 above 10000.
int LargestHouseFactor();
// The house becomes the overlord's subordinate; its own treaties end.
void MakeSubordinate(uint8_t overlord, uint8_t house);
// The vassal's corps and castles pass to the overlord and the vassal house ends.
void MergeVassalHouse(uint8_t overlord, uint8_t vassal);
