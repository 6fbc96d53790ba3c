#pragma once

#include <cstdint>

// Phases of the command palettes, as the phase counter numbers them.
enum CommandPhase : int {
    PhaseGunbi = 2,     // 軍備
    PhaseSeiryaku = 3,  // 政略
    PhaseSakusen = 4,   // 作戦
};

// Starts command n unless the running one may not be left; 5 ends the player's phase.
void SelectCommand(uint8_t n);
// Closes the windows of running command n; false when that command cannot be left.
bool CloseCommandWindows(int32_t n);
// The end of every command: the phase's buttons come back and no command runs.
void LeaveCommand();

// The player's turn inside a house phase: begin, the held polling entry, end.
void BeginCommandPhase();
void PollCommandPhase();
void EndCommandPhase();

// Availability of the phase's commands and the label of command 58.
void EvaluatePhaseCommands();

void OpenCommandPalette(int phase);
void CloseCommandPalette(int phase);
void ShowCommandPalette(int phase, int showCommand);
void OpenPhaseCommandPalette();
