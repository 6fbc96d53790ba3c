/*
 * Sends lent corps home or, failing that, makes them the borrower's own. For each lent corps
 * ReturnReinforcements needs three things in turn: a castle of the lender with room, a free entry
 * in the lender's corps list and a fresh corps record. With all three MoveToLender rewrites the
 * lists, the garrisons and the generals' corps numbers together; if one is missing, only the loan
 * mark is cleared.
 */
#include "rules/reinforcement_return.h"

#include <cstdio>
#include <string>
#include <utility>

#include "data/game_records.h"
#include "data/province_rules.h"
#include "data/slot_lookups.h"
#include "rules/game_view.h"
#include "rules/season_announcement.h"

namespace {

// The range check comes first because the index may be a linked castle that does not exist.
bool HasThirdSlotFree(uint16_t castle, uint8_t owner) {
    return castle < kSiroCount && Siro[castle].owner == owner &&
           Siro[castle].garrison[2] == kNoCorps;
}

// The lender's castle next to the borrower's land (the last castle of the borrower with such
// a neighbour decides), else the lender's strongest castle with room.
uint16_t FindReturnCastle(uint8_t borrower, uint8_t lender) {
    uint16_t found = kNoCastle;
    for (uint16_t c = 0; c < kSiroCount; ++c) {
        if (Siro[c].owner != borrower) continue;
        for (uint16_t link : Siro[c].links) {
            const uint16_t t = GetLinkedCastle(link);
            if (HasThirdSlotFree(t, lender)) {
                // Ends only the search of this castle's links; the outer loop goes on, so a later
                // castle of the borrower can replace the find.
                found = t;
                break;
            }
        }
    }
    if (found != kNoCastle) return found;
    // Strength is level plus terrain, so 3 + 2 ties with 4 + 1; on a tie the lower castle number
    // stays.
    for (uint16_t c = 0; c < kSiroCount; ++c)
        if (HasThirdSlotFree(c, lender) &&
            (found == kNoCastle ||
             Siro[c].level + Siro[c].terrain > Siro[found].level + Siro[found].terrain))
            found = c;
    return found;
}

// Shown with the corps' province held, sound 0 and the two-second pause.
template <typename... Args>
void AnnounceCorps(uint16_t corps, const char* format, Args... args) {
    std::snprintf(Game.messageText, sizeof Game.messageText, format,
                  BusyoNameText(Gun[corps].members[0]).c_str(), args...);
    // Read from the corps record, so after a move the caller must pass the new corps number to get
    // the new castle and leader.
    const uint8_t province = GetCastleProvince(Gun[corps].castle);
    const bool shown = province < kKuniCount;
    if (shown) HighlightProvince(province, ProvinceHeld);
    Announce(0);
    EndAnnouncements();
    if (shown) HighlightProvince(province, ProvinceNeutral);
}

// The corps moves into a fresh record of the lender's range, in the castle found for it.
void MoveToLender(uint8_t borrower, int entry, uint8_t lender, uint16_t castle, uint16_t fresh,
                  uint16_t freeEntry) {
    const uint16_t corps = Daim[borrower].corpsList[entry];
    Daim[lender].corpsList[freeEntry] = fresh;
    Daim[borrower].corpsList[entry] = kNoCorps;
    // The slot and the old castle are looked up before Gun[corps].castle is overwritten;
    // afterwards the old garrison entry could not be cleared.
    const uint16_t slot = FindCorpsGarrisonSlot(corps);
    const uint16_t from = Gun[corps].castle;
    if (slot != kNotFound) {
        Siro[from].garrison[slot] = kNoCorps;
        CompactCastleCorpsLists(from);
    }
    Siro[castle].garrison[2] = fresh;
    CompactCastleCorpsLists(castle);
    // The castle and the cleared loan mark are set before the swap, so they travel with the corps
    // into the fresh record, while the old number receives the unused contents.
    Gun[corps].castle = castle;
    Gun[corps].lentBy = kNoHouse;
    std::swap(Gun[corps], Gun[fresh]);
    // The generals store their corps by number, so each must be pointed at the new record.
    for (uint16_t g : Gun[fresh].members)
        if (g < kBusyoCount) Busyo[g].corps = fresh;
}

}  // namespace

void ReturnReinforcements(uint8_t house) {
    const uint8_t player = SysDat.playerHouse;
    for (int i = 0; i < 64; ++i) {
        const uint16_t corps = Daim[house].corpsList[i];
        if (corps >= kGunCount || Gun[corps].lentBy == kNoHouse) continue;
        const uint8_t lender = Gun[corps].lentBy;
        const uint16_t castle = lender < kDaimCount ? FindReturnCastle(house, lender) : kNoCastle;
        // Each step runs only if the one before succeeded, so no corps record is allocated for a
        // corps that has nowhere to go.
        const uint16_t freeEntry =
            castle != kNoCastle ? FindDaimyoCorpsSlot(lender, kNoCorps) : kNotFound;
        const uint16_t fresh = freeEntry != kNotFound ? AllocateCorps(lender) : kNotFound;
        if (fresh == kNotFound) {
            Gun[corps].lentBy = kNoHouse;
            if (house == player) AnnounceCorps(corps, "%12s軍団は、当家の軍団になりました");
            continue;
        }
        MoveToLender(house, i, lender, castle, fresh, freeEntry);
        if (house == player)
            AnnounceCorps(fresh, "%12s軍団は、%6s家に戻りました", HouseNameText(lender).c_str());
        if (lender == player) AnnounceCorps(fresh, "%12s軍団は、当家に戻りました");
    }
}
