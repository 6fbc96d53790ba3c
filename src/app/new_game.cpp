#include "app/new_game.h"

// Until the start dialog exists the player always asks for a new game.
int AskStartChoice(TZmMDIClient*) {
    return 0;
}
