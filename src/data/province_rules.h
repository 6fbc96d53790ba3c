#pragma once

#include <cstdint>

// Provinces, castles and the links between them.
uint8_t GetCastleProvince(uint16_t castle);  // 0xFF when no province holds it
// The house's weighted share (0-100) of the province's castles; 0xFF gives the independents'.
int GetProvinceShare(uint8_t province, uint8_t house);
void UpdateProvinceRuler(uint8_t province);
uint16_t SumCastleSoldiers(uint16_t castle);
uint16_t SumCastleGuns(uint16_t castle);
uint16_t GetLinkedCastle(uint16_t link);
// 0 when castle a has no link to b.
int GetCastleDistance(uint16_t a, uint16_t b);
int GetMarchCost(uint16_t a, uint16_t b, uint8_t house);
// 1 unless a castle of house a links to a castle of house b.
int HousesNotAdjacent(uint8_t a, uint8_t b);
