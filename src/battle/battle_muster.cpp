/*
 * Turns the corps listed at the besieged castle into battle units. Both sides are cleared, then
 * each listed general fills a slot, his troops move from his record into the unit, and the unit is
 * rated and added to the side's totals. Defenders bring everything, attackers the share their
 * house has mobilised. Afterwards standing marching orders are dropped, the houses' feelings
 * adjusted and the history record prepared from the finished totals.
 */
#include "battle/battle_muster.h"

#include <algorithm>

#include "battle/battle_history.h"
#include "battle/battle_state.h"
#include "data/game_records.h"
#include "data/house_rules.h"

namespace {

// Resets units, positions, orders and totals but keeps the side's house, which the rating and the
// attackers' share still need.
void ClearSide(int side) {
    for (BattleUnit& u : Battle.units[side]) {
        u = {};
        u.general = -1;
        u.position = kNoPosition;
    }
    for (auto& p : Battle.positions[side])
        for (uint8_t& cell : p) cell = 0xFF;
    for (int32_t& order : Battle.orders[side]) order = -1;
    BattleSide& s = Battle.sides[side];
    s.unitCount = 0;
    s.soldiers = 0;
    s.guns = 0;
}

// The unit's fighting values from its corps and general; the side gets the bonus of its
// difficulty.
void RateUnit(BattleUnit& u, uint16_t corps, int side) {
    const BusyoData& b = Busyo[u.general];
    const GunData& gun = Gun[corps];
    // The general's abilities count by whole tens, so a military of 75 adds 7.
    u.attack = uint8_t(GetCorpsMilitary(corps) + b.military / 10 + b.intellect / 10 +
                       GetCorpsIntellect(corps) + gun.morale);
    // Fatigue is a percentage taken off: attack 50 with fatigue 20 gives morale 40. The difficulty
    // bonus comes on top, and the sum is also the unit's maximum.
    int morale = u.attack * (100 - gun.fatigue) / 100;
    const bool player = Battle.sides[side].house == SysDat.playerHouse;
    if (SysDat.difficulty == 0 && player) morale += 10;
    if (SysDat.difficulty == 2 && !player) morale += 10;
    u.morale = int16_t(morale);
    u.maxMorale = u.morale;
    u.position = kUnitReserve;
    u.acted = u.fate = u.splitOff = 0;
}

void CountUnit(int side, const BattleUnit& u) {
    BattleSide& s = Battle.sides[side];
    ++s.unitCount;
    s.soldiers = int16_t(s.soldiers + u.soldiers);
    s.guns = int16_t(s.guns + u.guns);
}

// Slot 4k+m of the side takes member m of the k-th corps of the list; `take` moves his troops.
template <class Take>
void MusterCorpsList(const uint16_t (&list)[3], int side, int gainFactor, Take take) {
    // Empty corps and member places leave gaps, so a slot number still tells the corps: member 1
    // of the third corps is in slot 9 even if the second corps is missing.
    for (int k = 0; k < 3; ++k) {
        const uint16_t corps = list[k];
        if (corps >= kGunCount) continue;
        for (int m = 0; m < 4; ++m) {
            const uint16_t g = Gun[corps].members[m];
            if (g >= kBusyoCount) continue;
            BattleUnit& u = Battle.units[side][4 * k + m];
            BusyoData& b = Busyo[g];
            u.general = int16_t(g);
            // The troops must be in the unit before CountUnit adds them to the side.
            take(u, b);
            RateUnit(u, corps, side);
            // With an intellect of 75 the general adds 14 for a defender (factor 2) and 7 for an
            // attacker.
            u.moraleGain = uint8_t(GetCorpsIntellect(corps) + gainFactor * (b.intellect / 10));
            CountUnit(side, u);
        }
    }
}

void MusterDefenders() {
    MusterCorpsList(Siro[Battle.castle].garrison, Battle.defenderSide, 2,
                    [](BattleUnit& u, BusyoData& b) {
                        u.soldiers = int16_t(b.soldiers);
                        u.guns = int16_t(b.guns);
                        b.soldiers = b.guns = 0;
                    });
}

void MusterAttackers() {
    const int share = AttackerShare(AttackerSide().house);
    for (uint16_t corps : Siro[Battle.castle].attackers)
        if (corps < kGunCount) {
            Gun[corps].flags &= uint8_t(~1u);
            Gun[corps].targetCastle = kNoCastle;
        }
    MusterCorpsList(Siro[Battle.castle].attackers, Battle.attackerSide, 1,
                    [share](BattleUnit& u, BusyoData& b) {
                        // At a share of 55, 90 soldiers send 49 and leave 41 in the record. The
                        // minimum of 1 is why the subtraction below is bounded by what the general
                        // really has.
                        u.soldiers = int16_t(std::max(1, b.soldiers * share / 100));
                        u.guns = int16_t(b.guns * share / 100);
                        // A general without soldiers still leads one; his record stays at 0.
                        b.soldiers = uint16_t(b.soldiers - std::min<int>(b.soldiers, u.soldiers));
                        b.guns = uint16_t(b.guns - u.guns);
                    });
}

}  // namespace

int AttackerShare(uint8_t house) {
    // The kNoHouse test has to stand first, as that value must not index Daim.
    if (house == kNoHouse || Daim[house].fullMobilised || SysDat.season >= 2) return 100;
    return Daim[house].mobilisation;
}

void MusterBattleArmies(BattleView*) {
    // The totals are accumulated unit by unit, so both sides must start from zero.
    ClearSide(0);
    ClearSide(1);
    MusterDefenders();
    MusterAttackers();
    if (AttackerSide().soldiers > 1)
        for (uint16_t corps : Siro[Battle.castle].garrison)
            if (corps < kGunCount) {
                Gun[corps].flags &= uint8_t(~1u);
                Gun[corps].targetCastle = kNoCastle;
            }
    ApplyBattleFeelings(AttackerSide().house, DefenderSide().house);
    PrepareBattleHistory();
}

// Takes effect only when the attacker's relation to the defender is above 60: 60 yields grade 3
// and returns, 61 yields grade 4. Each living house, the defender included, then loses a third: 90
// becomes 60. The new value is mirrored into the other house's record.
void ApplyBattleFeelings(uint8_t attacker, uint8_t defender) {
    if (attacker >= kDaimCount || defender >= kDaimCount) return;
    const int r = std::max<int>(1, Daim[attacker].relations[defender]);
    if ((r - 1) / 20 + 1 <= 3) return;
    for (int h = 0; h < kDaimCount; ++h) {
        if (h == attacker || Daim[h].head == kNoGeneral) continue;
        uint8_t& toward = Daim[attacker].relations[h];
        const int third = toward / 3;
        toward = third >= toward ? 1 : uint8_t(toward - third);
        Daim[h].relations[attacker] = toward;
    }
}
