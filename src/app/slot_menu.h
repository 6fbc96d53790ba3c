#pragma once

class TZmMDIClient;

// Starts a new game (choice 0) or loads a saved one (1); 1 when the player cancelled or the
// chosen directory was refused (the game goes on where it was).
int NewOrOpenGame(TZmMDIClient* client, int choice);
// 0 when the game was saved; -1 when cancelled or the save failed (which said so).
int RunSaveDialog();
