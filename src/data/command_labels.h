#pragma once

#include "data/command_numbers.h"

inline constexpr int kCommandCount = 60;
inline constexpr int kCommandLabelSize = 14;

// Per command number its label; a real command's label ends with its cost digit. Unused
// numbers read "**********". Label 58 follows the player's standing toward an overlord.
extern char CommandLabelTable[kCommandCount][kCommandLabelSize];
