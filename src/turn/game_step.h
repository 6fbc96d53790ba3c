#pragma once

class TZmMDIClient;

// One entry of the main step table: the game's step per idle pass.
void RunGameStep(TZmMDIClient* client);
// Entry 1: a fresh start of the table.
void ResetTurnState();
// Entry 67.
void FinishGame(TZmMDIClient* client);
// Scripts check the failure road with this: the next step throws.
void FailNextGameStep();
