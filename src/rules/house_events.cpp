/*
 * Plays the random events that befall houses: better castles, a court envoy, the shogun's flight,
 * a vassal's break, a fallen house's return and a struggle over the headship. Each Run function
 * draws its chance first, then checks who qualifies, and opens an EventNews before it changes the
 * records and pauses for the player. The helpers work directly on the shared house, general, corps
 * and castle tables, so an event sees what earlier ones in the same pass have changed. Corps
 * founded here are entered on three sides, in the house's list, the castle's garrison and the
 * generals' own records, and these have to agree.
 */
#include "rules/house_events.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/naming_tables.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/regeneration.h"
#include "data/slot_lookups.h"
#include "media/sound_cues.h"
#include "rules/event_news.h"
#include "rules/event_rules.h"
#include "rules/game_view.h"
#include "rules/house_members.h"
#include "rules/independent_corps.h"
#include "rules/season_announcement.h"

namespace {

enum Picture {
    CastleBuilding = 13,
    CourtEnvoy = 14,
    ShogunRefuge = 15,
    Independence = 19,
    Restoration = 20,
    HouseTrouble = 21
};

constexpr int kMostLevelMax = 50;
constexpr int kMostPrestige = 25;
constexpr uint8_t kCapitalProvince = 33;
constexpr uint8_t kNoTitle = 0xFF;
constexpr int kHighestKeptTitle = 38;    // titles above it are never taken back
constexpr int kHighestCommonTitle = 35;  // above it only for the ruler of the capital
constexpr uint8_t kVassalCorps = 0x80;
constexpr uint8_t kShogunRefugeDebut = 50;
constexpr int kShogunDebut = 60;
constexpr uint8_t kFamily = 1;

// No title ranks below every title.
int TitleValue(uint8_t title) {
    return title == kNoTitle ? -1 : title;
}

bool RulesCapital(uint8_t house) {
    return Kuni[kCapitalProvince].ruler == house;
}

bool HeadServes(uint8_t house) {
    // HouseLives is tested first, before head is used as an index.
    return HouseLives(house) && Busyo[Daim[house].head].corps < kGunCount;
}

// The house's news: its provinces coloured, then the message.
void ShowHouse(EventNews& news, uint8_t house) {
    news.Begin();
    View().ColourProvincesByMode(house, 1);
    news.Say();
}

void RaiseRelationsWithOthers(uint8_t house, int by) {
    for (int h = 0; h < kDaimCount; ++h)
        if (h != house) ChangeRelation(house, static_cast<uint8_t>(h), by);
}

uint16_t CorpsCastle(uint16_t general) {
    const uint16_t corps = Busyo[general].corps;
    // A general in no corps yields kNoCastle, which callers turn away with their kSiroCount test.
    return corps < kGunCount ? Gun[corps].castle : kNoCastle;
}

bool StandsInOwnCastle(uint16_t general, uint8_t house) {
    const uint16_t castle = CorpsCastle(general);
    return castle < kSiroCount && Siro[castle].owner == house;
}

void Restore(SiroData& s) {
    s.level = RaiseTo(s.level, 5, s.levelMax);
    s.provisions = 100;
}

void GiveEnvoy(uint8_t house) {
    DaimData& d = Daim[house];
    const int p = d.prestige;
    EventNews news(CourtEnvoy, MusicGoodNews);
    FormatNews("%6s家に、朝廷からの特使が来ました", HouseShortText(house));
    ShowHouse(news, house);
    // The price uses the prestige from before the raise: 10 costs 1000. RunCourtEnvoy asked for
    // more than twice that, so the unsigned gold cannot wrap below zero.
    d.gold -= static_cast<uint32_t>(p * p * 10);
    RaiseRelationsWithOthers(house, 1);
    d.prestige = static_cast<uint8_t>(std::min(p + 1, kMostPrestige));
    const int row = d.prestige - 8;
    // Below prestige 9 the row is not used and title 0 is drawn. Prestige 9 reads row 1 and the
    // highest, 25, reads row 17.
    const int drawn = d.prestige < 9 ? 0 : CourtTitleRanks[row][RandomUpTo(3)];
    const uint8_t old = d.courtTitle;
    // A title above 38 stays, and a draw above 35 is lost unless the house rules the capital.
    // Otherwise the drawn title replaces the old one, even if its number is lower.
    if (TitleValue(old) <= kHighestKeptTitle &&
        (drawn <= kHighestCommonTitle || RulesCapital(house)))
        d.courtTitle = static_cast<uint8_t>(drawn);
    View().ShowPause(20);
    // Without a change there is no second message. This also keeps kNoTitle from being used as an
    // index into CourtTitleNames.
    if (d.courtTitle == old) return;
    // The length is limited to the field width, because a name may fill its field without a
    // terminator.
    FormatNews("%6s家は朝廷から %s の官位を与えられました", HouseShortText(house),
               std::string(CourtTitleNames[d.courtTitle],
                           strnlen(CourtTitleNames[d.courtTitle], sizeof CourtTitleNames[0])));
    news.Say();
    View().ShowPause(20);
}

bool EnvoyPasses(uint8_t house) {
    const DaimData& d = Daim[house];
    // Below prestige 25 a house is never passed over here. At 25 it is when its title is 38 or
    // higher, or when it is 35 or lower and the house does not rule the capital; titles 36 and 37
    // still receive envoys.
    if (d.prestige == kMostPrestige && TitleValue(d.courtTitle) >= kHighestKeptTitle) return true;
    return d.prestige == kMostPrestige && TitleValue(d.courtTitle) <= kHighestCommonTitle &&
           !RulesCapital(house);
}

// The largest house whose head serves and which has room for two more corps.
uint8_t RefugeHouse() {
    uint8_t best = kNoHouse;
    int most = -1;
    for (int h = 0; h < kDaimCount; ++h) {
        const uint8_t house = static_cast<uint8_t>(h);
        // The corps list has 64 entries, so 62 in use leaves the two needed for the shogun and his
        // retainers.
        if (!HeadServes(house) || CountDaimyoCorps(house) > 62) continue;
        if (Daim[house].kokudaka > most) {
            best = house;
            most = Daim[house].kokudaka;
        }
    }
    return best;
}

bool SecondSlotFree(uint16_t castle) {
    // Compacting first means that an empty second slot has no corps behind it, so both new corps
    // fit. It happens for every castle tested, chosen or not.
    CompactCastleCorpsLists(castle);
    return Siro[castle].garrison[1] == kNoCorps;
}

uint16_t RefugeCastle(uint8_t house) {
    const uint16_t home = CorpsCastle(Daim[house].head);
    if (home >= kSiroCount) return kNoCastle;
    if (SecondSlotFree(home)) return home;
    uint16_t found = kNoCastle;
    for (uint16_t link : Siro[home].links) {
        const uint16_t c = GetLinkedCastle(link);
        // The loop does not stop at a match, so the last suitable linked castle is used.
        if (c < kSiroCount && Siro[c].owner == house && SecondSlotFree(c)) found = c;
    }
    return found;
}

bool Waiting(uint16_t general) {
    return general < kBusyoCount && Busyo[general].corps == kNoCorps;
}

// A new corps of the house in the castle, led and manned by the given generals.
void FoundCorps(uint8_t house, uint16_t castle, const std::vector<uint16_t>& members,
                uint8_t flags) {
    const uint16_t corps = AllocateCorps(house);
    const uint16_t slot = FindDaimyoCorpsSlot(house, kNoCorps);
    // The member list is empty when no retainer is waiting; the call then ends before a corps is
    // filled in.
    if (members.empty() || corps == kNotFound || slot == kNotFound) return;
    GunData& g = Gun[corps];
    for (int i = 0; i < 4; ++i) g.members[i] = i < int(members.size()) ? members[i] : kNoGeneral;
    StandCorps(corps, castle);
    g.flags = flags;
    g.lentBy = kNoHouse;
    for (uint16_t m : members) {
        Busyo[m].corps = corps;
        // This value lifts the hold that HeldBack puts on them in the debuts, and for the shogun
        // it also stops RunShogunRefuge from running again, since that asks for 60.
        Busyo[m].debutYear = kShogunRefugeDebut;
    }
    // The slot must be taken before the next FoundCorps call, which searches the same list for a
    // free one.
    Daim[house].corpsList[slot] = corps;
    AddToGarrison(corps, castle);
}

// A family general of a destroyed house that still counts him, with no province of his own.
bool MayRestore(uint16_t general, uint8_t house) {
    const BusyoData& b = Busyo[general];
    if (house >= kDaimCount || HouseLives(house)) return false;
    return FindFamilyMember(house, general) != kNotFound && b.debutProvince == kNoProvince;
}

void RestoreHouse(uint16_t general, uint8_t house) {
    const uint8_t home = Daim[house].homeProvince;
    if (home >= kKuniCount) return;
    const uint8_t ruler = Kuni[home].ruler;
    if (ruler >= kDaimCount || (Daim[ruler].level != 2 && Daim[ruler].level != 3)) return;
    // The less content the province, the likelier the rising: sentiment 20 gives Chance(10), 60
    // gives Chance(5), and from 93 up the division leaves 0.
    if (!Chance((100 - Kuni[home].sentiment) / 8)) return;
    const uint16_t castle = BestEmptyCastle(home, kAnyOwner);
    const uint16_t corps = AllocateCorps(house);
    const uint16_t slot = FindDaimyoCorpsSlot(house, kNoCorps);
    // Castle, corps and slot are all secured before the news opens, so the rising is not announced
    // and then abandoned.
    if (castle == kNoCastle || corps == kNotFound || slot == kNotFound) return;
    EventNews news(Restoration, MusicBadNews);
    news.Hit(home, ProvinceHeld);
    FormatNews("%12sが、%6s城で、御家再興の旗を上げました", BusyoNameText(general),
               CastleText(castle));
    news.Say();
    DaimData& d = Daim[house];
    d.head = general;
    d.corpsList[slot] = corps;
    GunData& g = Gun[corps];
    g.members[0] = general;
    for (int i = 1; i < 4; ++i) g.members[i] = kNoGeneral;
    StandCorps(corps, castle);
    Busyo[general].corps = corps;
    SiroData& s = Siro[castle];
    s.owner = house;
    s.garrison[0] = corps;
    Restore(s);
    for (uint16_t link : s.links) {
        const uint16_t c = GetLinkedCastle(link);
        // A linked castle without a garrison joins on a draw of 50 or more, whoever owned it and
        // whatever province it lies in.
        if (c >= kSiroCount || CastleHasGarrison(c) || RandomUpTo(100) <= 49) continue;
        Siro[c].owner = house;
        Restore(Siro[c]);
    }
    ArmIndependent(general, home, RebelGuns());
    View().ShowPause(20);
}

bool Ageing(const BusyoData& b) {
    // True from age 51, or when fewer than three years remain: at age 40 a lifespan of 42 counts
    // and 43 does not.
    return b.age > 50 || b.lifespan < b.age + 3;
}

// The best-rated other family member standing in a castle of the house.
uint16_t Challenger(uint8_t house, uint16_t head) {
    uint16_t best = kNoGeneral;
    for (uint16_t m : Daim[house].family) {
        if (m >= kBusyoCount || m == head || Busyo[m].status != kFamily) continue;
        if (!StandsInOwnCastle(m, house)) continue;
        // Equal ratings keep the member who comes first in the family list.
        if (best == kNoGeneral || RateGeneral(m) > RateGeneral(best)) best = m;
    }
    return best;
}

// The old head becomes the last of the family.
void MoveToFamilyEnd(uint8_t house, uint16_t general) {
    DaimData& d = Daim[house];
    const uint16_t slot = FindFamilyMember(house, general);
    if (slot != kNotFound) d.family[slot] = kNoGeneral;
    CompactFamilyList(house);
    // After the first compaction the sixth entry is free unless the list is full, and the second
    // one closes the gap before him: A, B, C with A moved becomes B, C, A. If the list is full
    // without him, he is not added.
    if (d.family[5] == kNoGeneral) d.family[5] = general;
    CompactFamilyList(house);
}

void Unsettle(uint8_t house) {
    for (uint16_t corps : Daim[house].corpsList) {
        if (corps >= kGunCount) continue;
        for (uint16_t m : Gun[corps].members)
            if (m < kBusyoCount && Busyo[m].status != kFamily)
                Busyo[m].loyalty = LowerToOne(Busyo[m].loyalty, RandomUpTo(9) + 1);
    }
    for (int h = 0; h < kDaimCount; ++h)
        if (h != house && HouseLives(h))
            ChangeRelation(house, static_cast<uint8_t>(h), -(RandomUpTo(4) + 1));
}

void TroubleIn(uint8_t house) {
    const uint16_t old = Daim[house].head;
    if (!StandsInOwnCastle(old, house) || !Ageing(Busyo[old])) return;
    const uint16_t heir = Challenger(house, old);
    // The heir must be rated strictly higher; on a tie the old head stays and no chance is drawn.
    if (heir == kNoGeneral || RateGeneral(old) >= RateGeneral(heir)) return;
    if (RandomUpTo(100) > 20) return;
    EventNews news(HouseTrouble, MusicBadNews);
    FormatNews("%6s家で、御家騒動がありました", HouseShortText(house));
    ShowHouse(news, house);
    View().ShowPause(20);
    Daim[house].head = heir;
    MoveToFamilyEnd(house, old);
    FormatNews("%12sが新しい当主になりました", BusyoNameText(heir));
    news.Say();
    View().ShowPause(20);
    FormatNews("%12sは、隠居しました", BusyoNameText(old));
    news.Say();
    View().ShowPause(20);
    // Regeneration reuses the old head's record for a new person, which is why his retirement is
    // announced first. From here on BusyoNameText(old) gives the newcomer's name.
    if (RegenerateGeneral(old)) {
        Busyo[old].status = kFamily;
        FormatNews("代わりに%14sが、登場しました", BusyoNameText(old));
        news.Say();
        View().ShowPause(20);
    }
    // Both corps are reordered because the headship has changed and the old head's record may now
    // hold someone else.
    ReorderCorpsMembers(Busyo[old].corps);
    ReorderCorpsMembers(Busyo[heir].corps);
    Unsettle(house);
}

}  // namespace

