#pragma once

class TZmMDIClient;

// The start dialog: 0 new game, 1 continue a saved game; quitting closes the program (2).
int AskStartChoice(TZmMDIClient* client);
