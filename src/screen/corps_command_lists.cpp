/*
 * Maps six command numbers to the factories of their corps lists and opens such a list in two
 * steps. OpenCorpsCommandList builds the palette, stores it in the command list slot and sets its
 * list kind. CreateCommandList later creates the window of whatever the slot holds, and does
 * nothing if it is empty.
 */
#include "screen/corps_command_lists.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/command_numbers.h"
#include "screen/command_list_second_step.h"

namespace {

struct CorpsCommandList {
    int command;
    ListPalette* (*make)(TWindow* parent, const char* caption);
};

const CorpsCommandList kCorpsCommandLists[] = {
    {CommandPoaching, MakeCommandList<Com40ListClient, Com40ListPalette>},
    {CommandAgitation, MakeCommandList<Com41ListClient, Com41ListPalette>},
    {CommandCourtEnvoy, MakeCommandList<Com42ListClient, Com42ListPalette>},
    {CommandSabotage, MakeCommandList<Com52ListClient, Com52ListPalette>},
    {CommandProvisionBurning, MakeCommandList<Com53ListClient, Com53ListPalette>},
    {CommandEnemyConfusion, MakeCommandList<Com54ListClient, Com54ListPalette>},
};

}  // namespace

void OpenCorpsCommandList(int command, const char* caption) {
    for (const CorpsCommandList& list : kCorpsCommandLists) {
        // A command without a row runs off the end of the table and leaves the slot as it was.
        if (list.command != command) continue;
        ListPalette* palette = list.make(Settings.TheMdiClient, caption);
        WindowSlots[SlotCommandList] = palette;
        palette->Client()->SetListKind(ListKindCorps);
        return;
    }
}

void CreateCommandList() {
    if (TWindow* palette = WindowSlots[SlotCommandList]) palette->Create();
}
