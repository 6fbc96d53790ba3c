/*
 * Settles what a finished field battle costs and earns, working on the shared Battle state and the
 * lasting Busyo and Gun records. DecideGeneralsFate has to run first, because it sets the fate
 * marks (1 wounded, 2 killed) that the other two steps rely on. GainBattleExperience then rewards
 * the survivors of both sides, and RemoveFallenGenerals comes last, since it empties the slots of
 * the killed. Units stand in groups of four slots, with the corps commander in slot 0, 4 or 8.
 */
#include "battle/battle_field_aftermath.h"

#include <algorithm>
#include <cstdio>

#include "battle/battle_field_board.h"
#include "battle/battle_history.h"
#include "battle/battle_popups.h"
#include "battle/battle_retreat.h"
#include "battle/battle_state.h"
#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/random.h"
#include "data/slot_lookups.h"

namespace {

int SideSoldiers(int side) {
    int total = 0;
    for (const BattleUnit& u : Battle.units[side])
        if (u.general != -1) total += u.soldiers;
    return total;
}

bool IsMonto(uint8_t status) {
    return status == 2 || status == 9;
}

void ShowFateMessage(BattleClient* window, int side, int slot, const char* format) {
    if (Battle.watchMode == WatchNone) return;
    char text[160];
    std::snprintf(text, sizeof text, format, FormatUnitName(side, slot).c_str());
    ShowBattleSideMessage(window, side, text);
}

void LoseTroops(BattleUnit& u) {
    const BusyoData& b = Busyo[u.general];
    // Skill k softens the loss: with v = 80 and both abilities at 100, k is 30 and the share (80 -
    // 30) / 2 = 25 percent, so 200 soldiers become 150. A lucky roll still costs one percent and
    // at least one man, but the last soldier remains.
    const int v = 1 + RandomUpTo(99), k = 2 * (b.intellect / 10) + b.military / 10;
    const int share = std::max(1, v > k ? (v - k) / 2 : 0);
    const int loss = std::max(1, u.soldiers * share / 100);
    u.soldiers = int16_t(loss >= u.soldiers ? 1 : u.soldiers - loss);
    const int gunLoss =
        u.guns * (std::max(0, 25 - b.military / 10) * (51 + RandomUpTo(99))) / 10000;
    u.guns = int16_t(gunLoss >= u.guns ? 0 : u.guns - gunLoss);
    // A unit may not hold more guns than soldiers, so the two separate losses are reconciled here.
    u.guns = std::min(u.guns, u.soldiers);
}

}  // namespace

void DecideGeneralsFate(BattleClient* window) {
    const int attacker = Battle.attackerSide, defender = Battle.defenderSide;
    // A withdrawal counts as a rout when the defender has at least five times the soldiers, for
    // example 200 against 1000. That opens the wounding pass below to the attacker.
    if (Battle.outcome == OutcomeAttackerWithdrew &&
        SideSoldiers(attacker) * 5 <= SideSoldiers(defender))
        Battle.outcome = OutcomeAttackerRouted;
    const int losing =
        Battle.outcome == OutcomeAttackerWithdrew || Battle.outcome == OutcomeAttackerRouted
            ? attacker
            : defender;
    const bool rout =
        Battle.outcome == OutcomeAttackerRouted || Battle.outcome == OutcomeCastleFell;
    auto forLosing = [&](auto f) {
        for (int slot = 0; slot < kUnitSlots; ++slot) {
            BattleUnit& u = Battle.units[losing][slot];
            if (u.general != -1) f(u, Busyo[u.general], slot);
        }
    };
    auto skill = [](const BusyoData& b) { return b.military / 10 + b.intellect / 10; };
    // Three passes, so that the dice fall in the same order whoever is hurt.
    if (rout)
        forLosing([&](BattleUnit& u, const BusyoData& b, int) {
            // Only unhurt units roll here; those already wounded in the rounds go straight to the
            // next pass.
            if (u.fate == 0 && RandomUpTo(199) + skill(b) < (b.status == 0 ? 40 : 30)) u.fate = 1;
        });
    forLosing([&](BattleUnit& u, const BusyoData& b, int slot) {
        if (u.fate != 1) return;
        // With skill 20 the limit is 150 - 40 = 110, or 210 for status 1, against a roll up to
        // 999.
        if (RandomUpTo(999) < (b.status == 1 ? 250 : 150) - 2 * skill(b)) {
            u.fate = 2;
            ShowFateMessage(window, losing, slot,
                            IsMonto(b.status) ? "%12sは、退散しました" : "%12s様、討ち死に");
            AddBattleReportName(losing, uint16_t(u.general));
        } else if (!IsMonto(b.status)) {
            ShowFateMessage(window, losing, slot, "%12sは、負傷しました");
        }
    });
    forLosing([](BattleUnit& u, const BusyoData&, int) {
        if (u.fate != 2) LoseTroops(u);
    });
    // The rout mark serves only this function; later steps see a plain withdrawal.
    if (Battle.outcome == OutcomeAttackerRouted) Battle.outcome = OutcomeAttackerWithdrew;
}

void GainBattleExperience(BattleClient*) {
    for (int side = 0; side < 2; ++side) {
        for (const BattleUnit& u : Battle.units[side]) {
            if (u.general == -1 || u.fate == 2) continue;
            BusyoData& b = Busyo[u.general];
            if (RandomUpTo(100) < 75 && b.military < 200) ++b.military;
            if (RandomUpTo(100) < 50 && b.intellect < 200) ++b.intellect;
            if (b.status == 0 && b.loyalty > 0 && RandomUpTo(100) < 50) --b.loyalty;
        }
        // The corps gains morale even if its commander was killed, as fate is not looked at here.
        for (int k = 0; k < 3; ++k) {
            const BattleUnit& commander = Battle.units[side][4 * k];
            if (commander.general == -1) continue;
            const uint16_t corps = Busyo[commander.general].corps;
            if (corps < kGunCount)
                Gun[corps].morale = uint8_t(std::min(150, Gun[corps].morale + 2));
        }
    }
}

void RemoveFallenGenerals(BattleClient*) {
    for (int side : {int(Battle.attackerSide), int(Battle.defenderSide)}) {
        for (int k = 0; k < 3; ++k) {
            BattleUnit* group = &Battle.units[side][4 * k];
            if (group[0].general == -1) continue;
            // The corps number is read before the loop, which may wipe the commander's slot and
            // with it the way to the corps.
            const uint16_t corps = Busyo[group[0].general].corps;
            for (int m = 0; m < 4; ++m) {
                BattleUnit& u = group[m];
                if (u.general == -1 || u.fate != 2) continue;
                RemoveGeneralFromCorps(uint16_t(u.general));
                u = {};
                u.general = -1;
                u.position = kNoPosition;
            }
            if (corps >= kGunCount) continue;
            ReorderCorpsMembers(corps);
            if (Gun[corps].members[0] == kNoGeneral)
                DisbandCorps(Battle.sides[side].house, corps, Battle.castle);
        }
        // Compacting waits until the three groups are done, because the loop finds them by their
        // fixed slots.
        CompactBattleUnits(side);
    }
    CompactCastleCorpsLists(Battle.castle);
}
