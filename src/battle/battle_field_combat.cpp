/*
 * Works out and applies what one order does to the units on the field. ResolveAttack is the way
 * in: strikes go to ResolveStrike, moves shift the unit, and a swap exchanges it with a reserve. A
 * strike first gets its numbers from ComputeAttackLosses, which changes nothing but the dice, then
 * writes them into the shared Battle state, tests whether the target's general is hit, and last
 * routs a target whose morale has reached 0. That order matters because each step reads what the
 * one before it left in the unit.
 */
#include "battle/battle_field_combat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/window_settings.h"
#include "battle/battle_field_board.h"
#include "battle/battle_history.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "battle/sel_b_palette.h"
#include "data/game_records.h"
#include "data/random.h"

int PerUnitEffects = 1;

namespace {

// A strike's sound is kSoundAttack plus the order, so orders 0-2 take sounds 3-5 and the next
// number is the move's.
constexpr int kSoundAttack = 3, kSoundMove = 6, kSoundSwap = 7;

uint32_t Dice() {
    return RandomUpTo(100);
}

// The unit's strength in hand-to-hand fighting.
uint32_t MeleePower(const BattleUnit& a) {
    // Military 500 and morale 100 give (50 x 3 + 6) x 100 / 2 = 7800 for each soldier without a
    // gun.
    return (uint32_t(Busyo[a.general].military / 10) * 3 + 6) * uint32_t(a.morale) / 2;
}

// Gunfire is scaled by this over 200: full effect in 1546, 146/200 in 1600, and from 1716 on it
// stays at 30/200. The test before the subtraction keeps the unsigned value from wrapping after
// 1746.
uint32_t YearFactor() {
    const uint32_t y = SysDat.year < 1746 ? 1746u - SysDat.year : 0u;
    return std::max<uint32_t>(y, 30);
}

// Only soldiers without guns fight here. With 1000 of them at power 7800 and a roll of 50, the
// loss is 7,800,000 x 100 / 3,000,000 + 1 = 261. The + 1 makes even a unit made up wholly of
// gunners cost the target a man.
AttackLosses Attack(const BattleUnit& a, const BattleUnit& t) {
    AttackLosses l;
    const uint32_t melee = uint32_t(a.soldiers - a.guns) * MeleePower(a);
    const uint32_t ts = uint32_t(t.soldiers);
    uint32_t loss = std::min(melee * (50 + Dice()) / 3000000 + 1, ts);
    const uint32_t r = Dice();
    l.targetSoldiers = int(loss);
    // Morale loss is divided by the soldiers who survive, so a small remnant is shaken more. When
    // nobody survives the division is skipped, which would be by zero, and all morale goes.
    l.targetMorale = loss < ts ? int(std::min<uint32_t>(melee * (50 + r) / ((ts - loss) * 9000) + 1,
                                                        uint32_t(t.morale)))
                               : t.morale;
    return l;
}

// Stronger than Attack through its smaller divisors, but the attacker pays as well. His losses
// grow with the target's survivors: 1000 left and a roll of 50 cost him 1000 x 100 / 20000 + 1 = 6
// soldiers and 15 morale.
AttackLosses Charge(const BattleUnit& a, const BattleUnit& t) {
    AttackLosses l;
    const uint32_t melee = uint32_t(a.soldiers - a.guns) * MeleePower(a);
    const uint32_t ts = uint32_t(t.soldiers);
    const uint32_t loss = std::min((50 + Dice()) * melee / 2000000 + 1, ts);
    l.targetSoldiers = int(loss);
    l.targetMorale = loss < ts
                         ? int(std::min<uint32_t>((50 + Dice()) * melee / ((ts - loss) * 7000) + 1,
                                                  uint32_t(t.morale)))
                         : t.morale;
    const uint32_t left = ts - loss;
    // The cap of soldiers - 1 means a charge cannot wipe out the unit that makes it.
    l.attackerSoldiers = int(std::min<uint32_t>((50 + Dice()) * left / 20000 + 1,
                                                uint32_t(std::max(0, a.soldiers - 1))));
    l.attackerMorale = int(std::min<uint32_t>((50 + Dice()) * left / 7000 + 1, uint32_t(a.morale)));
    return l;
}

// Weather class 1 or a lack of guns gives no losses at all. With military 500, morale 100, 100
// guns, a roll of 50, an adjacent target in the same row and a year factor of 200, q is 55 x 1300
// x 100 = 7,150,000 and the loss is 100 x q x 7 / 70,000,000 = 71 soldiers, or 35 in fog.
AttackLosses Gunfire(int side, int position, int enemy, int target, const BattleUnit& a,
                     const BattleUnit& t) {
    AttackLosses l;
    if (Battle.weatherClass == 1 || a.guns <= 0) return l;
    // Wide enough that thousands of guns at full morale cannot wrap into a small volley.
    const uint64_t guns = uint64_t(a.guns);
    // The two formulas meet at 20 guns, where both give 900; beyond that each gun adds only 5.
    const uint64_t volley = guns <= 20 ? (guns + 10) * (guns + 10) : (guns - 20) * 5 + 900;
    const uint64_t q = (uint64_t(Busyo[a.general].military / 10) + 5) * volley * uint64_t(a.morale);
    // Distance weakens the volley: one column away leaves a reach of 7, seven columns leave 1. A
    // target in another row counts as two columns away.
    const uint64_t k =
        PositionRow(side, position) != PositionRow(enemy, target)
            ? 2u
            : uint64_t(std::abs(PositionColumn(side, position) - PositionColumn(enemy, target)));
    const uint64_t reach = 8 - k;
    const bool fog = Battle.weatherClass == 2;
    uint64_t loss = (50 + Dice()) * q * reach / 70000000 * YearFactor() / 200;
    if (fog) loss /= 2;
    // The lower bound of 1 comes after the fog halving, so a volley that is fired costs at least
    // one soldier while the target has any. Morale loss has no such minimum.
    l.targetSoldiers = int(std::min(std::max<uint64_t>(loss, 1), uint64_t(t.soldiers)));
    uint64_t morale = ((50 + Dice()) * q * reach / 175000000 + 2 * reach) * YearFactor() / 200;
    if (fog) morale /= 2;
    l.targetMorale = int(std::min(morale, uint64_t(t.morale)));
    return l;
}

// Guns are lost only once fewer soldiers than guns remain: 300 soldiers with 200 guns who lose 150
// keep 150 guns.
void CapGuns(BattleUnit& u) {
    u.guns = std::min(u.guns, u.soldiers);
}

// Soldiers are not held at 0 here; the caller passes losses already capped at the unit's strength.
void TakeLosses(BattleUnit& u, int soldiers, int morale) {
    u.soldiers = int16_t(u.soldiers - soldiers);
    u.morale = int16_t(std::max(0, u.morale - morale));
    CapGuns(u);
}

// The format may hold a second %s only when a word is passed.
void ShowUnitMessage(BattleClient* window, int side, int slot, const char* format,
                     const char* word = nullptr) {
    if (Battle.watchMode == WatchNone) return;
    char text[160];
    std::snprintf(text, sizeof text, format, FormatUnitName(side, slot).c_str(), word);
    ShowBattleSideMessage(window, side, text);
}

// A routed unit leaves the line for the reserve and its fall shakes its whole side.
void RoutUnit(BattleClient* window, int side, int position) {
    // The slot must be read before ClearPosition empties the record that holds it.
    const int slot = Battle.positions[side][position][0];
    BattleUnit& u = Battle.units[side][slot];
    ShowUnitMessage(window, side, slot, "%12s部隊は、敗走しました");
    u.position = kUnitReserve;
    u.morale = 0;
    ClearPosition(side, position);
    UpdateUnitPanel(window, side, position);
    // A general of status 1 who was killed gives a shock of 6 + 5 = 11, to which each unit adds
    // its own roll. Reserves are shaken too; units at 19 morale or below are spared, among them
    // the routed one, already set to 0.
    int shock = Busyo[u.general].status == 1 ? 6 : 1;
    if (u.fate == 2) shock += 5;
    if (u.fate == 1) shock += 3;
    for (BattleUnit& other : Battle.units[side])
        if (other.general != -1 && other.morale > 19)
            other.morale = int16_t(std::max(0, other.morale - (RandomUpTo(9) + shock)));
    for (int p = 0; p < 5; ++p) UpdateUnitPanel(window, side, p);
}

void ResolveStrike(BattleClient* window, int side, int position, int enemy, int target, int order) {
    BattleUnit& a = *UnitAt(side, position);
    BattleUnit& t = *UnitAt(enemy, target);
    const int targetSlot = Battle.positions[enemy][target][0];
    // Noted before the losses, because CapGuns may bring a gun unit down to no guns and it would
    // then count as gunless.
    const bool gunless = t.guns == 0;
    const int actingSlot = Battle.positions[side][position][0];
    const int side0Slot = side == 0 ? actingSlot : targetSlot;
    const int side1Slot = side == 0 ? targetSlot : actingSlot;
    const bool pictures = SysDat.battlePictures == 1;
    AttackLosses l = ComputeAttackLosses(order, side, position, enemy, target);
    if (pictures) ShowCombatantsBeforeAttack(window, side0Slot, side1Slot);
    PlayBattleSound(window, kSoundAttack + order);
    if (pictures && Battle.watchMode != WatchNone)
        window->AnimateBattleAttack(side, position, enemy, target, order);
    TakeLosses(t, l.targetSoldiers, l.targetMorale);
    TakeLosses(a, l.attackerSoldiers, l.attackerMorale);
    auto showLosses = [&] {
        if (!pictures) return;
        ShowCombatantPanels(window, side0Slot, side1Slot);
        ShowBattlePause(window);
    };
    showLosses();
    int lost = l.targetSoldiers;
    // Gunfire that hurts a gunless unit strikes a second time at half strength. The second volley
    // is computed afresh from the already reduced target, so its caps still fit.
    if (order == OrderGunfire && gunless && l.targetSoldiers + l.targetMorale > 0) {
        if (Battle.watchMode != WatchNone) {
            ShowUnitMessage(window, enemy, targetSlot, "%12s部隊は、鉄砲攻撃で大混乱をおこした");
            Battle.orders[enemy][target] = 2;
            RedrawBattleBoard(window, true);
        }
        const AttackLosses again = ComputeAttackLosses(order, side, position, enemy, target);
        TakeLosses(t, again.targetSoldiers / 2, again.targetMorale / 2);
        lost += again.targetSoldiers / 2;
        showLosses();
    }
    // A wiped-out unit keeps one soldier and loses all morale, so it takes the same rout path as a
    // broken one.
    if (t.soldiers <= 0) {
        t.soldiers = 1;
        t.morale = 0;
    }
    // The hit test sets morale to 0 and may set the fate, so it must precede the rout, which
    // depends on the first and adds the second to its shock.
    const bool hit = CheckGeneralHit(enemy, target, lost);
    if (hit && Battle.watchMode != WatchNone) {
        const uint8_t status = Busyo[t.general].status;
        const char* word = status == 2 || status == 9 ? "退散" : t.fate == 2 ? "戦死" : "負傷";
        ShowUnitMessage(window, enemy, targetSlot, "%12sは、%4sしました", word);
    }
    if (hit && t.fate == 2) AddBattleReportName(enemy, uint16_t(t.general));
    // The unit panels come back after the combatants, also when the target holds.
    if (pictures) RestoreBattlePanels(window);
    if (t.morale == 0) RoutUnit(window, enemy, target);
    a.acted = 1;
}

bool IsFitReserve(const BattleUnit& u) {
    return u.general != -1 && u.position == kUnitReserve && u.morale > 0 && !u.acted;
}

// The fittest reserve unit, the first on ties; -1 none.
int FittestReserve(int side) {
    int best = -1;
    for (int s = 0; s < kUnitSlots; ++s) {
        const BattleUnit& u = Battle.units[side][s];
        if (IsFitReserve(u) && (best < 0 || u.morale > Battle.units[side][best].morale)) best = s;
    }
    return best;
}

// The player's side picks the incoming unit in the general chooser.
int IncomingUnit(BattleClient* window, int side) {
    if (Battle.sides[side].house != SysDat.playerHouse) return FittestReserve(side);
    if (Battle.watchMode == WatchNone) return -1;
    auto* chooser = new SelBPalette(window, "");
    chooser->Client()->SetCardPickMode(6);
    chooser->Execute();
    delete chooser;
    // The chooser leaves its answer in the settings. It is tested again because it may be no slot
    // at all or a unit that is not fit.
    const int picked = Settings.PickResultCell;
    return picked >= 0 && picked < kUnitSlots && IsFitReserve(Battle.units[side][picked]) ? picked
                                                                                          : -1;
}

// The board cell holds side and position, not the slot, so it needs no change when the units trade
// places. The position record and both units' own positions must change together. The newcomer
// then steps one column back, and neither unit can act again this turn.
void Swap(BattleClient* window, int side, int position) {
    const int incoming = IncomingUnit(window, side);
    if (incoming < 0) return;
    BattleUnit& out = *UnitAt(side, position);
    out.position = kUnitReserve;
    out.acted = 1;
    BattleUnit& in = Battle.units[side][incoming];
    in.position = uint8_t(position);
    in.acted = 1;
    Battle.positions[side][position][0] = uint8_t(incoming);
    UpdateUnitPanel(window, side, position);
    ShiftUnit(side, position, -AheadStep(side));
    PlayBattleSound(window, kSoundSwap);
}

}  // namespace

