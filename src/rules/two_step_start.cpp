#include "rules/two_step_start.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/game_records.h"
#include "rules/command_list_marks.h"
#include "rules/game_view.h"
#include "rules/player_command_effects.h"
#include "screen/list_palette.h"

void StartTwoStepCommand(const TwoStepStart& start, const CommandListFunctions& functions) {
    if (Settings.ListPaletteOpen || !Settings.TheMdiClient) return;
    CommandListTable[start.command] = functions;
    ListPalette* palette = start.make(Settings.TheMdiClient, start.caption);
    WindowSlots[SlotCommandList] = palette;
    Game.commandNumber = start.command;
    SetCommandTitle(start.title);
    View().RefreshPalettes();
    palette->Client()->SetListKind(ListKindCorps);
    View().BuildCorpsSelection();
    Display.ListAltColumns = 0;
    Game.cmdTally = int16_t(start.tally);
    Game.cmdCost = int16_t(start.cost);
    palette->Create();
    View().ShowCorpsList();
    View().ShowMessage(start.prompt);
}

uint16_t MarkedActingCorps() {
    const int id = ListEntryId(FirstMarkedListEntry());
    return id >= 0 && id < kGunCount ? uint16_t(id) : kNoCorps;
}
