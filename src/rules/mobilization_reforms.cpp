/*
 * Runs the player's two mobilisation reforms. Each pays its CP, sets reformDone and changes the
 * rate before Reformed prints the new value; declining changes nothing on the house and just
 * leaves the command.
 */
#include <cstring>

#include "data/game_records.h"
#include "rules/game_view.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"
#include "rules/player_command_effects.h"

// 兵農分離 and 郷士制度: a question, the reform, and the command ends.

namespace {

constexpr int kMostMobilisation = 100;

void Reformed(const char* format, const DaimData& d) {
    View().ShowMessage(Printed(format, d.mobilisation));
    View().RefreshDaimPalette();
    View().ShowPause(20);
}

}  // namespace

void RunMobilizationRaise() {
    std::strcpy(Game.messagePrefix, "［軍備：兵農分離］");
    if (View().ConfirmDeclined("兵農分離を行ないますか(CP 5)") == 0) {
        DaimData& d = PlayerDaim();
        PayPlayerCommand(5, 0);
        d.reformDone = 1;
        // Summed as int and clamped before narrowing: 95 with a step of 10 is stored as 100.
        const int mobilisation = d.mobilisation + d.mobilisationStep;
        d.mobilisation =
            uint8_t(mobilisation > kMostMobilisation ? kMostMobilisation : mobilisation);
        Reformed("動員率が、%3d％に上がりました", d);
    }
    View().LeaveCommand();
}

void RunMobilizationCut() {
    if (View().ConfirmDeclined("郷士制度を行ないますか(CP 2)") == 0) {
        DaimData& d = PlayerDaim();
        PayPlayerCommand(2, 0);
        d.reformDone = 1;
        // A rate below 10 goes to 0, since a negative result would wrap round in uint8_t.
        d.mobilisation = d.mobilisation < 10 ? 0 : uint8_t(d.mobilisation - 10);
        Reformed("動員率が、%3d％に下がりました", d);
    }
    View().LeaveCommand();
}