AttackLosses ComputeAttackLosses(int kind, int side, int position, int enemy, int target) {
    const BattleUnit* a = UnitAt(side, position);
    const BattleUnit* t = UnitAt(enemy, target);
    if (!a || !t) return {};
    switch (kind) {
        case OrderAttack:
            return Attack(*a, *t);
        case OrderCharge:
            // A front unit charges only the enemy with its own position number, while the detached
            // unit may charge any. The morale limit of 31 is also the one GetUnitOrderOptions
            // uses.
            if ((position != kDetached && position != target) || a->morale < 31) return {};
            return Charge(*a, *t);
        case OrderGunfire:
            return Gunfire(side, position, enemy, target, *a, *t);
    }
    return {};
}

void ResolveAttack(BattleClient* window, int side, int position, int enemy, int target, int order) {
    BattleUnit* a = UnitAt(side, position);
    if (!a) return;
    switch (order) {
        case OrderAttack:
        case OrderCharge:
        case OrderGunfire:
            if (target >= 0 && target < 6 && UnitAt(enemy, target))
                ResolveStrike(window, side, position, enemy, target, order);
            break;
        case OrderAdvance:
        case OrderPullBack:
            ShiftUnit(side, position, order == OrderAdvance ? AheadStep(side) : -AheadStep(side));
            // The move uses up the unit's action even when ShiftUnit found the cell blocked.
            a->acted = 1;
            if (PerUnitEffects == 1) PlayBattleSound(window, kSoundMove);
            break;
        case OrderSwap:
            Swap(window, side, position);
            break;
    }
}

// Expects the loss to be already subtracted. A loss of 250 that leaves 750 gives x = 250 x 400 /
// 1000 = 100; with military 500 and intellect 300 the general is hit on a roll below 100 - 50 - 30
// = 20. He is then killed on a roll below 250 - (150 + 30) = 70, otherwise wounded. Split-off
// units and those with at least half the soldier cap are exempt.
bool CheckGeneralHit(int side, int position, int loss) {
    BattleUnit* u = UnitAt(side, position);
    if (!u || u->splitOff || u->soldiers >= SysDat.soldierCap / 2) return false;
    const BusyoData& b = Busyo[u->general];
    const int s = std::max(1, u->soldiers + loss);
    const int x = loss * 400 / s;
    const int military = b.military / 10, intellect = b.intellect / 10;
    if (x < military || x - military < intellect || RandomUpTo(119) >= x - military - intellect)
        return false;
    u->morale = 0;
    u->fate = 1;
    const int base = b.status == 1 ? 150 : 250;
    if (RandomUpTo(999) < base - (3 * military + intellect)) u->fate = 2;
    return true;
}
