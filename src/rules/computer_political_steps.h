#pragma once

#include <cstdint>

// The computer house's diplomatic and domestic steps of its political turn, in the order the
// political step list calls them. Each works on Game.currentHouse; where the player's house
// is the partner it is asked or told.
void SendEnvoysAI();
void FloodControlAI();
void FreeMarketAI();
void PoachGeneralsAI();
void AgitateNeighborsAI();
void OfferAlliancesAI();
void DemandSubordinationAI();
void AbsorbVassalsAI();
void BreakAlliancesAI();

// The general the corps would try to win over, or 0xFFFF.
uint16_t PickPoachTargetAI(uint16_t corps);
unsigned PoachTargetValue(uint16_t general);
void ExecutePoachingAI(uint16_t corps, uint16_t general);
int LargestHouseFactorAI();
