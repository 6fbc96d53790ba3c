#pragma once

#include <string>

// The program directory (the current directory at start) with a trailing
// backslash, as the game writes paths; it completes the sound file paths.
extern std::string ProgramDir;

void InitProgramDir();
// ProgramDir followed by `name`.
std::string PrefixProgramDir(const std::string& name);
