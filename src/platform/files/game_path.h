#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Paths as the game writes them (".\GF\CmnBg.bmp", "D0\SYSTEM.BIN"): "\" and
// "/" separate, "." is the program directory (the current directory), and
// each component is looked up without regard to ASCII case. Components that
// do not exist keep the spelling as written, so a created file is named as
// the game wrote it.
std::string ResolveGamePath(const std::string& gamePath);

bool GameFileExists(const std::string& gamePath);
// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& gamePath, std::vector<uint8_t>& out);
