/*
 * Runs the recruiting command from opening to payment. BeginRecruit turns the province's pool into
 * the command tally, and each pick moves one unit of ten men from the tally to a general's list
 * row while the running cost grows. The generals' soldiers and the house's gold change only in
 * ExecuteRecruit, which reads those staged rows.
 */
#include <cstring>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/record_backup.h"
#include "rules/game_view.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"
#include "rules/recruit_losses.h"

// 兵の募集: tally is the recruits left (tens), cost the gold times 20.

namespace {

constexpr int kMostSoldiers = 500;

// The first recruiting of the turn in the province raises its pool: the province pays
// sentiment and kokudaka, the pool is cut to the house's room for soldiers.
void RaiseRecruits(uint8_t province) {
    KuniData& k = Kuni[province];
    const uint8_t house = SysDat.playerHouse;
    View().ClearMessage();
    k.recruitedFlag = 1;
    // The province pays for the full pool; the cut to the house's room comes afterwards and gives
    // nothing back.
    TakeRecruitsFromProvince(province, k.recruitPool);
    UpdateDaimyoKokudaka(house);
    const long room = long(ComputeDaimyoSoldierLimit(house)) - long(SumDaimyoSoldiers(house));
    // Without room the pool becomes 1, not 0, so BeginRecruit still opens its list.
    if (room <= 0)
        k.recruitPool = 1;
    else if (k.recruitPool > room)
        k.recruitPool = int16_t(room);
    DaimData& d = PlayerDaim();
    if (d.cp > 0) d.cp = uint8_t(d.cp - 1);
}

}  // namespace

void BeginRecruit() {
    // Taken before RaiseRecruits touches the province, so the snapshot holds the records as they
    // were.
    SnapshotRecords();
    const uint8_t province = Display.CurrentProvince;
    KuniData& k = Kuni[province];
    if (k.recruitedFlag == 0) RaiseRecruits(province);
    const int pool = k.recruitPool;
    if (pool == 0) {
        // Nothing to hand out: no list opens, so nothing else would end the command.
        View().LeaveCommand();
        return;
    }
    const int step = PlayerDaim().level + 1;
    // The cost starts one step short of 20, so the first unit already costs 1 gold: at level 2 the
    // step is 3, the start 17, and one pick makes 20 / 20 = 1. With no pick, 17 / 20 gives 0.
    StartListCommand({12, "［軍備：兵の募集］", int16_t(pool), 1, int16_t(20 - step), int16_t(step),
                      0, nullptr});
    View().ShowMessage(Printed("募集兵は、%d0人います。武将に兵を与えて下さい。", pool));
}

int PickRecruitGeneral(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e || Display.ListAltColumns) {
        View().PlaySoundEffect(0);
        return 1;
    }
    const BusyoData& b = Busyo[uint16_t(e->id)];
    // Stored soldiers plus the units staged in this list, so the limits below also count what is
    // not yet written to the record.
    const int soldiers = b.soldiers + e->amount;
    const char* refusal = nullptr;
    if (Game.cmdTally <= 0)
        refusal = "募集兵が、いません";
    else if (PlayerDaim().gold < uint32_t(Game.cmdCost + Game.cmdCostStep) / 20)
        refusal = "残金が、足りません";
    else if (soldiers >= kMostSoldiers)
        refusal = "兵数が、最大です";
    else if (soldiers >= SysDat.soldierCap)
        refusal = "現在の年度では、これ以上配分することはできません";
    if (refusal) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    e->amount = int16_t(e->amount + 1);
    e->type |= kRowMarked;
    Game.cmdTally = int16_t(Game.cmdTally - Game.cmdTallyStep);
    Game.cmdCost = int16_t(Game.cmdCost + Game.cmdCostStep);
    RedrawGeneralPick(index);
    return 0;
}

int UnpickRecruitGeneral(int index) {
    return UnpickAllottedGeneral(index, "武将に兵を与えて下さい。");
}

void ExecuteRecruit() {
    KuniData& k = Kuni[Display.CurrentProvince];
    // Units not handed out stay in the pool; while recruitedFlag is set, a new BeginRecruit
    // resumes from them without charging the province again.
    k.recruitPool = Game.cmdTally;
    DaimData& d = PlayerDaim();
    d.gold = d.gold - uint32_t(Game.cmdCost / 20);
    for (const ListEntry& e : Game.ListBuffer) {
        if (e.id == -1 || !(e.type & kRowMarked) || e.amount <= 0) continue;
        BusyoData& b = Busyo[uint16_t(e.id)];
        if (b.corps < kGunCount) {
            GunData& corps = Gun[b.corps];
            // Summed before b.soldiers grows, so the recruits weigh in once: 30 units at morale 80
            // joined by 10 at 40 give (2400 + 400) / 40 = 70.
            const int soldiers = SumCorpsSoldiers(b.corps);
            corps.morale = uint8_t((soldiers * corps.morale + e.amount * k.recruitMorale) /
                                   (soldiers + e.amount));
        }
        b.soldiers = uint16_t(b.soldiers + e.amount);
    }
    RefreshAfterAction();
}
