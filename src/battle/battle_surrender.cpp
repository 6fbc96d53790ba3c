/*
 * Rolls for each garrison corps whether it gives itself up, then moves it into a new corps record
 * of the attacking house. SurrenderChance sets the odds, FindDestination picks a place and TakeIn
 * rewrites the corps, house and castle lists together. The kCorpsCommitted flag on the attacking
 * corps records whose home castle has been used, so it is cleared before the first search.
 */
#include "battle/battle_surrender.h"

#include <algorithm>
#include <cstdio>

#include "battle/battle_retreat.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/battle_view.h"
#include "data/game_records.h"
#include "data/random.h"
#include "data/slot_lookups.h"

namespace {

// Where a surrendering corps goes: a free slot of this castle's attacking list, else the
// castle an attacking corps set out from (one surrendered corps each).
struct Destination {
    uint16_t attackerSlot = kNotFound;
    uint16_t castle = kNoCastle;
    bool Found() const { return attackerSlot != kNotFound || castle != kNoCastle; }
};

int CountGarrisonedCastles(uint8_t house) {
    int count = 0;
    // Just the first garrison slot is looked at, so a castle counts once however many corps it
    // holds.
    for (const SiroData& s : Siro)
        if (s.owner == house && s.garrison[0] != kNoCorps) ++count;
    return count;
}

int SurrenderChance(uint16_t commander, uint8_t attacker, uint8_t defender) {
    const BusyoData& b = Busyo[commander];
    // Loyalty 70 gives (20 - 7) * 5 = 65 percent, and loyalty 100 still gives 50.
    if (b.status == 0) return (20 - b.loyalty / 10) * 5;
    // A commander of another status yields only when his house has at most one garrisoned castle
    // left. Then strength decides: level 6 and prestige 50 against level 5 and prestige 40 is 94
    // to 60, a chance of 68. The independents have no such record and get 0.
    if (defender >= kDaimCount || CountGarrisonedCastles(defender) > 1) return 0;
    const int d = 4 * Daim[defender].level + Daim[defender].prestige;
    const int a = 4 * Daim[attacker].level + Daim[attacker].prestige + 20;
    return a > d ? 2 * (a - d) : 0;
}

// A home castle with no free garrison slot takes nobody in.
Destination FindDestination() {
    Destination d;
    d.attackerSlot = FindAttackerSlot(Battle.castle, kNoCorps);
    if (d.attackerSlot != kNotFound) return d;
    for (uint16_t corps : Siro[Battle.castle].attackers) {
        // A corps already flagged has given its castle to an earlier surrender, and the flag set
        // below keeps the next search from choosing it again.
        if (corps >= kGunCount || (Gun[corps].flags & kCorpsCommitted)) continue;
        const uint16_t home = Gun[corps].castle;
        if (FindGarrisonSlot(home, kNoCorps) == kNotFound) continue;
        Gun[corps].flags |= kCorpsCommitted;
        d.castle = home;
        return d;
    }
    return d;
}

void TakeIn(int slot, uint16_t fresh, const Destination& to) {
    const uint8_t attacker = AttackerSide().house, defender = DefenderSide().house;
    const uint16_t old = Siro[Battle.castle].garrison[slot];
    // The whole record is copied before the old one is emptied; from here on the members are read
    // through the new number.
    Gun[fresh] = Gun[old];
    GunData& freed = Gun[old];
    std::fill(std::begin(freed.members), std::end(freed.members), kNoGeneral);
    freed.morale = freed.fatigue = 0;
    freed.castle = freed.targetCastle = kNoCastle;
    freed.flags = 0;
    freed.lentBy = kNoHouse;

    // The slot is used without a test here, because AcceptSurrenders goes on only when the
    // attacker's list has a free entry.
    Daim[attacker].corpsList[FindDaimyoCorpsSlot(attacker, kNoCorps)] = fresh;
    if (defender < kDaimCount) {
        const uint16_t s = FindDaimyoCorpsSlot(defender, old);
        if (s != kNotFound) Daim[defender].corpsList[s] = kNoCorps;
    }
    GunData& gun = Gun[fresh];
    const bool head = defender < kDaimCount && gun.members[0] == Daim[defender].head;
    Siro[Battle.castle].garrison[slot] = kNoCorps;
    // Of the old flags kCorpsVassal alone survives, and a corps led by the defending house's head
    // gains it.
    gun.flags = uint8_t((gun.flags & kCorpsVassal) | (head ? kCorpsVassal : 0) | kCorpsCommitted);
    gun.lentBy = kNoHouse;
    if (to.attackerSlot != kNotFound)
        Siro[Battle.castle].attackers[to.attackerSlot] = fresh;
    else
        PlaceInGarrison(fresh, to.castle);
    for (uint16_t g : gun.members) {
        if (g >= kBusyoCount) continue;
        BusyoData& b = Busyo[g];
        b.corps = fresh;
        // The stipend is worked out before the troops are halved below. Abilities and troops
        // adding up to 300 under a house of level 3 give 300 * 4 / 40 = 30; the cap of 250 keeps
        // the value within its byte.
        const int worth = b.military + b.intellect + b.politics + b.soldiers + b.guns;
        b.stipend = uint8_t(std::min(250, worth * (Daim[attacker].level + 1) / 40));
        b.loyalty = uint8_t(50 + RandomUpTo(50));
        // Halves round up, so 101 becomes 51, and guns may not exceed the soldiers left to carry
        // them.
        b.soldiers = uint16_t((b.soldiers + 1) / 2);
        b.guns = std::min<uint16_t>(uint16_t((b.guns + 1) / 2), b.soldiers);
        if (b.status == 1) b.status = 0;
    }
}

}  // namespace

void AcceptSurrenders(BattleView* view) {
    const uint8_t attacker = AttackerSide().house, defender = DefenderSide().house;
    for (uint16_t corps : Siro[Battle.castle].attackers)
        if (corps < kGunCount) Gun[corps].flags &= uint8_t(~kCorpsCommitted);
    for (int slot = 0; slot < 3; ++slot) {
        // Tested again for every slot, since each corps taken in uses up one entry of the
        // attacker's list. Once it is full no later corps can be taken either, hence the return.
        if (attacker == kNoHouse || FindDaimyoCorpsSlot(attacker, kNoCorps) == kNotFound) return;
        const uint16_t fresh = AllocateCorps(attacker);
        if (fresh == kNotFound) return;
        const uint16_t corps = Siro[Battle.castle].garrison[slot];
        if (corps >= kGunCount) continue;
        const uint16_t commander = Gun[corps].members[0];
        if (commander >= kBusyoCount || Busyo[commander].status > 1) continue;
        // The roll starts at 1, so a chance of 0 cannot succeed.
        if (1 + RandomUpTo(99) > SurrenderChance(commander, attacker, defender)) continue;
        const Destination to = FindDestination();
        if (!to.Found()) continue;
        char text[160];
        std::snprintf(text, sizeof text, "%12s軍団は降伏しました",
                      BattleGeneralName(commander).c_str());
        if (attacker == SysDat.playerHouse && Battle.watchMode != WatchNone) {
            // Any answer but yes leaves the corps in the garrison.
            if (view->AskYesNo(text, 427, 428, 429, 430) != 1) continue;
        } else {
            view->ShowBattleSideMessage(Battle.defenderSide, text);
        }
        TakeIn(slot, fresh, to);
    }
}
