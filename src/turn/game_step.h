#pragma once

class TZmMDIClient;

// One entry of the main step table: the game's step per idle pass. False when a step is already
// running (a nested loop's pass): then the pass has nothing to do.
bool RunGameStep(TZmMDIClient* client);
// Entry 1: a fresh start of the table.
void ResetTurnState();
// Entry 67.
void FinishGame(TZmMDIClient* client);
// Scripts check the failure road with this: the next step throws.
void FailNextGameStep();
