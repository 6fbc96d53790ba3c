/*
 * Opens the house lists of five commands and carries a pick through to its action. OpenHouseList
 * sets Settings.PickResultCell to 1, and a completed action sets it to 0 before closing the list.
 * The client's destructor reads that value to choose between going back to the corps list and
 * deleting it. ShowEnvoyResult borrows the house list's slot for a result list that lasts only for
 * a pause.
 */
#include "screen/daim_list_commands.h"

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/command_numbers.h"
#include "data/records.h"
#include "rules/command_list_functions.h"
#include "screen/command_list_factory.h"
#include "screen/daimyo_rows.h"
#include "screen/message_line.h"
#include "turn/pause.h"

namespace {

constexpr int kResultPause = 20;

// Gives every palette and client pair the same function signature, so that the table can hold them
// as plain pointers.
template <class Palette, class Client>
DaimListPalette* MakeHouseList(const char* title) {
    return new Palette(Settings.TheMdiClient, title, new Client);
}

struct HouseList {
    int command;
    const char* title;
    DaimListPalette* (*make)(const char* title);
};

const HouseList kHouseLists[] = {
    {CommandReinforcementRequest, "大名一覧(援軍要請)",
     MakeHouseList<Com33DaimListPalette, Com33DaimListClient>},
    {CommandEnvoy, "大名一覧(使者派遣)", MakeHouseList<Com36DaimListPalette, Com36DaimListClient>},
    {CommandSubordination, "大名一覧(大名従属)",
     MakeHouseList<Com37DaimListPalette, Com37DaimListClient>},
    {CommandVassalage, "大名一覧(大名臣従)",
     MakeHouseList<Com38DaimListPalette, Com38DaimListClient>},
    {CommandAllianceBreak, "大名一覧(同盟破棄)",
     MakeHouseList<Com39DaimListPalette, Com39DaimListClient>},
};

}  // namespace

void Com08DaimListClient::OnPickHouse(int house) {
    if (auto buy = CommandListTable[CommandDaimyoInfo].houseInfo) buy(house);
}

// A nonzero result from TryPickDaimyoRow ends the pick with the list unchanged. Otherwise the
// frame is disabled while the action runs, so it takes no further clicks; a nonzero result from
// the action enables it again for another pick.
void HouseActionDaimListClient::OnPickHouse(int house) {
    if (TryPickDaimyoRow(house) != 0) return;
    TWindow* palette = GetParent();
    palette->EnableWindow(false);
    if (CommandListTable[command].houseAction() != 0) {
        palette->EnableWindow(true);
        return;
    }
    // Must come before CloseWindow, because the destructors take a value other than 0 as a list
    // closed without a completed action.
    Settings.PickResultCell = 0;
    CloseWindow();
}

// With PickResultCell still 1 the corps list is enabled and opened again for another choice. With
// 0 the action is done and the corps list goes too; its slot is emptied first so that it never
// points to a deleted window.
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

void OpenHouseList(int command, uint16_t envoy, const std::string& prompt) {
    if (Settings.DaimListPaletteOpen) return;
    for (const HouseList& h : kHouseLists) {
        if (h.command != command) continue;
        DaimListPalette* palette = h.make(h.title);
        WindowSlots[SlotDaimList] = palette;
        // The lock has to be set before Create, since SetupWindow is where the class buttons are
        // hidden.
        palette->Client()->LockDaimListFilter(true);
        // The cast is unchecked: each client in kHouseLists must derive from
        // HouseActionDaimListClient.
        static_cast<HouseActionDaimListClient*>(palette->Client())->SetActingCorps(envoy);
        BuildDaimyoSelection();
        FormatDaimyoRow();
        ShowMessage(prompt);
        Settings.PickResultCell = 1;
        palette->Create();
        return;
    }
}

// An open list of another kind has no acting corps and gives kNoCorps, just as no list does.
uint16_t HouseListActingCorps() {
    auto* list = dynamic_cast<HouseActionDaimListClient*>(DaimyoListClient());
    return list ? uint16_t(list->GetActingCorps()) : kNoCorps;
}

void ReturnHouseList() {
    TWindow* list = WindowSlots[SlotDaimList];
    if (!Settings.DaimListPaletteOpen || !list) return;
    // Only the position comes from the settings; the window keeps its present size.
    const WindowPos& at = Settings.PalettePos[PosDaimList];
    const TRect r = list->GetWindowRect();
    list->MoveWindow(at.x, at.y, r.Width(), r.Height());
}

void ShowEnvoyResult() {
    TWindow* houseList = WindowSlots[SlotDaimList];
    auto* result = new Com36InfoDaimListPalette(Settings.TheMdiClient, "大名一覧(使者派遣結果)",
                                                new Com36InfoDaimListClient);
    result->Client()->LockDaimListFilter(true);
    WindowSlots[SlotDaimList] = result;
    BuildDaimyoSelection();
    FormatDaimyoRow();
    result->Create();
    ShowPause(kResultPause);
    delete result;
    // The result shares the house list's slot and open flag: the house list is still open.
    WindowSlots[SlotDaimList] = houseList;
    Settings.DaimListPaletteOpen = 1;
}
