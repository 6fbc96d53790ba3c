#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Paths as the game writes them (".\GF\CmnBg.bmp", "D0\SYSTEM.BIN"): "\" and
// "/" separate, "." is the program directory (the current directory), and
// each component is looked up without regard to ASCII case. Components that
// do not exist keep the spelling as written, so a created file is named as
// the game wrote it.
//
// What the game writes lives in the player's data directory instead: a path
// whose first component is a save slot (D0-D7, DP2-DP4, also with ".new" or
// ".old" after it) or the chronicle KANIME.BIN (also with a further suffix)
// resolves there, so that saves outlive the build and the program directory
// stays read-only. The data directory is made when first needed.
std::string ResolveGamePath(const std::string& gamePath);

// $ORVANTI_DATA_DIR, else $XDG_DATA_HOME/orvanti, else ~/.local/share/orvanti.
std::string PlayerDataDirectory();

bool GameFileExists(const std::string& gamePath);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& gamePath, std::vector<uint8_t>& out);
