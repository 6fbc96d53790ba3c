/*
 * Raises stipends straight on the live records as generals are picked. BeginStipendRaise takes the
 * snapshot before the list opens, so it holds the values from before the first pick.
 * PickStipendRaiseGeneral then checks, pays and raises, and RedrawStipendRaise shows the result.
 */
#include "data/game_records.h"
#include "data/random.h"
#include "data/record_backup.h"
#include "rules/game_view.h"
#include "rules/house_cost_tables.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"

// 俸禄加増: every pick raises the general at once for 1 CP; closing without 決定 restores them.

namespace {

constexpr int kMostStipend = 250;
constexpr int kMostLoyalty = 200;

}  // namespace

void BeginStipendRaise() {
    SnapshotRecords();
    StartListCommand(
        {17, "［軍備：俸禄加増］", 0, 0, 0, 1, 1, "加増する武将を選択して下さい(CP 1)"});
}

int PickStipendRaiseGeneral(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e || Display.ListAltColumns != 1) {
        View().PlaySoundEffect(0);
        return 1;
    }
    BusyoData& b = Busyo[uint16_t(e->id)];
    DaimData& d = PlayerDaim();
    const char* refusal = nullptr;
    if (b.status != 0)
        refusal = "当主・世継は、できません";
    else if (d.cp < Game.cmdCostStep)
        refusal = "ＣＰが、足りません";
    else if (b.stipend >= kMostStipend)
        refusal = "これ以上、俸禄を上げることはできません";
    // Refusals leave before any record changes, so a refused pick costs nothing.
    if (refusal) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    e->type |= kRowMarked;
    Game.cmdCost = int16_t(Game.cmdCost + 1);
    // Summed as int and capped before narrowing: 240 + 20 would wrap to 4 in a byte, but becomes
    // 250.
    const int stipend = b.stipend + CostForLevel(StipendStepTable, d.level);
    b.stipend = uint8_t(stipend > kMostStipend ? kMostStipend : stipend);
    // The gain is 10 to 30, so a loyalty of 185 ends between 195 and the cap of 200.
    const int loyalty = b.loyalty + 10 + RandomUpTo(20);
    b.loyalty = uint8_t(loyalty > kMostLoyalty ? kMostLoyalty : loyalty);
    d.cp = uint8_t(d.cp - 1);
    View().RefreshDaimPalette();
    // Answered as refused, so the same general can be raised again while CP lasts.
    return 1;
}

int UnpickStipendRaiseGeneral(int) {
    return 1;
}

void RedrawStipendRaise() {
    View().ShowGeneralList();
    RefreshAfterAction();
}
