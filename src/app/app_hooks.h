#pragma once

// Gives the file layer, the game files and the sound cues the program's own answers: the
// sequencer and input of the settings block, the window layout, the new-game steps, the
// program directory. Installed once at start-up; the answers follow the settings as they change.
void InstallAppHooks();
