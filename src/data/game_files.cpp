#include "data/game_files.h"

// Until the game files can be read there is nothing to check or open: the
// player is sent back to the start dialog as if the dialog was cancelled.
void CheckScenarioFiles() {}
int NewOrOpenGame(TZmMDIClient*, int) {
    return 1;
}
