/*
 * Leads the player from a list of slot or scenario lines to a loaded game, and from the running
 * game to a saved slot. Saves and scenarios share one index range, in which the scenarios start at
 * kFirstScenario. A dialog result of 1000 or more carries a row, and anything lower is a cancel.
 * The running game is replaced only after the choice is made and the image has been read and
 * checked.
 */
#include "app/slot_menu.h"

#include <array>
#include <memory>
#include <string>

#include "app/start_dialogs.h"
#include "app/window_layout.h"
#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/castle_relations.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "data/slot_image.h"
#include "screen/main_map.h"
#include "screen/sub_map.h"
#include "turn/view_refresh.h"

int NewOrOpenGame(TZmMDIClient* client, int choice) {
    ShowAllPalettes(SW_HIDE);
    int result;
    if (choice == 1) {
        std::array<std::string, 11> lines;
        std::array<bool, 11> enabled{};
        for (int i = 0; i < kFirstScenario; ++i) {
            ReadSlotHeader(i);
            // A row is selectable only if its header could be formatted as a line; saving ignores
            // this result.
            enabled[i] = FormatSlotLine(i, lines[i]);
        }
        result = RunSlotDialog(client, false, lines, enabled);
    } else {
        std::array<std::string, 4> lines;
        for (int k = 0; k < 4; ++k) {
            ReadSlotHeader(kFirstScenario + k);
            FormatSlotLine(kFirstScenario + k, lines[k]);
        }
        result = RunScenarioDialog(client, lines);
    }
    if (result < 1000) {
        ShowAllPalettes(SW_SHOW);
        return 1;
    }
    // Result 1002 means slot 2 when continuing, but index kFirstScenario + 2 for a new game.
    const int index = choice == 1 ? result - 1000 : result - 1000 + kFirstScenario;
    // A damaged slot is refused before anything of the running game goes.
    const std::unique_ptr<SlotImage> image = ReadCheckedSlot(index);
    if (!image) {
        ShowAllPalettes(SW_SHOW);
        return 1;
    }
    McMainMapClient* map = MainMapClient();
    // Map clicks are switched off while the game is replaced, and the former modes return once the
    // windows are open again.
    const int32_t left = map ? map->leftClickMode : MapClickNone;
    const int32_t right = map ? map->rightClickMode : MapClickNone;
    if (map) map->leftClickMode = map->rightClickMode = MapClickNone;
    if (choice == 0 && client) {
        // The house is chosen on the national map, so the frame and the map show first.
        if (TWindow* frame = client->GetParent()) frame->Show(SW_SHOW);
        if (TWindow* mapFrame = Settings.MainMapFrame) {
            // SWP_NOZORDER makes HWND_TOP count for nothing, so the frame only goes to the corner
            // at its stored size, without being activated.
            mapFrame->SetWindowPos(HWND_TOP, 0, 0, Settings.MainMapFrameSize.cx,
                                   Settings.MainMapFrameSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
            mapFrame->Show(SW_SHOWNA);
        }
    }
    CloseAllPalettes();
    LoadSlotImage(index, *image);
    ReopenWindows();
    if (map) {
        map->leftClickMode = left;
        map->rightClickMode = right;
    }
    // A house or province number at or past its count is no valid index, so its step is skipped.
    if (SysDat.playerHouse < kDaimCount) MarkCastleRelations(SysDat.playerHouse);
    if (Display.CurrentProvince < kKuniCount) ShowProvinceOnSubMap(Display.CurrentProvince);
    CenterMainMapOnSubMapView(MainMapClient());
    return 0;
}

int RunSaveDialog() {
    SlotHeaderCache[7] = ComposeHeader();
    std::array<std::string, 11> lines;
    std::array<bool, 11> enabled;
    enabled.fill(true);
    for (int i = 0; i < kFirstScenario; ++i) {
        ReadSlotHeader(i);
        FormatSlotLine(i, lines[i]);
    }
    const int result = RunSlotDialog(Settings.TheMdiClient, true, lines, enabled);
    if (result < 1000) return -1;
    // A failed save counts as not saved, so the scenario-end command keeps the game.
    return SaveGameToSlot(result - 1000) ? 0 : -1;
}