void RunCastleBuilding() {
    if (!Chance(10)) return;
    const uint8_t house = PickLivingHouse();
    if (house == kNoHouse) return;
    EventNews news(CastleBuilding, MusicGoodNews);
    FormatNews("%6s家の、築城法が進歩しました", HouseShortText(house));
    ShowHouse(news, house);
    for (SiroData& s : Siro) {
        if (s.owner != house || s.levelMax == 1) continue;
        // The level rises before its limit does and is cut back afterwards, so a full castle can
        // gain too: 10 of 10 becomes 11. At 50 of 50 the limit cannot move and the level returns
        // to 50.
        ++s.level;
        s.levelMax = RaiseTo(s.levelMax, RandomUpTo(2) + 1, kMostLevelMax);
        s.level = std::min(s.level, s.levelMax);
    }
    View().ShowPause(20);
}

void RunCourtEnvoy() {
    if (!Chance(25)) return;
    for (int h = 0; h < kDaimCount; ++h) {
        const uint8_t house = static_cast<uint8_t>(h);
        if (!HeadServes(house) || EnvoyPasses(house)) continue;
        const uint32_t kokudaka = UpdateDaimyoKokudaka(house);
        const uint32_t p = Daim[house].prestige;
        // At prestige 10 the house needs a kokudaka above 1210 and more than 2000 gold.
        if ((p + 1) * (p + 1) * 10 < kokudaka && 2 * p * p * 10 < Daim[house].gold)
            GiveEnvoy(house);
    }
}

