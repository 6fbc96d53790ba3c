/*
 * Applies the result of a battle to the castle and to the corps around it. If the attackers
 * withdrew they are sent home; otherwise the garrison is cleared first, by retreat, surrender or
 * breaking up, and the attackers then move into its slots. Corps that find no place are dissolved,
 * which frees or removes their generals. The garrison must be dealt with before the takeover,
 * because the takeover writes over the garrison list.
 */
#include "battle/battle_outcome.h"

#include <algorithm>
#include <cstdio>

#include "battle/battle_retreat.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/battle_surrender.h"
#include "battle/battle_view.h"
#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/random.h"
#include "data/slot_lookups.h"

namespace {

void ShowGeneralMessage(BattleView* view, int side, const char* format, uint16_t general) {
    char text[160];
    std::snprintf(text, sizeof text, format, BattleGeneralName(general).c_str());
    view->ShowBattleSideMessage(side, text);
}

bool InFamily(uint8_t house, uint16_t general) {
    if (house >= kDaimCount) return false;
    for (uint16_t g : Daim[house].family)
        if (g == general) return true;
    return false;
}

// A corps that cannot leave a lost castle breaks up: each retainer or family member flees
// unless loyal enough to stay, and whoever stays dies with the castle.
void DissolveCorps(BattleView* view, int side, uint16_t corps) {
    const uint8_t house = Battle.sides[side].house;
    DisbandCorps(house, corps, Battle.castle);
    for (uint16_t& slot : Gun[corps].members) {
        // A copy, since the slot is overwritten below while the number is still needed.
        const uint16_t g = slot;
        if (g >= kBusyoCount) continue;
        BusyoData& b = Busyo[g];
        // Only status 0 and 1 can flee. A loyalty of 75 gives a threshold of 21, so rolls from 21
        // to 99 flee; even at loyalty 100 the threshold is just 30.
        if (b.status <= 1 && RandomUpTo(99) >= 3 * (b.loyalty / 10)) {
            slot = kNoGeneral;
            b.corps = kNoCorps;
            // Someone of status 1 keeps it only as a member of the house's family.
            if (b.status == 1 && !InFamily(house, g)) b.status = 0;
            // Summed before soldiers and guns are reset, because both count. A worth of 400 gives
            // a stipend of 20; the cap of 250 keeps the value within a byte.
            const int worth = b.military + b.intellect + b.politics + b.soldiers + b.guns;
            b.stipend = b.status == 0 ? uint8_t(std::min(250, worth / 20)) : 0;
            b.soldiers = 1;
            b.guns = 0;
            if (Battle.watchMode != WatchNone)
                ShowGeneralMessage(view, side, "%12sは城から落ち延びました", g);
            continue;
        }
        const bool monto = b.status == 2 || b.status == 9;
        RemoveGeneralFromCorps(g);
        if (Battle.watchMode != WatchNone)
            ShowGeneralMessage(view, side, monto ? "%12sは退散しました" : "%12sは切腹しました", g);
    }
    Gun[corps].castle = kNoCastle;
    Gun[corps].flags = 0;
}

void ShowWithdrawal(BattleView* view, int side) {
    if (Battle.watchMode == WatchNone) return;
    char text[160];
    std::snprintf(text, sizeof text, "%8sは退却しました", Battle.sides[side].name);
    view->ShowBattleSideMessage(side, text);
}

// Attacking corps go home; one whose home has filled up meanwhile goes to a castle next to it,
// else breaks up.
void ReturnAttackers(BattleView* view) {
    ShowWithdrawal(view, Battle.attackerSide);
    for (uint16_t& slot : Siro[Battle.castle].attackers) {
        const uint16_t corps = slot;
        if (corps >= kGunCount) continue;
        slot = kNoCorps;
        // Read before any placing, since PlaceInGarrison changes the corps' castle.
        const uint16_t home = Gun[corps].castle;
        if (PlaceInGarrison(corps, home)) continue;
        // The range check comes first, so that the link search starts from a real castle.
        if (home < kSiroCount && PlaceInGarrison(corps, FindRetreatCastle(home))) continue;
        DissolveCorps(view, Battle.attackerSide, corps);
    }
}

// Every garrison corps leaves for the first open linked castle; one with nowhere to go breaks
// up, so the castle is empty for its new owner.
void WithdrawGarrison(BattleView* view) {
    ShowWithdrawal(view, Battle.defenderSide);
    for (int i = 0; i < 3; ++i) {
        const uint16_t corps = Siro[Battle.castle].garrison[i];
        if (corps >= kGunCount) continue;
        // Searched anew for each corps, as the one before may have taken the last free slot of a
        // neighbour.
        const uint16_t to = FindRetreatCastle(Battle.castle);
        if (to != kNoCastle) {
            Siro[Battle.castle].garrison[i] = kNoCorps;
            PlaceInGarrison(corps, to);
            continue;
        }
        view->ShowBattleNotice("退路がありません");
        DissolveCorps(view, Battle.defenderSide, corps);
    }
}

// The garrison corps whose commander passes `leaves` withdraw to the first open linked castle.
template <class Test>
void WithdrawCorpsWhere(BattleView* view, Test leaves) {
    // Corps without a commander are passed over. One with no open castle stays in the list and can
    // be picked again by a later call.
    for (uint16_t& slot : Siro[Battle.castle].garrison) {
        const uint16_t corps = slot;
        if (corps >= kGunCount || Gun[corps].members[0] >= kBusyoCount) continue;
        if (!leaves(Gun[corps].members[0])) continue;
        const uint16_t to = FindRetreatCastle(Battle.castle);
        if (to == kNoCastle) continue;
        slot = kNoCorps;
        PlaceInGarrison(corps, to);
        if (Battle.watchMode != WatchNone)
            ShowGeneralMessage(view, Battle.defenderSide, "%12s軍団は退却しました",
                               Gun[corps].members[0]);
    }
}

// The order sets who gets the few retreat slots: the corps of the house's head, then those under
// commanders of status 1, then by a roll of about even chance the others whose commander is not of
// status 9. Those left may surrender, and the remaining corps break up. Without a defending house
// the first two passes are skipped, as there is no head to look up.
void FallCastle(BattleView* view) {
    const uint8_t defender = DefenderSide().house;
    if (defender != kNoHouse) {
        WithdrawCorpsWhere(view, [&](uint16_t c) { return c == Daim[defender].head; });
        WithdrawCorpsWhere(view, [](uint16_t c) { return Busyo[c].status == 1; });
    }
    WithdrawCorpsWhere(view,
                       [](uint16_t c) { return Busyo[c].status != 9 && RandomUpTo(100) < 51; });
    AcceptSurrenders(view);
    for (uint16_t corps : Siro[Battle.castle].garrison)
        if (corps < kGunCount) DissolveCorps(view, Battle.defenderSide, corps);
}

void TakeOverCastle() {
    SiroData& siro = Siro[Battle.castle];
    for (int i = 0; i < 3; ++i) {
        const uint16_t corps = siro.attackers[i];
        if (corps >= kGunCount) continue;
        siro.garrison[i] = corps;
        siro.attackers[i] = kNoCorps;
        Gun[corps].castle = Battle.castle;
    }
    // Attackers keep their index on moving in, so gaps are possible; closing them puts a corps
    // into slot 0, from which the independent id is computed below.
    CompactCastleCorpsLists(Battle.castle);
    const uint8_t attacker = AttackerSide().house, defender = DefenderSide().house;
    siro.owner = attacker;
    siro.independentId = attacker == kNoHouse ? uint8_t(siro.garrison[0] - kHouseCorpsFirst) : 0xFF;
    // A captured castle starts with at least some provisions and level 1.
    if (siro.provisions == 0) siro.provisions = 10;
    if (siro.level == 0) siro.level = 1;
    if (attacker < kDaimCount && defender < kDaimCount) {
        uint8_t& r = Daim[attacker].relations[defender];
        // Costs ten points with a floor of 1: 30 becomes 20, and 11 or less becomes 1. Both
        // directions get the same value.
        r = r < 11 ? 1 : uint8_t(r - 10);
        Daim[defender].relations[attacker] = r;
    }
}

}  // namespace

void ResolveBattleOutcome(BattleView* view) {
    switch (Battle.outcome) {
        case OutcomeAttackerWithdrew:
            ReturnAttackers(view);
            break;
        case OutcomeDefenderWithdrew:
            WithdrawGarrison(view);
            TakeOverCastle();
            break;
        case OutcomeCastleFell:
            FallCastle(view);
            TakeOverCastle();
            break;
        // Other outcomes change neither castle nor corps.
        default:
            break;
    }
    // The maps show through during the closing refresh.
    view->CollapseBattleWindow();
}
