#pragma once

#include <cstdint>

// What the generals carrying out a mission bring about.

// kind: 0 軍, 1 政, 2 知, 3 忠 (retainers only). Each member grows by 1 with the percent chance.
inline constexpr int kGrowMilitary = 0;
inline constexpr int kGrowPolitics = 1;
inline constexpr int kGrowIntellect = 2;
inline constexpr int kGrowLoyalty = 3;
void GrowCorpsAbilities(uint16_t corps, int kind, int percent);

unsigned GeneralWorth(uint16_t general);
void ImproveRelationByEnvoy(uint8_t house, uint8_t other, uint16_t envoy);
void ApplyFloodControl(uint16_t corps, uint8_t province);
// The gold a market reform by the corps costs at the castle.
int MarketReformCost(uint16_t corps, uint16_t castle);
void ApplyMarketReform(uint16_t corps, uint16_t castle);
// True when the target general went over to the acting corps' house.
bool ResolvePoaching(uint16_t corps, uint16_t general);
void ApplyAgitation(uint16_t corps, uint8_t province);
