#pragma once

// The game's directories by index: 0-7 the player's save slots, 8-10 the automatic saves at the
// end of the military, political and operations phases, 11-14 the scenarios.
inline constexpr int kGameDirectoryCount = 15;
extern const char* const GameDirectories[kGameDirectoryCount];
