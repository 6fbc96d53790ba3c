/*
 * Links the castles of the sub map with the rows of the command list in both directions: a picked
 * row marks its castle, and a castle scrolls the list to its first matching row. Both ways read
 * Game.ListBuffer, with Display.ListTopIndex converting between a visible row and a buffer index.
 */
#include "app/window_settings.h"
#include "data/game_records.h"
#include "screen/list_palette.h"
#include "screen/list_rows.h"
#include "screen/sub_map.h"

namespace {

// The first buffer entry whose castle, read by the click mode's list kind, is `castle`.
int FindEntryAtCastle(int32_t mode, int castle) {
    for (int i = 0; i < kListBufferSize; ++i) {
        const int16_t id = Game.ListBuffer[i].id;
        // An id of -1 marks an empty entry; the scan goes past it instead of stopping there.
        if (id != -1 && CastleOfListId(mode, uint16_t(id)) == castle) return i;
    }
    return -1;
}

void ScrollListToEntryAt(int32_t mode, int castle, void (*fillRows)()) {
    if (!Settings.ListPaletteOpen) return;
    ListClient* list = CommandListClient();
    const int index = FindEntryAtCastle(mode, castle);
    if (!list || index < 0) return;
    // MarkListCastleOnSubMap adds this index to the row it is given, so it has to move together
    // with the list.
    Display.ListTopIndex = int16_t(index);
    list->ScrollListTo(index);
    fillRows();
}

}  // namespace

void McSubMapClient::MarkListCastleOnSubMap(int row) {
    if (row == -1) {
        ClearListMark();
        return;
    }
    // Outside the find modes an existing mark stays; row -1 clears it in any mode.
    if (clickMode < SubMapFindGeneral || clickMode > SubMapFindCorps) return;
    ClearListMark();
    // With a top index of 20, row 3 is buffer entry 23.
    const int i = row + Display.ListTopIndex;
    if (i < 0 || i >= kListBufferSize || Game.ListBuffer[i].id == -1) return;
    MarkListIdOnSubMap(uint16_t(Game.ListBuffer[i].id));
}

void McSubMapClient::ForwardCastleToList(int castle) {
    if (!Settings.ListPaletteOpen) return;
    if (ListClient* list = CommandListClient()) list->ForwardMapPick(castle);
}

void McSubMapClient::ScrollListToGeneralAtCastle(int castle) {
    ScrollListToEntryAt(SubMapFindGeneral, castle, FillGeneralRows);
}

void McSubMapClient::ScrollListToCastle(int castle) {
    ScrollListToEntryAt(SubMapFindCastle, castle, FillCastleRows);
}

void McSubMapClient::ScrollListToCorpsAtCastle(int castle) {
    ScrollListToEntryAt(SubMapFindCorps, castle, FillCorpsRows);
}
