/*
 * Runs the retirement of one general per confirmation. A pick only marks the row and counts its
 * cost; ExecuteRetirement then takes the first marked row, asks, charges one CP and lets
 * DecideNoHeir choose the outcome. With a successor the same general index lives on with new
 * contents, otherwise RetireWithoutHeir removes him and shares out his troops.
 */
#include "data/castle_relations.h"
#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/regeneration.h"
#include "data/slot_lookups.h"
#include "data/succession.h"
#include "rules/game_view.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"
#include "rules/season_announcement.h"

// 武将隠居: a retiring general hands his record to a successor, or leaves without heir.

namespace {

constexpr char kPrompt[] = "隠居させる武将を選択して下さい(CP 1)";
constexpr int kRetirementAge = 45;

int FirstMarkedIndex() {
    for (int i = 0; i < kListBufferSize; ++i) {
        const ListEntry& e = Game.ListBuffer[i];
        if (e.id != -1 && (e.type & kRowMarked)) return i;
    }
    return -1;
}

void Tell(const std::string& text) {
    View().PlaySoundEffect(0);
    View().ShowMessage(text);
}

void RetireWithoutHeir(uint16_t general) {
    // Troops and corps number are read before the removal, since they are needed after the general
    // has left his corps.
    const int soldiers = Busyo[general].soldiers, guns = Busyo[general].guns;
    const uint16_t corps = Busyo[general].corps;
    RemoveGeneralFromCorps(general);
    if (corps < kGunCount) {
        ReorderCorpsMembers(corps);
        // After the reordering an empty first place means the corps has nobody left. Its castle is
        // noted before disbanding so that the garrison list can still be compacted.
        if (Gun[corps].members[0] == kNoGeneral) {
            const uint16_t castle = Gun[corps].castle;
            DisbandCorps(SysDat.playerHouse, corps, castle);
            if (castle < kSiroCount) CompactCastleCorpsLists(castle);
        }
    }
    DistributeTroops(SysDat.playerHouse, soldiers, guns);
    Tell(Printed("%12sの跡継ぎは、いませんでした", BusyoNameText(general).c_str()));
    RebuildGeneralList();
    MarkCastleRelations(SysDat.playerHouse);
    View().ShowPause(20);
    View().ShowMessage(kPrompt);
}

}  // namespace

void BeginRetirement() {
    StartListCommand({19, "［軍備：武将隠居］", 0, 0, 0, 1, 0, kPrompt});
}

// Returns 0 when the row was marked and 1 when nothing changed. The refusals are tested in order
// and only the first that applies is shown.
int PickRetirementGeneral(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e) return 1;
    const BusyoData& b = Busyo[uint16_t(e->id)];
    const char* refusal = nullptr;
    // The CP of earlier retirements is paid already: one more needs one more CP.
    if (PlayerDaim().cp < Game.cmdCostStep)
        refusal = "ＣＰが、足りません";
    else if (b.corps < kGunCount && (Gun[b.corps].flags & kCorpsVassal))
        refusal = "臣従武将は、隠居できません";
    else if (b.status != 0)
        refusal = "当主・世継武将は、隠居できません";
    else if (b.age < kRetirementAge)
        refusal = "隠居可能な武将は、４５歳以上です";
    if (refusal) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    // Counts the pick only; the house's CP is not touched until ExecuteRetirement.
    Game.cmdCost = int16_t(Game.cmdCost + 1);
    e->type |= kRowMarked;
    RedrawGeneralPick(index);
    return 0;
}

// A mark cannot be taken back here; declining the question in ExecuteRetirement clears it.
int UnpickRetirementGeneral(int) {
    return 1;
}

int ExecuteRetirement() {
    const int index = FirstMarkedIndex();
    if (index < 0) return 1;
    ListEntry& e = Game.ListBuffer[index];
    const uint16_t general = uint16_t(e.id);
    const std::string ask = Printed("%sに、隠居を命じますか", BusyoNameText(general).c_str());
    // A non-zero answer means declined: cost and mark are reset, so the list can be used again
    // with no CP spent.
    if (View().ConfirmDeclinedOn(View().CommandListWindow(), ask) != 0) {
        Game.cmdCost = 0;
        e.type &= uint8_t(~kRowMarked);
        RedrawGeneralPick(index);
        return 1;
    }
    DaimData& d = PlayerDaim();
    if (d.cp > 0) d.cp = uint8_t(d.cp - 1);
    View().RefreshDaimPalette();
    // Shown before RegenerateGeneral, because afterwards the same index yields the successor's
    // name, which the later message relies on.
    Tell(Printed("%sは、隠居しました", BusyoNameText(general).c_str()));
    if (DecideNoHeir(SysDat.playerHouse, general)) {
        RetireWithoutHeir(general);
    } else {
        RegenerateGeneral(general);
        // The row now stands for the successor, so the mark of the retired general must go.
        e.type = 0;
        Tell(Printed("代わりに%sが、あとを継ぎました", BusyoNameText(general).c_str()));
        View().FillGeneralRows();
        View().ShowGeneralListFooter();
    }
    RefreshAfterAction();
    return 0;
}
