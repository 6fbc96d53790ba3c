/*
 * Carries out what missions do to generals, garrisons and provinces: ability growth, loyalty loss,
 * corps moves, poaching and agitation. ResolvePoaching is the longest path: it lowers the
 * general's loyalty, rolls, and on success moves him or his whole corps into the acting corps'
 * castle. It shares the garrison helpers with MoveCorpsBetweenCastles, and both check for a free
 * slot before PlaceInGarrison.
 */
#include "rules/mission_rules.h"

#include <algorithm>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"
#include "rules/house_relations.h"

namespace {

constexpr int kAbilityMax = 200;
constexpr int kStipendMax = 250;

// Points into the general's record so the caller can change the value in place; a kind outside the
// first three means loyalty.
uint8_t* Ability(BusyoData& b, int kind) {
    switch (kind) {
        case MissionMilitary:
            return &b.military;
        case MissionPolitics:
            return &b.politics;
        case MissionIntellect:
            return &b.intellect;
        default:
            return &b.loyalty;
    }
}

void PlaceInGarrison(uint16_t corps, uint16_t castle) {
    Siro[castle].garrison[2] = corps;
    CompactCastleCorpsLists(castle);
    Gun[corps].castle = castle;
}

// Leaves Gun[corps].castle as it was; PlaceInGarrison sets it to the new castle afterwards.
void LeaveGarrison(uint16_t corps, uint16_t castle) {
    if (castle >= kSiroCount) return;
    for (int i = 0; i < 3; ++i)
        if (Siro[castle].garrison[i] == corps) Siro[castle].garrison[i] = kNoCorps;
    CompactCastleCorpsLists(castle);
}

// A won general's new loyalty and raised stipend.
void Welcome(uint16_t general, uint16_t corps, int houseLevel) {
    BusyoData& b = Busyo[general];
    b.corps = corps;
    // The lower the loyalty, the wider the draw: at 60 its bound is 70, and 30 is added to the
    // result.
    b.loyalty = uint8_t(RandomUpTo(uint16_t((200 - std::min<int>(b.loyalty, 200)) / 2)) + 30);
    // A stipend of 20, worth 12 and house level 2 give 20 + 36 = 56.
    b.stipend = uint8_t(
        std::min<unsigned>(kStipendMax, b.stipend + GeneralWorth(general) * (houseLevel + 1)));
}

}  // namespace

bool HasFreeGarrisonSlot(uint16_t castle) {
    if (castle >= kSiroCount) return false;
    for (int i = 0; i < 3; ++i)
        if (Siro[castle].garrison[i] == kNoCorps) return true;
    return false;
}

bool MoveCorpsBetweenCastles(uint16_t corps, uint16_t from, uint16_t to) {
    if (corps >= kGunCount || to >= kSiroCount) return false;
    // Written into the third slot and compacted: a full castle would lose a corps.
    if (!HasFreeGarrisonSlot(to)) return false;
    LeaveGarrison(corps, from);
    PlaceInGarrison(corps, to);
    return true;
}

void GrowCorpsAbilities(uint16_t corps, int kind, int percent) {
    if (corps >= kGunCount) return;
    for (uint16_t g : Gun[corps].members) {
        if (g >= kBusyoCount) continue;
        if (RandomUpTo(99) >= percent) continue;
        BusyoData& b = Busyo[g];
        if (kind == MissionLoyalty && b.status != 0) continue;
        uint8_t* value = Ability(b, kind);
        if (*value < kAbilityMax) ++*value;
    }
}

void LowerLoyaltyAfterMission(uint16_t corps, int kind) {
    if (corps >= kGunCount) return;
    for (uint16_t g : Gun[corps].members) {
        if (g >= kBusyoCount) continue;
        // The roll comes before the kind test, so the same number of random draws is used whatever
        // the kind.
        if (RandomUpTo(100) >= 50 || kind != MissionLoyalty) continue;
        BusyoData& b = Busyo[g];
        if (b.status == 0 && b.loyalty > 1) --b.loyalty;
    }
}

unsigned GeneralWorth(uint16_t general) {
    if (general >= kBusyoCount) return 0;
    const BusyoData& b = Busyo[general];
    // Abilities, soldiers and guns adding up to 500 give a worth of 10; the remainder is dropped.
    return (unsigned(b.military) + b.intellect + b.politics + b.soldiers + b.guns) / 50;
}

