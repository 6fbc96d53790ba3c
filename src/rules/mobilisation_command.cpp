/*
 * Asks the player to confirm 総動員 at the cost shown, applies it when ConfirmDeclined returns 0, and
 * refreshes the palettes and leaves the command either way.
 */
#include <cstdio>

#include "data/game_records.h"
#include "rules/domestic_rules.h"
#include "rules/game_view.h"
#include "rules/operation_command_common.h"
#include "rules/operation_commands.h"

void RunGeneralMobilization() {
    SetOperationCommand(48, "［作戦： 総動員 ］");
    View().ShowMessage("");
    const uint8_t house = SysDat.playerHouse;
    char text[80];
    std::snprintf(text, sizeof text, "全兵力を動員しますか(CP%2d)", GeneralMobilisationCost(house));
    if (View().ConfirmDeclined(text, "決定", "中止") == 0) ApplyGeneralMobilisation(house);
    View().RefreshPalettes();
    View().LeaveCommand();
}
