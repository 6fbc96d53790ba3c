#pragma once

#include <cstdint>

inline constexpr int kCommandCount = 60;
inline constexpr int kCommandLabelSize = 14;

// Pseudo-commands of the menu and the end-of-phase button.
enum PseudoCommand : uint8_t {
    CommandLoad = 0,
    CommandSave = 1,
    CommandQuit = 3,
    CommandEndPhase = 5,
    CommandVassalProvinces = 58,
};

// Per command number its label; a real command's label ends with its cost digit. Unused
// numbers read "**********". Label 58 follows the player's standing toward an overlord.
extern char CommandLabelTable[kCommandCount][kCommandLabelSize];
