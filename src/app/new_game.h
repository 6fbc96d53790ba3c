#pragma once

#include <cstdint>

class TZmMDIClient;

// The start dialog: 0 new game, 1 continue a saved game; quitting ends the program (2).
int AskStartChoice(TZmMDIClient* client);
// A new game's house: sets playerHouse and renumbers its corps.
void StartNewGame();
// The house dialog for a province's castle owners (at most four shown): a house, or 0xFFFF.
uint16_t ChooseHouseInProvince(uint8_t province);
// Moves the house's corps into the player's ids 0, 1, ... in corps-list order; a corps that
// holds one of those ids trades ids with the player's.
void RenumberPlayerCorps(uint8_t house);
// Draws every province neutral, then those with a house's castle as selectable.
void MarkSelectableProvinces();
// Lets the player pick a house by its province on the national map; its own message pump.
uint8_t ChooseHouseOnMap();
// Sets the difficulty.
void AskDifficulty();
// A scenario loaded without a chosen house: the player picks one, the house and corps orders and
// the seed start afresh, the difficulty is asked and the window layout is the default.
void StartScenarioGame();
