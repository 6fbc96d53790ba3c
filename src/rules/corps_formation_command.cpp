#include "data/game_records.h"
#include "rules/castle_garrison.h"
#include "rules/game_view.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"

// 軍団編成: a castle with corps and at least two generals opens the organisation window, which
// pays the CP counted here when the player keeps the changes.

void BeginCorpsFormation() {
    StartListCommand(
        {16, "［軍備：軍団編成］", 0, 1, 0, 1, 1, "編成を行なう城を選んで下さい(CP 1)"});
}

int PickCorpsFormationCastle(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e) return 1;
    const uint16_t castle = uint16_t(e->id);
    const char* refusal = nullptr;
    if (Siro[castle].garrison[0] == kNoCorps)
        refusal = "軍団が、いません";
    else if (CountCastleGenerals(castle) < 2)
        refusal = "武将が、足りません";
    else if (PlayerDaim().cp == 0)
        refusal = "ＣＰが、足りません";
    if (refusal) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    Game.cmdCost = int16_t(Game.cmdCost + Game.cmdCostStep);
    e->type |= kRowMarked;
    RedrawCastlePick(index);
    return 0;
}

int UnpickCorpsFormationCastle(int) {
    return 1;
}

void OpenCorpsFormationPalette() {
    for (int i = 0; i < kListBufferSize; ++i) {
        ListEntry& e = Game.ListBuffer[i];
        if (e.id == -1 || !(e.type & kRowMarked)) continue;
        e.type &= uint8_t(~kRowMarked);
        View().OpenOrganizePalette(uint16_t(e.id));
        return;
    }
}
