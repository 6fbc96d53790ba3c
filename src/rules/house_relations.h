#pragma once

#include <cstdint>

// Relations between houses are symmetric and stay within 1-100.
void LowerRelation(uint8_t a, uint8_t b, int amount);
void RaiseRelation(uint8_t a, uint8_t b, int amount);
// 1 (a house above 10000 kokudaka) to 5 (none above 1000), from the largest living house.
int LargestHouseFactor();
// S becomes O's subordinate: S's own treaties end, its vassals become independent.
void MakeSubordinate(uint8_t overlord, uint8_t house);
// The vassal's corps and castles pass to the overlord and the vassal house ends; a corps the
// overlord has no room for is disbanded.
void MergeVassalHouse(uint8_t overlord, uint8_t vassal);
void LowerRelationAfterAgitation(uint16_t corps, uint8_t province);
void ImproveRelationByEnvoy(uint8_t house, uint8_t other, uint16_t envoyCorps);
