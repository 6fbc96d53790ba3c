#pragma once

#include <cstdint>

class GameSteps;

// The three house phases: every house acts once in the season's turn order.
void RunMilitaryPhase(GameSteps& steps);
void RunPoliticalPhase(GameSteps& steps);
void RunOperationsPhase(GameSteps& steps);

void BeginMilitaryPhase();
void BeginPoliticalPhase();
void BeginOperationsPhase();

// The player's turn by the full step code: begin, wait for the player, end.
void BeginPlayerMilitaryTurn(uint32_t code);
void BeginPlayerPoliticalTurn(uint32_t code);
void BeginPlayerOperationsTurn(uint32_t code);

// Per phase (military, political, operations) the index into the turn order of the house
// whose turn runs; not saved.
extern int32_t PhaseTurnPosition[3];