bool ResolvePoaching(uint16_t actingCorps, uint16_t general, const PoachingSteps& steps) {
    if (actingCorps >= kGunCount || general >= kBusyoCount) return false;
    const uint16_t castle = Gun[actingCorps].castle;
    const uint16_t target = Busyo[general].corps;
    if (castle >= kSiroCount || target >= kGunCount) return false;
    const uint8_t house = Siro[castle].owner;
    if (house >= kDaimCount) return false;
    const uint16_t targetCastle = Gun[target].castle;
    const uint8_t enemy = targetCastle < kSiroCount ? Siro[targetCastle].owner : kNoHouse;
    const bool enemyHouse = enemy < kDaimCount;
    const int intellect = GetCorpsIntellect(actingCorps);

    BusyoData& g = Busyo[general];
    const int loss = intellect + RandomUpTo(uint16_t(intellect));
    // The loss stays even if the attempt fails, so repeated tries wear a general down to 1.
    g.loyalty = uint8_t(loss < g.loyalty ? g.loyalty - loss : 1);
    if (steps.afterLoyalty) steps.afterLoyalty();

    const bool commands = Gun[target].members[0] == general;
    // A commander is harder to win: with three members in his corps the factor is 145, so loyalty
    // 60 counts as 87.
    const int leader = commands ? 100 + 15 * CountCorpsMembers(target) : 100;
    int roll, prestige = 0, power = 0;
    if (!enemyHouse) {
        roll = RandomUpTo(50);
    } else {
        const DaimData &h = Daim[house], &e = Daim[enemy];
        // Trailing by up to 10 prestige still gives a bonus of zero or more: 50 against 55 adds 5,
        // while 50 against 61 adds nothing.
        prestige = h.prestige + 10 < e.prestige ? 0 : h.prestige - e.prestige + 10;
        // A house without kokudaka weighs as one of 1.
        power = h.kokudaka * 10 / std::max<int>(e.kokudaka, 1);
        roll = RandomUpTo(80);
    }
    // Won, if the house has room for a new corps in its list, its range and the castle.
    const uint16_t entry = FindDaimyoCorpsSlot(house, kNoCorps);
    const uint16_t n = AllocateCorps(house);
    const bool won = g.loyalty * leader / 100 < roll + prestige + power && entry != kNotFound &&
                     n != kNotFound && HasFreeGarrisonSlot(castle);
    if (steps.beforeTransfer) steps.beforeTransfer(won);
    if (!won) return false;
    Daim[house].corpsList[entry] = n;
    const int level = Daim[house].level;
    unsigned worthLost = 0;
    if (commands) {
        // Has to come before the swap, while the corps is still listed under its old number.
        LeaveGarrison(target, targetCastle);
        if (enemyHouse) {
            const uint16_t slot = FindDaimyoCorpsSlot(enemy, target);
            if (slot != kNotFound) Daim[enemy].corpsList[slot] = kNoCorps;
        }
        // The records trade places, so the corps with its members now sits under the number
        // allocated for the winning house. Welcome then has to point each member at that number.
        std::swap(Gun[target], Gun[n]);
        for (uint16_t m : Gun[n].members) {
            if (m >= kBusyoCount) continue;
            Welcome(m, n, level);
            worthLost += GeneralWorth(m) / 2;
        }
    } else {
        GunData& fresh = Gun[n];
        fresh.members[0] = general;
        fresh.members[1] = fresh.members[2] = fresh.members[3] = kNoGeneral;
        fresh.morale = Gun[target].morale;
        fresh.fatigue = Gun[target].fatigue;
        fresh.lentBy = kNoHouse;
        // Only this general leaves. He is taken out of his old corps before Welcome changes the
        // corps number in his record.
        const uint16_t slot = FindCorpsMemberSlot(general);
        if (slot != kNotFound) Gun[target].members[slot] = kNoGeneral;
        ReorderCorpsMembers(target);
        Welcome(general, n, level);
        worthLost = GeneralWorth(general) / 2;
    }
    PlaceInGarrison(n, castle);
    Gun[n].targetCastle = kNoCastle;
    // An assignment, so flags the corps brought along are dropped and it counts as having acted.
    Gun[n].flags = kCorpsActed;
    if (enemyHouse) LowerRelation(house, enemy, int(worthLost));
    return true;
}

void ApplyAgitation(uint16_t actingCorps, uint8_t province) {
    if (province >= kKuniCount) return;
    LowerRelationAfterAgitation(actingCorps, province);
    KuniData& kuni = Kuni[province];
    const int fall = GetCorpsIntellect(actingCorps) + RandomUpTo(20);
    int sentiment = fall < kuni.sentiment ? kuni.sentiment - fall : 1;
    // Agitation does not push sentiment below 30: at 70, a fall of 45 leaves 25, which is raised
    // to 30.
    kuni.sentiment = uint8_t(std::max(sentiment, 30));
}
