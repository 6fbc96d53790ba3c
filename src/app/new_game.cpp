#include "app/new_game.h"

// Until the start dialog exists the player always asks for a new game.
int AskStartChoice(TZmMDIClient*) {
    return 0;
}
// Until the house and difficulty dialogs exist no house is chosen and the difficulty stays.
void StartNewGame() {}
void AskDifficulty() {}
