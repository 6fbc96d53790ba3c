/*
 * Opens a corps list for a command and reads back the marked corps. The command's functions are
 * entered in CommandListTable before the list is opened and built.
 */
#include "rules/two_step_start.h"

#include "data/game_records.h"
#include "rules/command_list_marks.h"
#include "rules/game_view.h"
#include "rules/player_command_effects.h"

void StartTwoStepCommand(const TwoStepStart& start, const CommandListFunctions& functions) {
    if (View().CommandListOpen()) return;
    CommandListTable[start.command] = functions;
    View().OpenCorpsCommandList(start.command, start.caption);
    Game.commandNumber = start.command;
    SetCommandTitle(start.title);
    View().RefreshPalettes();
    View().BuildCorpsSelection();
    Display.ListAltColumns = 0;
    Game.cmdTally = int16_t(start.tally);
    Game.cmdCost = int16_t(start.cost);
    View().CreateCommandList();
    View().ShowCorpsList();
    View().ShowMessage(start.prompt);
}

// An id outside the corps table becomes kNoCorps, so callers have one value to test before
// indexing Gun.
uint16_t MarkedActingCorps() {
    const int id = ListEntryId(FirstMarkedListEntry());
    return id >= 0 && id < kGunCount ? uint16_t(id) : kNoCorps;
}
