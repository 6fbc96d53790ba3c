#pragma once

#include <cstdint>
#include <string>

class TWindow;

// Help commands, with the system's values.
enum : uint32_t {
    HELP_CONTEXT = 0x0001,
    HELP_QUIT = 0x0002,
    HELP_CONTENTS = 0x0003,
    HELP_FINDER = 0x000B
};

// Shows a help file (a game path, e.g. ".\VARNETA.HLP") in the help window:
// HELP_FINDER and HELP_CONTENTS at its contents page, HELP_CONTEXT at the
// section numbered `data`; HELP_QUIT closes the window. False, and nothing
// shown, when the file or the section is missing.
bool WinHelp(TWindow* owner, const std::string& helpFile, uint32_t command, uint64_t data);
