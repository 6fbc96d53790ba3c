#pragma once

class TZmMDIClient;

// Checks that the scenario files are there.
void CheckScenarioFiles();
// Starts a new game (choice 0) or loads a saved one (1); 1 when the player cancelled.
int NewOrOpenGame(TZmMDIClient* client, int choice);
