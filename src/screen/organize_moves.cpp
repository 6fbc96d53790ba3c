/*
 * Moves generals between corps by editing the live records. Membership is stored twice, in the
 * corps' member list and in the general's own corps field, and each operation updates both.
 * Loyalty and morale are worked out from the old membership, so those steps precede the writes to
 * the member lists. Afterwards the affected corps are reordered.
 */
#include "screen/organize_moves.h"

#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"

namespace {

constexpr int kMostCorps = 64;

// A retainer leaving the corps he commands resents it.
void CommanderLeaves(uint16_t general, uint16_t corps) {
    BusyoData& b = Busyo[general];
    if (Gun[corps].members[0] != general || b.status != 0) return;
    const int loss = RandomUpTo(5) + 1;
    // Loyalty stops at 1: a loss of 3 turns 10 into 7, but 3 into 1.
    b.loyalty = loss < b.loyalty ? uint8_t(b.loyalty - loss) : 1;
}

// The weighted morale of two groups; with no soldiers on either side the first is kept.
uint8_t Blend(int morale, int weight, int otherMorale, int otherWeight) {
    // Guards the division below. Otherwise morale 60 with 200 soldiers and 90 with 100 give (12000
    // + 9000) / 300 = 70.
    if (weight + otherWeight == 0) return uint8_t(morale);
    return uint8_t((morale * weight + otherMorale * otherWeight) / (weight + otherWeight));
}

// Finds the place through the general's corps field, so it must run before that field is pointed
// at the new corps.
void EmptyPlaceOf(uint16_t general) {
    const uint16_t slot = FindCorpsMemberSlot(general);
    if (slot != kNotFound) Gun[Busyo[general].corps].members[slot] = kNoGeneral;
}

}  // namespace

const char* FoundCorpsWith(uint16_t castle, uint16_t general, int garrisonSlot) {
    const uint8_t house = SysDat.playerHouse;
    const uint16_t source = Busyo[general].corps;
    if (CountDaimyoCorps(house) >= kMostCorps) return "これ以上軍団を増やすことはできません";
    // A commander with nobody in the second place is refused: nothing further down dissolves the
    // corps he would leave behind.
    if (Gun[source].members[0] == general && Gun[source].members[1] == kNoGeneral)
        return "できません";
    const uint16_t corps = AllocateCorps(house);
    const uint16_t listSlot = FindDaimyoCorpsSlot(house, kNoCorps);
    if (corps == kNotFound || listSlot == kNotFound) return "これ以上軍団を増やすことはできません";
    EmptyPlaceOf(general);
    Daim[house].corpsList[listSlot] = corps;
    GunData& made = Gun[corps];
    made.members[0] = general;
    for (int i = 1; i < 4; ++i) made.members[i] = kNoGeneral;
    made.morale = Gun[source].morale;
    made.fatigue = Gun[source].fatigue;
    made.castle = castle;
    made.flags = 0;
    Busyo[general].corps = corps;
    Siro[castle].garrison[garrisonSlot] = corps;
    ReorderCorpsMembers(source);
    ReorderCorpsMembers(corps);
    CompactCastleCorpsLists(castle);
    return nullptr;
}

void MoveGeneralTo(uint16_t castle, uint16_t general, uint16_t corps, int place) {
    const uint16_t source = Busyo[general].corps;
    CommanderLeaves(general, source);
    // The target's soldiers are summed before he joins, so his own count only once, on the source
    // side.
    Gun[corps].morale = Blend(Gun[corps].morale, SumCorpsSoldiers(corps), Gun[source].morale,
                              Busyo[general].soldiers);
    EmptyPlaceOf(general);
    Gun[corps].members[place] = general;
    ReorderCorpsMembers(source);
    ReorderCorpsMembers(corps);
    // Tested after the reorder, so an empty first place means nobody is left, not just the gap he
    // made.
    if (Gun[source].members[0] == kNoGeneral) DisbandCorps(SysDat.playerHouse, source, castle);
    Busyo[general].corps = corps;
    CompactCastleCorpsLists(castle);
}

const char* SwapGenerals(uint16_t a, uint16_t b) {
    const uint16_t ca = Busyo[a].corps, cb = Busyo[b].corps;
    const uint16_t slotA = FindCorpsMemberSlot(a), slotB = FindCorpsMemberSlot(b);
    if (slotA == kNotFound || slotB == kNotFound) return "できません";
    CommanderLeaves(a, ca);
    CommanderLeaves(b, cb);
    const int sa = Busyo[a].soldiers, sb = Busyo[b].soldiers;
    const int ma = Gun[ca].morale, mb = Gun[cb].morale;
    // Each corps is weighed without the man it loses. All soldiers and morale values are read
    // before the first write, otherwise the second blend would use the first one's result.
    const int restA = SumCorpsSoldiers(ca) - sa, restB = SumCorpsSoldiers(cb) - sb;
    Gun[ca].morale = Blend(ma, restA, mb, sb);
    Gun[cb].morale = Blend(mb, restB, ma, sa);
    Gun[ca].members[slotA] = b;
    Gun[cb].members[slotB] = a;
    Busyo[a].corps = cb;
    Busyo[b].corps = ca;
    ReorderCorpsMembers(ca);
    ReorderCorpsMembers(cb);
    return nullptr;
}
