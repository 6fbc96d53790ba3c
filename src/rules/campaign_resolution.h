#pragma once

#include <cstdint>

class TZmMDIClient;

// Carries out the season's attack orders, fights each attacked castle and sends the lent
// corps home.
void ResolveCampaigns(TZmMDIClient* client);
// One independent corps' order; in a province acting jointly, every corps of its castle with
// the same target marches with it.
void AdvanceIndependentAttack(TZmMDIClient* client, uint16_t corps);
// Moves one house's ordered corps, then fights every castle they attack.
void AdvanceHouseAttacks(TZmMDIClient* client, uint8_t house);
