#pragma once

class TZmMDIClient;

// The start dialog: 0 new game, 1 continue a saved game; quitting closes the program (2).
int AskStartChoice(TZmMDIClient* client);
// A new game's house: sets playerHouse and renumbers its corps.
void StartNewGame();
// Sets the difficulty.
void AskDifficulty();
