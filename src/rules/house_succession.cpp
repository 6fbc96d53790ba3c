/*
 * Checks each house that has a head, picks the general who should lead it, and either leaves
 * things alone, installs the heir or ends the house. An heir comes from the family list first and
 * otherwise from the best-rated corps members. Installing one changes the head before loyalty,
 * relations, prestige and court title are adjusted, since those steps depend on the new statuses.
 * A house ends when it has neither an heir nor a castle.
 */
#include "rules/house_succession.h"

#include <algorithm>
#include <cstdio>

#include "data/game_records.h"
#include "data/slot_lookups.h"
#include "rules/game_view.h"
#include "rules/house_members.h"
#include "rules/season_announcement.h"
#include "rules/target_provinces.h"

namespace {

constexpr uint8_t kVassalCorps = 0x80;
constexpr uint8_t kNoTreaty = 0xFF;
constexpr uint8_t kAlliance = 0;
constexpr uint8_t kSubordination = 1;
constexpr uint8_t kLastRegentTitle = 38;  // titles above are 関白 and 太閤

// The range test comes first, so a general without a corps is not looked up in the list.
bool InHouseList(uint8_t house, uint16_t corps) {
    return corps < kGunCount && FindDaimyoCorpsSlot(house, corps) != kNotFound;
}

// Slot in the family list, 6 for anyone outside it.
int FamilyRank(uint8_t house, uint16_t general) {
    const uint16_t slot = FindFamilyMember(house, general);
    return slot == kNotFound ? 6 : slot;
}

// The best-rated member of the house's corps, the first among equals.
uint16_t BestMember(uint8_t house, bool vassalsToo, uint16_t& corpsOf) {
    uint16_t best = kNoGeneral;
    // Starts below zero so that a member rated 0 can still be chosen; corpsOf is written only when
    // someone is found.
    int bestRating = -1;
    for (uint16_t corps : Daim[house].corpsList) {
        if (corps >= kGunCount || (!vassalsToo && (Gun[corps].flags & kVassalCorps))) continue;
        for (uint16_t g : Gun[corps].members) {
            if (g >= kBusyoCount || RateGeneral(g) <= bestRating) continue;
            best = g;
            bestRating = RateGeneral(g);
            corpsOf = corps;
        }
    }
    return best;
}

// A vassal corps gives the heir only when no other can, and stops being a vassal corps.
uint16_t PickSuccessor(uint8_t house) {
    // List order decides here, not rating. The present head can be the one returned, which
    // SuccessionDue then treats as no change unless the head's status is 0.
    for (uint16_t f : Daim[house].family)
        if (f < kBusyoCount && InHouseList(house, Busyo[f].corps)) return f;
    uint16_t corps = kNoCorps;
    uint16_t heir = BestMember(house, false, corps);
    if (heir != kNoGeneral) return heir;
    heir = BestMember(house, true, corps);
    if (heir != kNoGeneral) Gun[corps].flags &= ~kVassalCorps;
    return heir;
}

bool SuccessionDue(uint8_t house, uint16_t head, uint16_t heir) {
    const BusyoData& a = Busyo[head];
    if (a.status == 0) return true;
    // A smaller rank is nearer the front of the family list, so an heir in slot 0 replaces a head
    // in slot 2. Two generals outside the family both rank 6, so a better-rated outsider does not
    // push out a sitting one.
    if (heir != head && FamilyRank(house, heir) < FamilyRank(house, head)) return true;
    return !InHouseList(house, a.corps);
}

// Each ability is rounded down by itself: 78 and 65 give 7 + 6 = 13, not 14.
int Tenths(const BusyoData& b) {
    return b.military / 10 + b.intellect / 10;
}

// The heir's abilities soften a loss that grows for an outsider and for youth. With military 70,
// intellect 60 and politics 55 the gain is 13 + 10 = 23; an outsider aged 16 costs 30 + 20 + 20 =
// 70, so a loyalty of 100 becomes 53.
void ReassureRetainers(uint8_t house, const BusyoData& heir, bool outsider) {
    const int gain = Tenths(heir) + heir.politics / 10 * 2;
    int d = 30 + (outsider ? 20 : 0);
    if (heir.age < 20) d += 5 * (20 - heir.age);
    for (uint16_t corps : Daim[house].corpsList) {
        if (corps >= kGunCount) continue;
        for (uint16_t g : Gun[corps].members) {
            if (g >= kBusyoCount || Busyo[g].status != 0) continue;
            const int l = std::min(Busyo[g].loyalty + gain, 250);
            // A loss as large as the loyalty gives 0 rather than wrapping the byte.
            Busyo[g].loyalty = static_cast<uint8_t>(l > d ? std::min(l - d, 200) : 0);
        }
    }
}

// Here military and intellect count against the house, as does youth, while politics helps. The
// same heir, 70, 60, 55 and aged 16, loses 13 + 4 and gains 10, taking a relation of 50 to 43.
// Results stay within 1-100 and are written to both records.
void ResetRelations(uint8_t house, const BusyoData& heir) {
    int u = Tenths(heir);
    if (heir.age < 20) u += 20 - heir.age;
    for (int k = 0; k < kDaimCount; ++k) {
        const int r = Daim[house].relations[k] + heir.politics / 10 * 2;
        const uint8_t value = static_cast<uint8_t>(r > u ? std::min(r - u, 100) : 1);
        Daim[house].relations[k] = value;
        Daim[k].relations[house] = value;
    }
}

// An outsider as heir costs 2 above 5 and 1 from 2 to 5, so 6 and 5 both become 4. A return to the
// family adds 1 while below 15. Any other change costs 1 while above 5.
void AdjustPrestige(DaimData& d, bool heirOutsider, bool headOutsider) {
    uint8_t& p = d.prestige;
    if (heirOutsider)
        p = static_cast<uint8_t>(p > 5 ? p - 2 : p >= 2 ? p - 1 : p);
    else if (headOutsider)
        p = static_cast<uint8_t>(p < 15 ? p + 1 : p);
    else
        p = static_cast<uint8_t>(p > 5 ? p - 1 : p);
}

void Succeed(uint8_t house, uint16_t head, uint16_t heir) {
    DaimData& d = Daim[house];
    const bool heirOutsider = FindFamilyMember(house, heir) == kNotFound;
    const bool headOutsider = FindFamilyMember(house, head) == kNotFound;
    std::snprintf(Game.messageText, sizeof Game.messageText, "%8s家は、%14sが継ぎました",
                  HouseNameText(house).c_str(), BusyoNameText(heir).c_str());
    View().ColourProvincesByMode(house, 1);
    ShuffleTargetProvinces(house);
    Announce();
    View().ColourProvincesByMode(house, 3);

    if (headOutsider) Busyo[head].status = 0;
    d.head = heir;
    // Set before the loyalty step, which skips generals with a nonzero status and so leaves the
    // heir out. An outsider who has just stepped down has status 0 and is included if still in a
    // listed corps.
    Busyo[heir].status = 1;
    ReorderCorpsMembers(Busyo[heir].corps);
    ReorderCorpsMembers(Busyo[head].corps);
    ReassureRetainers(house, Busyo[heir], heirOutsider);
    ResetRelations(house, Busyo[heir]);
    AdjustPrestige(d, heirOutsider, headOutsider);
    // A title value of 0xFF lies above the limit, so a house already holding it is unaffected.
    if (heirOutsider && d.courtTitle <= kLastRegentTitle) d.courtTitle = 0xFF;
}

void EmptyTreaty(uint8_t house, uint16_t slot) {
    // Also absorbs a failed FindAllySlot, whose kNotFound result is beyond the eight slots.
    if (house >= kDaimCount || slot >= 8) return;
    Daim[house].treatyHouses[slot] = kNoTreaty;
    Daim[house].treatyKinds[slot] = kNoTreaty;
}

// Clears the ended house from both sides of its treaties: allies lose their matching entry, its
// vassals become their own overlords, and its own overlord, if it had one, gets the slot back.
void EndHouse(uint8_t house) {
    DaimData& d = Daim[house];
    std::snprintf(Game.messageText, sizeof Game.messageText, "%6s家は、滅亡しました",
                  HouseNameText(house).c_str());
    Announce();
    d.head = kNoGeneral;
    for (uint16_t slot = 0; slot < 8; ++slot) {
        const uint8_t partner = d.treatyHouses[slot];
        if (partner >= kDaimCount) continue;
        if (d.treatyKinds[slot] == kAlliance) {
            EmptyTreaty(partner, FindAllySlot(partner, house));
            EmptyTreaty(house, slot);
        } else if (d.treatyKinds[slot] == kSubordination) {
            Daim[partner].overlord = partner;
            EmptyTreaty(house, slot);
        }
    }
    if (d.overlord != house && d.overlord < kDaimCount) {
        EmptyTreaty(d.overlord, FindAllySlot(d.overlord, house));
        d.overlord = house;
    }
}

}  // namespace

void ResolveSuccession() {
    for (int i = 0; i < kDaimCount; ++i) {
        const uint8_t house = static_cast<uint8_t>(i);
        const uint16_t head = Daim[house].head;
        if (head >= kBusyoCount) continue;
        const uint16_t heir = PickSuccessor(house);
        if (heir != kNoGeneral) {
            if (SuccessionDue(house, head, heir)) Succeed(house, head, heir);
        } else if (CountHouseCastles(house) == 0) {
            EndHouse(house);
        }
    }
    if (!View().MessageText().empty())
        EndAnnouncements();  // a death or a new head does not stay up
}
