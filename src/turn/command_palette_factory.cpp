/*
 * Picks the palette class for a command phase and refreshes the buttons of an existing palette.
 */
#include "turn/command_palette_factory.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "screen/command_palette.h"
#include "turn/command_control.h"

TWindow* MakeCommandPalette(int phase, const std::string& title, bool vertical) {
    TWindow* parent = Settings.TheMdiClient;
    if (!parent) return nullptr;
    switch (phase) {
        case PhaseGunbi:
            return new McGunbiCmdPalette(parent, vertical, title);
        case PhaseSeiryaku:
            return new McSeiryakuCmdPalette(parent, vertical, title);
        case PhaseSakusen:
            return new McSakusenCmdPalette(parent, vertical, title);
        default:
            return nullptr;
    }
}

void RefreshCommandPaletteButtons(TWindow* palette) {
    // For null or a window of another class the cast gives null; the phase's commands are then
    // still evaluated, but no button is touched.
    if (auto* p = dynamic_cast<McCmdPalette*>(palette))
        p->Client()->RefreshCommandButtons();
    else
        EvaluatePhaseCommands();
}