void RunShogunRefuge() {
    const uint8_t former = SysDat.shogunHouse;
    const uint16_t shogun = SysDat.shogun;
    if (former >= kDaimCount || HouseLives(former) || SysDat.year < 1560) return;
    // The shogun must still be in no corps and carry his original debut year of 60.
    if (!Waiting(shogun) || Busyo[shogun].debutYear != kShogunDebut || !Chance(10)) return;
    const uint8_t house = RefugeHouse();
    if (house == kNoHouse) return;
    const uint16_t castle = RefugeCastle(house);
    if (castle == kNoCastle) return;
    EventNews news(ShogunRefuge, MusicGoodNews);
    FormatNews("流浪の将軍が、%8s家を頼って落ちのびて来ました", HouseNameText(house));
    ShowHouse(news, house);
    DaimData& d = Daim[house];
    d.gold /= 2;
    d.prestige = static_cast<uint8_t>(std::min(d.prestige + 2, kMostPrestige));
    RaiseRelationsWithOthers(house, 5);
    // The shogun's corps is founded before the retainers', so it takes the earlier free place in
    // the house's list.
    FoundCorps(house, castle, {shogun}, kVassalCorps);
    std::vector<uint16_t> retainers;
    for (uint16_t r : SysDat.shogunRetainers)
        if (Waiting(r)) retainers.push_back(r);
    FoundCorps(house, castle, retainers, 0);
    View().ShowPause(20);
}

