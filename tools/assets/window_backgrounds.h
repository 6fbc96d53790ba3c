#pragma once

#include <string>

// GF\: the backgrounds of the shell dialogs, the main palettes, the info windows, the lists
// and the command palettes.
void WriteWindowBackgrounds(const std::string& gameDir);
