/*
 * Gives the game's global records, settings and screen state fresh values by plain assignment,
 * without closing windows first.
 */
#include "support/game_globals_guard.h"

#include <algorithm>
#include <iterator>

#include "app/window_settings.h"
#include "battle/battle_state.h"
#include "data/game_records.h"
#include "rules/house_phases.h"
#include "screen/corps_list_window.h"
#include "screen/daim_list.h"
#include "screen/general_list_sort.h"
#include "screen/general_list_window.h"
#include "screen/list_client.h"
#include "screen/message_line.h"
#include "screen/screen_view.h"

namespace {

// N is deduced from the array, so a bare pointer does not compile; Record{} keeps default member
// initialisers, which a byte fill would skip.
template <class Record, size_t N>
void Clear(Record (&records)[N]) {
    std::fill(std::begin(records), std::end(records), Record{});
}

}  // namespace

void GameGlobalsGuard::ResetGameGlobals() {
    Clear(Busyo);
    Clear(Gun);
    Clear(Daim);
    Clear(Kuni);
    Clear(Siro);
    Clear(BusyoRenames);
    Clear(SiroRenames);
    SysDat = SysDatBlock{};
    Game = GameState{};
    Display = DisplayState{};
    Settings = WindowSettings{};
    // Sets the pointers to null and deletes no window.
    Clear(WindowSlots);
    HoveredListRow = HoveredCorpsRow = HoveredGeneralRow = HotDaimListCell = -1;
    GeneralListSortKey = 1;
    MessageLabel.clear();
    MessageText.clear();
    MessageColour = TColor::White();
    Clear(PhaseTurnPosition);
    Battle = BattleState{};
    BattleMessageSide = 1;
    InstallScreenView();
}
