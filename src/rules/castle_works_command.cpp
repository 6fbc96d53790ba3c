/*
 * Lets the player raise castle levels one pick at a time and charges nothing until the order is
 * carried out. Each pick adds its price to running totals in Game, and unpicking takes the same
 * amounts off again. ExecuteCastleWorks then applies the marked rows and subtracts both totals
 * from the house without testing them again, so it relies on the tests made at each pick.
 */
#include "data/game_records.h"
#include "rules/game_view.h"
#include "rules/military_command_common.h"
#include "rules/military_commands.h"

// 城の普請: the row value is the levels added this time (at most 3); tally is the gold, cost
// the CP (one per castle).

namespace {

constexpr int kMostLevelsAtOnce = 3;

int LevelBase(const SiroData& s) {
    return s.level + s.terrain + 10;
}

}  // namespace

void BeginCastleWorks() {
    StartListCommand({24, "［軍備：城の普請］", 0, 1, 0, 1, 0, "普請する城を選択して下さい"});
}

int PickCastleWorksCastle(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e) return 1;
    const SiroData& s = Siro[uint16_t(e->id)];
    const int v = e->value;
    // Each further level costs half the base more: with a base of 20, the three picks cost 20, 30
    // and 40 gold.
    const int gold = LevelBase(s) * (v + 2) / 2;
    const DaimData& d = PlayerDaim();
    const char* refusal = nullptr;
    if (s.actionCount != 0)
        refusal = "この城は、普請済みです";
    else if (s.level + v >= s.levelMax)
        refusal = "これ以上の普請は、できません";
    else if (v >= kMostLevelsAtOnce)
        refusal = "一回の普請は、３レベルまでです";
    else if (long(d.gold) < long(Game.cmdTally) + gold)
        refusal = "残金が、足りません";
    else if (v == 0 && d.cp < Game.cmdCost + 1)
        refusal = "ＣＰが、足りません";
    if (refusal) {
        View().ShowErrorMessage(refusal);
        return 1;
    }
    if (v == 0) {
        Game.cmdCost = int16_t(Game.cmdCost + 1);
        e->type |= kRowMarked;
    }
    e->value = uint8_t(v + 1);
    Game.cmdTally = int16_t(Game.cmdTally + gold);
    RedrawCastlePick(index);
    return 0;
}

int UnpickCastleWorksCastle(int index) {
    ListEntry* e = PickedEntry(index);
    if (!e || e->value == 0) {
        View().PlaySoundEffect(0);
        return 1;
    }
    const int v = e->value;
    e->value = uint8_t(v - 1);
    // The pick that brought the row to v started from v - 1, so v + 1 here matches its v + 2 and
    // returns exactly the gold it added.
    Game.cmdTally = int16_t(Game.cmdTally - LevelBase(Siro[uint16_t(e->id)]) * (v + 1) / 2);
    if (v == 1) {
        Game.cmdCost = int16_t(Game.cmdCost - 1);
        e->type &= uint8_t(~kRowMarked);
    }
    RedrawCastlePick(index);
    return 0;
}

void ExecuteCastleWorks() {
    for (const ListEntry& e : Game.ListBuffer) {
        if (e.id == -1 || !(e.type & kRowMarked)) continue;
        SiroData& s = Siro[uint16_t(e.id)];
        s.level = uint8_t(s.level + e.value);
        // A castle with this set is refused by PickCastleWorksCastle.
        s.actionCount = 1;
    }
    DaimData& d = PlayerDaim();
    d.gold = d.gold - uint32_t(Game.cmdTally);
    d.cp = uint8_t(d.cp - Game.cmdCost);
    RefreshAfterAction();
}
