#include "screen/corps_command_lists.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "screen/command_list_second_step.h"

namespace {

struct CorpsCommandList {
    int command;
    ListPalette* (*make)(TWindow* parent, const char* caption);
};

template <class Client, class Palette>
ListPalette* Make(TWindow* parent, const char* caption) {
    return new Palette(parent, caption, new Client);
}

const CorpsCommandList kCorpsCommandLists[] = {
    {40, Make<Com40ListClient, Com40ListPalette>}, {41, Make<Com41ListClient, Com41ListPalette>},
    {42, Make<Com42ListClient, Com42ListPalette>}, {52, Make<Com52ListClient, Com52ListPalette>},
    {53, Make<Com53ListClient, Com53ListPalette>}, {54, Make<Com54ListClient, Com54ListPalette>},
};

}  // namespace

void OpenCorpsCommandList(int command, const char* caption) {
    for (const CorpsCommandList& list : kCorpsCommandLists) {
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
