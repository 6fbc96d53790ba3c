#pragma once

// Gives the file layer, the game files, the sound cues and the main step table the program's own
// answers: the sequencer and input of the settings block, the window layout, the new-game steps,
// the program directory, the start dialog and the game it opens. Installed once at start-up; the
// answers follow the settings as they change.
void InstallAppHooks();
