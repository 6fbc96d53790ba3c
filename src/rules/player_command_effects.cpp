/*
 * Charges commands to a house and walks the marked corps rows of the open list, asking before each
 * one. RunMarkedCorps reads the marks in the shared list buffer, clears the Game counters on a
 * refusal and leaves the deed itself to its callback.
 */
#include "rules/player_command_effects.h"

#include <cstdio>

#include "data/game_records.h"
#include "rules/command_list_marks.h"
#include "rules/game_view.h"
#include "rules/season_announcement.h"

void SetCommandTitle(const char* title) {
    std::snprintf(Game.messagePrefix, sizeof Game.messagePrefix, "%s", title);
}

void PayPlayerCommand(int cp, int gold) {
    PayHouse(SysDat.playerHouse, cp, gold);
}

void PayHouse(uint8_t house, int cp, int gold) {
    if (house >= kDaimCount) return;
    DaimData& d = Daim[house];
    // A cost above the stock empties it instead of wrapping the unsigned field: 2 CP against a
    // cost of 3 leaves 0.
    d.cp = uint8_t(d.cp > cp ? d.cp - cp : 0);
    const uint32_t have = d.gold;
    d.gold = have > uint32_t(gold) ? have - uint32_t(gold) : 0;
}

void RedrawCorpsList() {
    View().FillCorpsRows();
    View().ShowCorpsListFooter();
}

int RunMarkedCorps(const std::function<std::string(uint16_t)>& question,
                   const std::function<void(uint16_t)>& act) {
    int result = 1;
    for (int i = 0; i < kListBufferSize; ++i) {
        // The cast turns a negative id into a large number, so the one range test also skips rows
        // without a corps.
        if (!IsListEntryMarked(i) || uint16_t(ListEntryId(i)) >= kGunCount) continue;
        const uint16_t corps = uint16_t(ListEntryId(i));
        if (View().ConfirmDeclined(question(corps), "決定", "中止")) {
            Game.cmdTally = Game.cmdCost = 0;
            UnmarkListEntry(i);
            RedrawCorpsList();
            continue;
        }
        act(corps);
        // One accepted corps is enough for 0, even if later rows are declined.
        result = 0;
    }
    Display.MapRecolourHold = 1;
    View().RefreshDaimPalette();
    View().RefreshKuniPalette();
    return result;
}

std::string CommanderText(uint16_t corps) {
    if (corps >= kGunCount || Gun[corps].members[0] >= kBusyoCount) return {};
    return BusyoNameText(Gun[corps].members[0]);
}
