#pragma once

class TZmMDIClient;

// The three house phases: every house acts once in the season's turn order.
void RunMilitaryPhase(TZmMDIClient* client);
void RunPoliticalPhase(TZmMDIClient* client);
void RunOperationsPhase(TZmMDIClient* client);