void RunIndependence() {
    if (RandomUpTo(100) >= 50) return;
    for (int h = 0; h < kDaimCount; ++h) {
        const uint8_t house = static_cast<uint8_t>(h);
        DaimData& d = Daim[house];
        const uint8_t lord = d.overlord;
        // A house that is its own overlord is nobody's vassal.
        if (house == SysDat.playerHouse || !HouseLives(house) || lord == house ||
            lord >= kDaimCount)
            continue;
        // A vassal at least as large as its lord always breaks away. A smaller one stays when the
        // draw is below relation + 50: at relation 20 a sum of 69 stays and 70 leaves, while from
        // 51 up the sum, at most 100, cannot reach the mark.
        if (d.kokudaka < Daim[lord].kokudaka &&
            RandomUpTo(50) + RandomUpTo(50) < d.relations[lord] + 50)
            continue;
        EventNews news(Independence, MusicBadNews);
        FormatNews("%8s家は、%8s家から独立しました", HouseNameText(house), HouseNameText(lord));
        ShowHouse(news, house);
        View().ShowPause(20);
        d.overlord = house;
        const uint16_t slot = FindAllySlot(lord, house);
        // A slot of 8 or more means the lord has no treaty entry for this house, so there is
        // nothing to clear.
        if (slot < 8) {
            Daim[lord].treatyHouses[slot] = 0xFF;
            Daim[lord].treatyKinds[slot] = 0xFF;
        }
        for (int k = 0; k < kDaimCount; ++k) {
            if (k == house) continue;
            // The former lord takes 5 points more than the random drop that applies to the other
            // houses.
            const int drop = RandomUpTo(5) + (k == lord ? 5 : 0);
            ChangeRelation(house, static_cast<uint8_t>(k), -drop);
        }
    }
}

void RunRestoration() {
    if (!Chance(10)) return;
    for (uint16_t g = 0; g < kBusyoCount; ++g) {
        const BusyoData& b = Busyo[g];
        // Heirs of a fallen house cannot enter through BringInGenerals, which wants status 0 when
        // no house receives them, so this is their way back. The year tests match the ones used
        // there.
        if (b.status != kFamily || b.corps != kNoCorps || b.debutYear == 0xFF ||
            b.debutYear > SysDat.year - 1500)
            continue;
        // Once one heir has become head the house lives again, so MayRestore turns away his
        // relatives later in the loop.
        if (MayRestore(g, b.debutHouse)) RestoreHouse(g, b.debutHouse);
    }
}

void RunHouseTrouble() {
    if (!Chance(25)) return;
    for (int h = 0; h < kDaimCount; ++h)
        if (HeadServes(static_cast<uint8_t>(h))) TroubleIn(static_cast<uint8_t>(h));
}
