/*
 * Runs the player's order to raise castle provisions. Picking and unpicking change only the list
 * rows and the running totals in Game.cmdTally and Game.cmdCost; castles, gold and CP are touched
 * when the order is executed. Both picks must keep the totals in step with the marked rows, since
 * execution charges the totals as they stand.
 */
#include "data/game_records.h"
#include "rules/game_view.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"

// 兵糧増加: the row value is the provisions added (10 %, or what is left to 100 %); tally is
// the gold, cost the CP.

namespace {

constexpr int kFullProvisions = 100;
constexpr int kIncrease = 10;

int IncreaseCost(const SiroData& s) {
    // Level 3 and terrain 4 under a house of level 2 cost 7 * 3 = 21 gold.
    return (s.level + s.terrain) * (PlayerDaim().level + 1);
}

}  // namespace

void BeginProvisionIncrease() {
    StartListCommand({25, "［軍備：兵糧増加］", 0, 1, 0, 1, 0, "兵糧を増やす城を選択して下さい"});
}

int PickProvisionIncreaseCastle(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e) return 1;
    const SiroData& s = Siro[uint16_t(e->id)];
    const int gold = IncreaseCost(s);
    const DaimData& d = PlayerDaim();
    const char* refusal = nullptr;
    // actionFlag tells of a castle raised by an order already executed, the row value of one
    // marked in this list. The gold and CP tests include what the marked rows already use.
    if (s.actionFlag != 0)
        refusal = "この城は、加増済みです";
    else if (e->value != 0)
        refusal = "一回の加増は、10％までです";
    else if (s.provisions >= kFullProvisions)
        refusal = "これ以上の加増は、できません";
    else if (long(d.gold) < long(Game.cmdTally) + gold)
        refusal = "残金が、足りません";
    else if (d.cp < Game.cmdCost + 1)
        refusal = "ＣＰが、足りません";
    if (refusal) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    Game.cmdTally = int16_t(Game.cmdTally + gold);
    Game.cmdCost = int16_t(Game.cmdCost + 1);
    // Provisions of 85 gain 10, while 95 gain only the 5 up to 100. As full castles were refused,
    // the value is above 0 and can serve as the sign of a marked row.
    e->value = uint8_t(s.provisions >= kFullProvisions - kIncrease ? kFullProvisions - s.provisions
                                                                   : kIncrease);
    e->type |= kRowMarked;
    RedrawCastlePick(index);
    return 0;
}

int UnpickProvisionIncreaseCastle(int index) {
    ListEntry* e = PickedEntry(index);
    // A row with value 0 was never counted, so taking it back would lower the totals wrongly.
    if (!e || e->value == 0) {
        View().PlaySoundEffect(0);
        return 1;
    }
    e->type &= uint8_t(~kRowMarked);
    e->value = 0;
    // The cost is worked out again, not stored; it matches the amount added as long as castle and
    // house levels stay the same while the list is open.
    Game.cmdTally = int16_t(Game.cmdTally - IncreaseCost(Siro[uint16_t(e->id)]));
    Game.cmdCost = int16_t(Game.cmdCost - 1);
    RedrawCastlePick(index);
    return 0;
}

void ExecuteProvisionIncrease() {
    for (const ListEntry& e : Game.ListBuffer) {
        if (e.id == -1 || !(e.type & kRowMarked)) continue;
        SiroData& s = Siro[uint16_t(e.id)];
        const int provisions = s.provisions + e.value;
        s.provisions = uint8_t(provisions > kFullProvisions ? kFullProvisions : provisions);
        // Bars the castle from a second raise through the check in the pick.
        s.actionFlag = 1;
    }
    DaimData& d = PlayerDaim();
    d.gold = d.gold - uint32_t(Game.cmdTally);
    d.cp = uint8_t(d.cp - Game.cmdCost);
    RefreshAfterAction();
}
