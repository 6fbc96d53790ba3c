/*
 * Runs the player's gun purchase for the current province, counting guns in tens throughout.
 * BeginGunPurchase snapshots the records before paying, then opens the list with the province's
 * stock as the tally. Each pick moves one unit from Game.cmdTally to the row's amount, and the
 * general and province records stay unchanged until ExecuteGunPurchase applies the marked rows.
 */
#include "data/game_records.h"
#include "data/record_backup.h"
#include "rules/game_view.h"
#include "rules/gun_supply_table.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"
#include "rules/player_command_effects.h"

// 鉄砲購入: the purchase is paid when the command starts; the list hands out the province's
// gun stock (tally, in tens).

namespace {

constexpr int kMostGuns = 250;

void BuyGuns(KuniData& k) {
    // A gun level beyond the table uses row 0.
    const GunSupplyRow& row = GunSupplyTable[k.gunLevel <= kGunLevelMax ? k.gunLevel : 0];
    View().ShowMessage(Printed("鉄砲は、%d0丁購入可能です", row.guns));
    k.gunsBoughtFlag = 1;
    PayPlayerCommand(row.cp, int(row.gold));
}

}  // namespace

void BeginGunPurchase() {
    SnapshotRecords();
    KuniData& k = Kuni[Display.CurrentProvince];
    // The flag, set by BuyGuns, stops a second payment when the command is opened again; the
    // remaining stock can still be handed out.
    if (k.gunsBoughtFlag == 0) BuyGuns(k);
    const int stock = k.gunStock;
    if (stock == 0) {
        // Nothing to hand out: no list opens, so nothing else would end the command.
        View().LeaveCommand();
        return;
    }
    StartListCommand({13, "［軍備：鉄砲購入］", int16_t(stock), 1, 0, 0, 0, nullptr});
    View().ShowMessage(Printed("鉄砲は、%d0丁配分可能です", stock));
    View().ShowMessage("武将に鉄砲を与えて下さい");
}

int PickGunPurchaseGeneral(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e || Display.ListAltColumns) {
        View().PlaySoundEffect(0);
        return 1;
    }
    const BusyoData& b = Busyo[uint16_t(e->id)];
    const int guns = b.guns + e->amount;
    const char* refusal = nullptr;
    // The first failing test picks the message. For the last one, 3 units held plus 2 allotted
    // make 5, which a general with 5 soldiers may not raise further.
    if (Game.cmdTally <= 0)
        refusal = "残鉄砲が、ありません";
    else if (long(PlayerDaim().gold) < long(Game.cmdCost) + Game.cmdCostStep)
        refusal = "残金が、足りません";
    else if (guns >= b.soldiers || guns >= kMostGuns)
        refusal = "鉄砲が、多過ぎます";
    if (refusal) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    e->amount = int16_t(e->amount + 1);
    e->type |= kRowMarked;
    Game.cmdTally = int16_t(Game.cmdTally - 1);
    RedrawGeneralPick(index);
    return 0;
}

int UnpickGunPurchaseGeneral(int index) {
    return UnpickAllottedGeneral(index, "武将に鉄砲を与えて下さい");
}

void ExecuteGunPurchase() {
    KuniData& k = Kuni[Display.CurrentProvince];
    for (const ListEntry& e : Game.ListBuffer) {
        if (e.id == -1 || !(e.type & kRowMarked) || e.amount <= 0) continue;
        BusyoData& b = Busyo[uint16_t(e.id)];
        b.guns = uint16_t(b.guns + e.amount);
        k.gunStock = int16_t(k.gunStock - e.amount);
    }
    RefreshAfterAction();
}
