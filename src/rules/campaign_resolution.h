#pragma once

#include <cstdint>

class TWindow;

// Carries out the season's attack orders, fights each attacked castle and sends the lent
// corps home. The battles' windows open over `parent`.
void ResolveCampaigns(TWindow* parent);
// One independent corps' order; in a province acting jointly, every corps of its castle with
// the same target marches with it.
void AdvanceIndependentAttack(TWindow* parent, uint16_t corps);
// Moves one house's ordered corps, then fights every castle they attack.
void AdvanceHouseAttacks(TWindow* parent, uint8_t house);
