#include "turn/command_palette_factory.h"

#include "turn/command_control.h"

TWindow* MakeCommandPalette(int, const std::string&, bool) {
    return nullptr;
}

void RefreshCommandPaletteButtons(TWindow*) {
    EvaluatePhaseCommands();
}
