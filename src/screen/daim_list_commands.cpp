#include "screen/daim_list_commands.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "rules/command_list_functions.h"
#include "screen/command_list_factory.h"
#include "screen/daimyo_rows.h"

void Com08DaimListClient::OnPickHouse(int house) {
    if (auto buy = CommandListTable[8].houseInfo) buy(house);
}

void HouseActionDaimListClient::OnPickHouse(int house) {
    if (TryPickDaimyoRow(house) != 0) return;
    TWindow* palette = GetParent();
    palette->EnableWindow(false);
    if (CommandListTable[command].houseAction() != 0) {
        palette->EnableWindow(true);
        return;
    }
    Settings.PickResultCell = 0;
    CloseWindow();
}

HouseActionDaimListClient::~HouseActionDaimListClient() {
    if (!Settings.ListPaletteOpen) return;
    TWindow* corpsList = WindowSlots[SlotCommandList];
    if (Settings.PickResultCell != 0) {
        corpsList->EnableWindow(true);
        OpenCommandList();
        return;
    }
    WindowSlots[SlotCommandList] = nullptr;
    delete corpsList;
}
