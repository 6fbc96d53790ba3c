/*
 * Answers where a corps can withdraw to and keeps the garrison lists and battle unit slots packed.
 * The retreat searches walk a castle's links and put each neighbour through the same
 * IsRetreatBlocked test. Packing matters beyond tidiness: code here and in other battle steps
 * judges a garrison by its last slot and a corps group by its first.
 */
#include "battle/battle_retreat.h"

#include "battle/battle_state.h"
#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"

namespace {

// Castles without a link also give false, so IsRetreatBlocked does not itself demand that the two
// be neighbours; the searches below pass it linked castles.
bool IsSeaRoute(uint16_t from, uint16_t to) {
    for (uint16_t link : Siro[from].links)
        if (link != kNoLink && GetLinkedCastle(link) == to) return (link & kLinkSeaRoute) != 0;
    return false;
}

}  // namespace

int IsRetreatBlocked(uint16_t from, uint16_t to) {
    if (from >= kSiroCount || to >= kSiroCount) return 1;
    if ((SysDat.weatherFlags & kWeatherTyphoon) && IsSeaRoute(from, to)) return 1;
    const SiroData& target = Siro[to];
    if (target.owner != Siro[from].owner) return 1;
    // The last slot alone stands for a full garrison, which works while the list is kept
    // compacted.
    if (target.garrison[2] != kNoCorps) return 1;
    // Two independent castles share the owner kNoHouse, so they must also share independentId,
    // unless the target's province has its independentFlag set.
    if (target.owner == kNoHouse) {
        const uint8_t province = GetCastleProvince(to);
        const bool open = province < kKuniCount && Kuni[province].independentFlag;
        if (!open && target.independentId != Siro[from].independentId) return 1;
    }
    return 0;
}

uint16_t FindRetreatCastle(uint16_t from) {
    for (uint16_t link : Siro[from].links) {
        const uint16_t to = GetLinkedCastle(link);
        if (to != kNoCastle && !IsRetreatBlocked(from, to)) return to;
    }
    return kNoCastle;
}

int CountRetreatSlots(uint16_t from) {
    int free = 0;
    for (uint16_t link : Siro[from].links) {
        const uint16_t to = GetLinkedCastle(link);
        if (to == kNoCastle || IsRetreatBlocked(from, to)) continue;
        // A castle that passed the test has its last slot free, so it adds between 1 and 3.
        for (uint16_t corps : Siro[to].garrison)
            if (corps == kNoCorps) ++free;
    }
    return free;
}

uint16_t FindGarrisonSlot(uint16_t castle, uint16_t corps) {
    if (castle >= kSiroCount) return kNotFound;
    for (int i = 0; i < 3; ++i)
        if (Siro[castle].garrison[i] == corps) return uint16_t(i);
    return kNotFound;
}

bool PlaceInGarrison(uint16_t corps, uint16_t castle) {
    if (castle >= kSiroCount || FindGarrisonSlot(castle, kNoCorps) == kNotFound) return false;
    // Compacting first frees the last slot whenever any slot is free.
    CompactCastleCorpsLists(castle);
    Siro[castle].garrison[2] = corps;
    Gun[corps].castle = castle;
    CompactCastleCorpsLists(castle);
    return true;
}

// The order of the two passes matters: the second takes a group as empty when its slot 0 is empty,
// which is true only after the first has moved members forward.
void CompactBattleUnits(int side) {
    BattleUnit* units = Battle.units[side];
    const BattleUnit empty{-1, 0, 0, 0, 0, kNoPosition, 0, 0, 0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        BattleUnit* group = units + 4 * k;
        int to = 0;
        for (int m = 0; m < 4; ++m)
            if (group[m].general != -1) group[to++] = group[m];
        for (; to < 4; ++to) group[to] = empty;
    }
    int to = 0;
    for (int k = 0; k < 3; ++k) {
        if (units[4 * k].general == -1) continue;
        // With groups empty, A, B, A moves to 0 and B to 1, leaving 2 empty. A group already in
        // place must be skipped, since copying it onto itself and then clearing the source would
        // erase it.
        if (to != k)
            for (int m = 0; m < 4; ++m) {
                units[4 * to + m] = units[4 * k + m];
                units[4 * k + m] = empty;
            }
        ++to;
    }
}
