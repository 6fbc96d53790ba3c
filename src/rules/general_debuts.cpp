/*
 * Walks the generals who are due but in no corps and lets about a quarter of them try to join a
 * house or an independent castle. For each one a Place is filled in first, then Accepted decides
 * or asks the player, and after that Enlist writes the corps, castle and general records. A Place
 * reflects the records at that moment, so it has to be used before the next general is handled.
 * Generals the player turns down are postponed or leave for good, while one a computer house turns
 * down keeps his record and can try again on a later call. News texts pass through the shared
 * Game.messageText.
 */
#include "rules/general_debuts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"
#include "rules/game_view.h"
#include "rules/house_members.h"
#include "rules/season_announcement.h"

namespace {

struct ProvinceRange {
    uint8_t first, count;
};
// Where a refused general may turn up again, by region.
constexpr ProvinceRange RegionProvinceRanges[10] = {{0, 4},   {4, 8},  {12, 8}, {20, 4}, {24, 6},
                                                    {30, 10}, {40, 7}, {47, 7}, {54, 5}, {59, 9}};
constexpr uint8_t kShogunRefugeDebut = 50;

// Where the general would serve; none when he cannot come this season.
struct Place {
    uint8_t house = kNoHouse;
    uint16_t castle = kNoCastle;
    // Free entry in the house's corpsList. It may stay kNotFound for an independent castle, where
    // Enlist does not use it.
    uint16_t slot = kNotFound;
    uint16_t corps = kNotFound;
};

bool ThirdSlotFree(uint16_t castle) {
    return Siro[castle].garrison[2] == kNoCorps;
}

bool HouseOfHead(uint8_t house) {
    return house < kDaimCount && Daim[house].head != kNoGeneral;
}

// Beside the head: his castle or the first linked castle of the house with room.
bool FindHousePlace(uint8_t house, Place& place) {
    // The new corps is placed near the head, so a head who is in no corps gives no place. On any
    // failure the Place may be half filled and the caller drops it.
    const uint16_t headCorps = Busyo[Daim[house].head].corps;
    if (headCorps >= kGunCount) return false;
    place.house = house;
    place.slot = FindDaimyoCorpsSlot(house, kNoCorps);
    if (place.slot == kNotFound) return false;
    place.corps = AllocateCorps(house);
    if (place.corps == kNotFound) return false;
    const uint16_t home = Gun[headCorps].castle;
    if (home >= kSiroCount || Siro[home].owner != house) return false;
    if (ThirdSlotFree(home)) {
        place.castle = home;
        return true;
    }
    for (uint16_t link : Siro[home].links) {
        const uint16_t c = GetLinkedCastle(link);
        if (c < kSiroCount && Siro[c].owner == house && ThirdSlotFree(c)) {
            place.castle = c;
            return true;
        }
    }
    return false;
}

// A castle of his home province, whoever holds it.
bool FindProvincePlace(uint16_t general, uint8_t province, Place& place) {
    if (province >= kKuniCount) return false;
    const KuniData& k = Kuni[province];
    // A province whose last castle precedes its first has no castles to draw from.
    if (k.firstCastle >= kSiroCount || k.lastCastle < k.firstCastle) return false;
    place.castle = static_cast<uint16_t>(k.firstCastle + RandomUpTo(k.lastCastle - k.firstCastle));
    if (place.castle >= kSiroCount) return false;
    place.house = Siro[place.castle].owner;
    // An unowned castle takes a general just where the province's independentFlag is set.
    if (place.house == kNoHouse && k.independentFlag == 0) return false;
    place.slot = FindDaimyoCorpsSlot(place.house, kNoCorps);
    if (place.house != kNoHouse && place.slot == kNotFound) return false;
    place.corps = AllocateCorps(place.house);
    if (place.corps == kNotFound) return false;
    // Generals with a nonzero status are heirs and cannot enter this way; they need a house that
    // still has a head.
    return ThirdSlotFree(place.castle) && Busyo[general].status == 0;
}

int AbilitySum(const BusyoData& b) {
    return b.military + b.intellect + b.politics;
}

int BestAbility(const BusyoData& b) {
    return std::max({b.military, b.intellect, b.politics});
}

bool ComputerTakes(uint8_t house, uint16_t general) {
    const BusyoData& b = Busyo[general];
    const int limit = ComputeDaimyoSoldierLimit(house);
    // Keeps the divisions below from dividing by zero.
    const int cap = std::max<int>(SysDat.soldierCap, 1);
    const int n = CountHouseGenerals(house);
    // With a limit of 1000 and a cap of 100, a house of 9 generals takes anyone (10 > 9). With 14
    // it still takes a good one (30 > 28), and from 15 on he must pass the highest ability test
    // below.
    if (limit / cap > n) return true;
    if (limit * 3 / cap > 2 * n && BestAbility(b) >= 100 && AbilitySum(b) >= 200) return true;
    return BestAbility(b) >= 150 && AbilitySum(b) >= 250;
}

void FormatArrival(uint16_t general, uint16_t castle) {
    std::snprintf(Game.messageText, sizeof Game.messageText, "%6s城に%14sが登場しました",
                  CastleText(castle).c_str(), BusyoNameText(general).c_str());
}

bool PlayerTakes(uint16_t general, uint16_t castle, uint8_t province) {
    FormatArrival(general, castle);
    AnnounceInProvince(province);
    char ask[80];
    std::snprintf(ask, sizeof ask, "%12sを家臣に加えますか？", BusyoNameText(general).c_str());
    // The question repeats the arrival text that FormatArrival left in Game.messageText.
    const std::string question = std::string(Game.messageText) + "\n" + ask;
    if (province < kKuniCount) HighlightProvince(province, ProvinceHeld);
    // ConfirmDeclined returns 0 for yes, so 0 means the general is taken.
    const bool taken = View().ConfirmDeclined(question) == 0;
    if (province < kKuniCount) HighlightProvince(province, ProvinceNeutral);
    return taken;
}

bool Accepted(uint16_t general, const Place& place, uint8_t province) {
    const BusyoData& b = Busyo[general];
    // Heirs are settled before the owner is looked at, so the player is told of an heir but not
    // asked, and a computer house does not weigh him.
    if (b.status != 0) {
        std::snprintf(Game.messageText, sizeof Game.messageText, "%8s家に世継の%14sが登場しました",
                      HouseNameText(place.house).c_str(), BusyoNameText(general).c_str());
        AnnounceInProvince(province);
        return true;
    }
    // An independent castle has nobody to refuse, and he joins it without any news.
    if (place.house == kNoHouse) return true;
    if (place.house == SysDat.playerHouse) return PlayerTakes(general, place.castle, province);
    if (!ComputerTakes(place.house, general)) return false;
    FormatArrival(general, place.castle);
    AnnounceInProvince(province);
    return true;
}

void Enlist(uint16_t general, const Place& place, uint8_t province) {
    GunData& k = Gun[place.corps];
    k.members[0] = general;
    k.castle = place.castle;
    k.targetCastle = kNoCastle;
    k.morale = province < kKuniCount ? Kuni[province].recruitMorale : 0;
    k.fatigue = 0;
    k.flags = 0;
    // An independent corps belongs to no corps list, so there is no slot to fill; its general has
    // his stipend cleared instead.
    if (place.house != kNoHouse)
        Daim[place.house].corpsList[place.slot] = place.corps;
    else
        Busyo[general].stipend = 0;
    // FindHousePlace and FindProvincePlace tested this third slot as free. The compaction has to
    // come after the write, so that the new corps is included in it.
    Siro[place.castle].garrison[2] = place.corps;
    CompactCastleCorpsLists(place.castle);
    Busyo[general].corps = place.corps;
    View().RefreshSubMap();
}

void Leave(uint16_t general, const char* how) {
    BusyoData& b = Busyo[general];
    b.soldiers = b.guns = 0;
    // A debutYear of 0xFF is what BringInGenerals and RunRestoration skip, so he does not appear
    // again.
    b.debutYear = b.debutProvince = b.debutHouse = 0xFF;
    std::snprintf(Game.messageText, sizeof Game.messageText, "%12sは、武士を捨て、%sました",
                  BusyoNameText(general).c_str(), how);
    Announce();
}

const char* NewCalling(const BusyoData& b) {
    // The highest ability decides; ties go to military first and then to intellect, so 80/80/70
    // gives the military ending.
    if (b.military >= b.intellect && b.military >= b.politics) return "シャムに渡り";
    if (b.intellect >= b.politics) return "軍学者になり";
    return "商人になり";
}

uint8_t ReturnProvince(uint8_t province) {
    if (SysDat.gameStage == 1) {
        const uint8_t region = province < kKuniCount ? Kuni[province].region : 0;
        const ProvinceRange r = RegionProvinceRanges[region < 10 ? region : 0];
        const int p = r.first + RandomUpTo(r.count - 1);
        // Provinces 46 and 47 lie in each other's range, so the two are exchanged: a draw of 46
        // for region 6 becomes 47, and a draw of 47 for region 7 becomes 46.
        return static_cast<uint8_t>(p == 46 ? 47 : p == 47 ? 46 : p);
    }
    const int p = RandomUpTo(74);
    // Draws past the last province all land on 33.
    return static_cast<uint8_t>(p >= kKuniCount ? 33 : p);
}

void RefusedByPlayer(uint16_t general, uint8_t province) {
    BusyoData& b = Busyo[general];
    if (b.age >= b.lifespan) return Leave(general, "出家し");
    if (RandomUpTo(100) < 20) return Leave(general, NewCalling(b));
    const int r = RandomUpTo(4);
    // The delay counts from his old debut year, not from the current year: debut year 60 with a
    // draw of 2 becomes 63, and his age rises by 2.
    b.debutYear = static_cast<uint8_t>(b.debutYear + r + 1);
    b.age = static_cast<uint8_t>(b.age + r);
    // In stage 0 he keeps his province and house and will try the same place again. In other
    // stages he loses the house, so his next attempt goes through FindProvincePlace.
    if (SysDat.gameStage == 0) return;
    b.debutProvince = ReturnProvince(province);
    b.debutHouse = kNoHouse;
}

bool HeldBack(uint16_t general) {
    // FoundCorps in the house events writes this debut year for the shogun and his retainers once
    // they have found refuge. Until then they are held back here, so that they arrive through that
    // event.
    if (Busyo[general].debutYear == kShogunRefugeDebut) return false;
    if (general == SysDat.shogun) return true;
    for (uint16_t r : SysDat.shogunRetainers)
        if (general == r) return true;
    return false;
}

}  // namespace

void BringInGenerals() {
    // Debut years are stored as years after 1500, so 60 means 1560.
    const int yearsIn = SysDat.year - 1500;
    for (uint16_t g = 0; g < kBusyoCount; ++g) {
        const BusyoData& b = Busyo[g];
        if (b.corps != kNoCorps || b.debutYear == 0xFF || b.debutYear > yearsIn) continue;
        if (HeldBack(g) || RandomUpTo(99) >= 25) continue;
        Place place;
        // When his house has no head left, he looks for a castle in his debut province instead.
        const bool found = HouseOfHead(b.debutHouse) ? FindHousePlace(b.debutHouse, place)
                                                     : FindProvincePlace(g, b.debutProvince, place);
        if (!found) continue;
        const uint8_t province = GetCastleProvince(place.castle);
        if (Accepted(g, place, province))
            Enlist(g, place, province);
        else if (place.house == SysDat.playerHouse)
            RefusedByPlayer(g, province);
    }
}
