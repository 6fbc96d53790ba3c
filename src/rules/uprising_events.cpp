/*
 * Rolls the season's revolts and hands castles to independent corps when one succeeds. The Run
 * functions scan provinces or one drawn house, test dice against sentiment or loyalty, announce
 * through an EventNews object and edit the shared province, castle, corps and general records. A
 * rising finds a castle, obtains a corps record under kNoHouse, links generals, corps and castle
 * to one another, and arms the generals. The checks that can stop a corps from rising come before
 * its announcement, so no news is shown for a rising that fails.
 */
#include "rules/uprising_events.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/corps_removal.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"
#include "media/sound_cues.h"
#include "rules/event_news.h"
#include "rules/event_rules.h"
#include "rules/game_view.h"
#include "rules/ikko_provinces.h"
#include "rules/independent_corps.h"
#include "rules/season_announcement.h"

namespace {

enum Picture { PeasantUprising = 9, IkkoUprising = 10, Mutiny = 16, Defection = 18 };

constexpr uint8_t kVassalCorps = 0x80;
constexpr int kMostSentiment = 100;

constexpr char IkkoGeneralName[13] = " 一向一揆   ";
// The Ikko general who brings three times the guns.
constexpr uint16_t kIkkoGunner = 470;
constexpr uint8_t kMonto = 2;

// The gain of 1 to 10 makes another uprising in the same province less likely, since the dice
// tests read sentiment.
void Calm(KuniData& k) {
    k.sentiment = RaiseTo(k.sentiment, RandomUpTo(9) + 1, kMostSentiment);
}

void Fortify(SiroData& s) {
    s.level = RaiseTo(s.level, 5, s.levelMax);
}

bool HasCome(const BusyoData& b) {
    // Debut years are stored as an offset from 1500, so 60 means 1560. 0xFF is excluded first and
    // marks a general who does not come by year.
    return b.debutYear != 0xFF && b.debutYear <= SysDat.year - 1500;
}

// The first waiting general of the province who may lead its peasants.
uint16_t LocalLeader(uint8_t province) {
    // The lowest record number wins, so the choice is fixed for a given state and uses no dice.
    for (uint16_t g = 0; g < kBusyoCount; ++g) {
        const BusyoData& b = Busyo[g];
        if (b.corps == kNoCorps && b.debutProvince == province && b.debutHouse == kNoHouse &&
            HasCome(b))
            return g;
    }
    return kNoGeneral;
}

// A new independent corps commanded by `general` takes the empty castle.
void RaiseRebel(uint16_t corps, uint16_t general, uint16_t castle, int minGuns) {
    GunData& g = Gun[corps];
    g.members[0] = general;
    // The other slots are cleared explicitly, because the record may still hold members from
    // earlier use.
    for (int i = 1; i < 4; ++i) g.members[i] = kNoGeneral;
    StandCorps(corps, castle);
    // Membership is stored on both sides, in the corps's slots and in the general's own record;
    // LocalLeader and IkkoMembers rely on this one to tell who is free.
    Busyo[general].corps = corps;
    ArmIndependent(general, GetCastleProvince(castle), minGuns);
    GarrisonIndependent(corps, castle);
}

// Follows a peasant uprising and needs an empty castle of the ruler, a waiting local general, a
// province open to independents and a free corps record; lacking one of them, the uprising ends
// with its damage alone.
void RaiseLocalLeader(EventNews& news, uint8_t province, uint8_t ruler) {
    const uint16_t castle = BestEmptyCastle(province, ruler);
    const uint16_t leader = LocalLeader(province);
    if (castle == kNoCastle || leader == kNoGeneral || !Kuni[province].independentFlag) return;
    const uint16_t corps = AllocateCorps(kNoHouse);
    if (corps == kNotFound) return;
    // For a ruler other than the player's house, rolls 0 to 74 out of 0 to 99 stop the rising,
    // which leaves a chance of one in four.
    if (ruler == SysDat.playerHouse ? Chance(50) : RandomUpTo(99) <= 74) return;
    FormatNews("%12sが、%6s城で蜂起しました", BusyoNameText(leader), CastleText(castle));
    news.Say();
    RaiseRebel(corps, leader, castle, 0);
    Fortify(Siro[castle]);
    View().ShowPause(20);
}

void Uprising(EventNews& news, uint8_t p) {
    // The ruler is worked out afresh because earlier events in the same season can take castles
    // away from a house.
    UpdateProvinceRuler(p);
    const uint8_t ruler = Kuni[p].ruler;
    if (ruler >= kDaimCount) return;
    const int t = 61 - Kuni[p].sentiment;
    const int x = RandomUpTo(29) + 1;
    // Two rolls must both fall low. With sentiment 40, t is 21; if x is 6, the second roll of 1 to
    // 60 must be at most 15, a chance of one in four. At sentiment 59 t is 2, so both rolls have
    // to be 1.
    if (x >= t || t - x < RandomUpTo(59) + 1) return;
    news.Hit(p, ProvinceHeld);
    FormatNews("%6s国で、一揆が起きました", ProvinceText(p));
    news.Say();
    Calm(Kuni[p]);
    DamageProvinceBy(p, {100, 20}, {100, 0}, {100, 0});
    ForCastles(p, [](uint16_t c) { DamageCastleBy(c, {100, 20}, {100, 0}, {80, 20}); });
    View().ShowPause(20);
    RaiseLocalLeader(news, p, ruler);
}

// The Ikko leader first when strong enough, then the generic Ikko generals.
std::vector<uint16_t> IkkoMembers(int strength) {
    std::vector<uint16_t> members;
    const uint16_t leader = SysDat.ikkoLeader;
    // The leader joins only from strength 2 and only while he is in no corps, so he cannot be
    // placed in two at once.
    if (strength >= 2 && leader < kBusyoCount && Busyo[leader].corps == kNoCorps)
        members.push_back(leader);
    // The list stops at `strength` names but may be shorter, even empty, when few generic generals
    // are free.
    for (uint16_t g = 0; g < kBusyoCount && int(members.size()) < strength; ++g) {
        const BusyoData& b = Busyo[g];
        // Exactly 12 bytes are compared, padding included and terminator left out, so the constant
        // must keep its trailing spaces.
        if (g != leader && b.status == kMonto && b.corps == kNoCorps &&
            std::memcmp(b.name, IkkoGeneralName, 12) == 0)
            members.push_back(g);
    }
    return members;
}

uint16_t FirstEmptyCastle(uint8_t province, uint8_t owner) {
    uint16_t found = kNoCastle;
    ForCastles(province, [&](uint16_t c) {
        // ForCastles visits the whole province, so the test on `found` is what keeps the first
        // match from being overwritten.
        if (found == kNoCastle && Siro[c].owner == owner && !CastleHasGarrison(c)) found = c;
    });
    return found;
}

void OccupyForIkko(EventNews& news, uint8_t p, uint8_t ruler, int strength) {
    const uint16_t castle = FirstEmptyCastle(p, ruler);
    // The chance is 20% plus 10% per point of strength: strength 3 succeeds on rolls 0 to 49.
    if (castle == kNoCastle || RandomUpTo(99) >= strength * 10 + 20) return;
    const uint16_t corps = AllocateCorps(kNoHouse);
    if (corps == kNotFound) return;
    const std::vector<uint16_t> members = IkkoMembers(strength);
    // Leaves before the corps record is written, as a corps without a commander would count as
    // empty.
    if (members.empty()) return;
    const int gunLevel = Kuni[p].gunLevel;
    GunData& g = Gun[corps];
    // A corps has four slots, so names beyond the fourth are ignored and unused slots are set to
    // kNoGeneral.
    for (int i = 0; i < 4; ++i) {
        g.members[i] = i < int(members.size()) ? members[i] : kNoGeneral;
        if (g.members[i] == kNoGeneral) continue;
        const uint16_t m = g.members[i];
        Busyo[m].corps = corps;
        // Guns lag one behind the province's level: level 3 gives 2 to each general and 6 to the
        // gunner, levels 0 and 1 give none.
        const int guns = gunLevel < 2 ? 0 : gunLevel - 1;
        Busyo[m].guns = static_cast<uint16_t>(m == kIkkoGunner ? guns * 3 : guns);
        ArmIndependent(m, p, 0);
    }
    StandCorps(corps, castle);
    GarrisonIndependent(corps, castle);
    Siro[castle].provisions = 100;
    FormatNews("%6s城は、一向一揆に占領されました", CastleText(castle));
    news.Say();
    View().ShowPause(20);
}

void MaybeLosePrestige(DaimData& d) {
    // The roll is 1 to 40, so prestige 21 drops half the time. Prestige 1 or 0 cannot drop, which
    // keeps the decrement from going below zero.
    if (RandomUpTo(39) + 1 < d.prestige) --d.prestige;
}

uint8_t CorpsProvince(uint16_t corps) {
    return GetCastleProvince(Gun[corps].castle);
}

bool Unruly(uint8_t province) {
    // The range test comes first because the province number may come from a corps without a valid
    // castle.
    return province < kKuniCount && Kuni[province].independentFlag;
}

// Whole corps of status-0 commanders rise in an empty castle of their province.
int MutinyOfCorps(EventNews& news, uint8_t house) {
    int mutinies = 0;
    const DaimData& d = Daim[house];
    for (int i = 0; i < 64; ++i) {
        const uint16_t corps = d.corpsList[i];
        if (corps >= kGunCount) continue;
        const uint16_t commander = Gun[corps].members[0];
        if (commander >= kBusyoCount || Busyo[commander].status != 0) continue;
        // Three members, level 2 and loyalty 60 give 110, and the corps rises when two rolls of 0
        // to 80 add up to more. From 160 on it cannot rise.
        const int e = (CountCorpsMembers(corps) + d.level) * 10 + Busyo[commander].loyalty;
        if (e >= RandomUpTo(80) + RandomUpTo(80)) continue;
        const uint8_t p = CorpsProvince(corps);
        if (!Unruly(p)) continue;
        const uint16_t castle = BestEmptyCastle(p, house);
        if (castle == kNoCastle) continue;
        const uint16_t into = AllocateCorps(kNoHouse);
        if (into == kNotFound) continue;
        news.Hit(p, ProvinceHeld);
        FormatNews("%12s軍団が、%6s城で、謀叛を起こしました", BusyoNameText(commander),
                   CastleText(castle));
        news.Say();
        // From here on the rebels are in `into`, so the castle, garrison and arming calls must use
        // that number and not `corps`.
        ExchangeIntoIndependent(corps, into);
        StandCorps(into, castle);
        GarrisonIndependent(into, castle);
        for (uint16_t m : Gun[into].members)
            if (m < kBusyoCount) ArmIndependent(m, p, RebelGuns());
        View().ShowPause(20);
        ++mutinies;
    }
    return mutinies;
}

// Single status-0 members leave their corps for a random empty castle of the province.
int MutinyOfMembers(EventNews& news, uint8_t house) {
    int mutinies = 0;
    DaimData& d = Daim[house];
    for (int i = 0; i < 64; ++i) {
        const uint16_t corps = d.corpsList[i];
        if (corps >= kGunCount) continue;
        // Slot 0 is left out: the commander rises with his whole corps in MutinyOfCorps or not at
        // all.
        for (int slot = 1; slot < 4; ++slot) {
            const uint16_t m = Gun[corps].members[slot];
            if (m >= kBusyoCount || Busyo[m].status != 0) continue;
            if (Busyo[m].loyalty + d.level * 10 >= RandomUpTo(80) + RandomUpTo(80)) continue;
            const uint8_t p = CorpsProvince(corps);
            if (!Unruly(p)) continue;
            const KuniData& k = Kuni[p];
            // Guards the draw below, whose upper limit would be negative if the castle range were
            // reversed.
            if (k.firstCastle >= kSiroCount || k.lastCastle < k.firstCastle) continue;
            const uint16_t castle =
                static_cast<uint16_t>(k.firstCastle + RandomUpTo(k.lastCastle - k.firstCastle));
            // The castle is drawn once and not searched for, so an unsuitable draw means this
            // member stays loyal for now.
            if (castle >= kSiroCount || Siro[castle].owner != house || CastleHasGarrison(castle))
                continue;
            const uint16_t into = AllocateCorps(kNoHouse);
            if (into == kNotFound) continue;
            news.Hit(p, ProvinceHeld);
            FormatNews("%12sが、%6s城で、謀叛を起こしました", BusyoNameText(m), CastleText(castle));
            news.Say();
            // The old slot is emptied before RaiseRebel enters him in the new corps, or he would
            // belong to both.
            Gun[corps].members[slot] = kNoGeneral;
            RaiseRebel(into, m, castle, RebelGuns());
            View().ShowPause(20);
            ++mutinies;
        }
    }
    // Reordering waits until the slots have been walked, since moving members during the loop
    // could skip one or test him twice.
    for (uint16_t corps : d.corpsList)
        if (corps < kGunCount) ReorderCorpsMembers(corps);
    return mutinies;
}

bool LedByFamily(uint16_t corps) {
    const uint16_t commander = Gun[corps].members[0];
    return commander < kBusyoCount && Busyo[commander].status != 0;
}

bool AllRetainerLed(uint16_t castle) {
    // A castle without corps also counts as retainer-led, so an empty one can be a target for
    // defection.
    for (uint16_t corps : Siro[castle].garrison)
        if (corps < kGunCount && LedByFamily(corps)) return false;
    return true;
}

// Where the vassal corps defects: its own castle unless a family general stands there too.
uint16_t DefectionCastle(uint16_t corps, uint8_t house) {
    const uint16_t own = Gun[corps].castle;
    if (own >= kSiroCount) return kNoCastle;
    bool familyThere = false;
    for (uint16_t other : Siro[own].garrison)
        if (other != corps && other < kGunCount && LedByFamily(other)) familyThere = true;
    if (!familyThere) return own;
    // The search covers the house's castles in the same province and prefers the most soldiers.
    // Starting from -1 lets a castle with a sum of 0 win, and the first of equals is kept.
    uint16_t best = kNoCastle;
    int most = -1;
    ForCastles(GetCastleProvince(own), [&](uint16_t c) {
        const SiroData& s = Siro[c];
        // The third garrison slot must be free, because Defect writes the arriving corps there.
        if (s.owner != house || s.garrison[2] != kNoCorps || !AllRetainerLed(c)) return;
        const int soldiers = SumCorpsSoldiers(s.garrison[0]) + SumCorpsSoldiers(s.garrison[1]);
        if (soldiers > most) {
            best = c;
            most = soldiers;
        }
    });
    return best;
}

int GarrisonSize(uint16_t castle) {
    int n = 0;
    for (uint16_t corps : Siro[castle].garrison) n += corps != kNoCorps;
    return n;
}

// Takes a whole castle out of the house, its other corps included. The castle and the number of
// free records are settled first, so a false return means that nothing has changed.
bool Defect(EventNews& news, uint8_t house, uint16_t corps) {
    const uint16_t castle = DefectionCastle(corps, house);
    if (castle == kNoCastle) return false;
    const bool moves = Gun[corps].castle != castle;
    // Every corps of the castle turns independent; without enough free records nobody goes.
    if (CountFreeIndependentCorps() < GarrisonSize(castle) + (moves ? 1 : 0)) return false;
    const uint8_t p = GetCastleProvince(castle);
    const uint16_t commander = Gun[corps].members[0];
    news.Hit(p, ProvinceHeld);
    FormatNews("%12sが、%8s家を離反しました", BusyoNameText(commander), HouseNameText(house));
    news.Say();
    View().ShowPause(20);
    FormatNews("%12sは、%6s城を占領しました", BusyoNameText(commander), CastleText(castle));
    news.Say();
    View().ShowPause(20);
    // Opens the province to later risings too, since Unruly and RaiseLocalLeader test this flag.
    Kuni[p].independentFlag = 1;
    SiroData& s = Siro[castle];
    s.owner = kNoHouse;
    Fortify(s);
    s.provisions = 100;
    // The corps is taken out of its old castle's list before it enters the new one, so that it
    // never stands in two garrisons.
    if (moves) {
        const uint16_t from = Gun[corps].castle;
        DisbandCorps(kNoHouse, corps, from);
        CompactCastleCorpsLists(from);
        Gun[corps].castle = castle;
        s.garrison[2] = corps;
        CompactCastleCorpsLists(castle);
    }
    // The corps numbers are copied first, so the loop still walks the old garrison when the calls
    // inside it change the castle's list.
    const uint16_t garrison[3] = {s.garrison[0], s.garrison[1], s.garrison[2]};
    for (uint16_t g : garrison) {
        if (g >= kGunCount) continue;
        // No test for kNotFound is needed, as the free records were counted above: two corps in
        // the castle plus one moving in need three.
        const uint16_t into = AllocateCorps(kNoHouse);
        ExchangeIntoIndependent(g, into);
        GarrisonIndependent(into, castle);
        // Clears the vassal bit with the rest, since the corps no longer serves a house.
        Gun[into].flags = 0;
        for (uint16_t m : Gun[into].members)
            if (m < kBusyoCount) ArmIndependent(m, p, 0);
    }
    return true;
}

}  // namespace

void RunPeasantUprisings() {
    // One news object serves the whole scan, so several uprisings share one block. Provinces at 60
    // or more are passed over; at 60 t would be 1 and no roll could succeed.
    EventNews news(PeasantUprising, MusicBadNews);
    for (int p = 0; p < kKuniCount; ++p)
        if (Kuni[p].sentiment < 60) Uprising(news, static_cast<uint8_t>(p));
}

void RaiseIkkoIkki(EventNews& news, uint8_t p, int row) {
    UpdateProvinceRuler(p);
    const uint8_t ruler = Kuni[p].ruler;
    if (ruler >= kDaimCount) return;
    // Each column of the strength table covers five years: 1572 gives 5, while 1591 would give 9,
    // past the last column, and is turned away.
    const int period = (SysDat.year - 1546) / 5;
    if (period < 0 || period >= 9) return;
    const int g = IkkoStrength[row][period];
    if (g == 0) return;
    // Drawn one by one: within a sum the dice would fall in no fixed order.
    const int first = RandomUpTo(49), second = RandomUpTo(49), third = RandomUpTo(119);
    // Strength 2 gives 110; with sentiment 50 the three dice may total at most 60 for the uprising
    // to happen.
    if (g * 10 + 90 < first + second + third + Kuni[p].sentiment) return;
    news.Hit(p, ProvinceHeld);
    FormatNews("%6s国で、一向一揆が起きました", ProvinceText(p));
    news.Say();
    Calm(Kuni[p]);
    DamageProvinceBy(p, {100, 20}, {100, 0}, {100, 0});
    LowerHarvest(p, RandomUpTo(20) + 10);
    ForCastles(p, [](uint16_t c) {
        DamageCastleBy(c, {100, 0}, {100, 0}, {80, 20});
        ForGarrisonGenerals(c, [](BusyoData& b) { LoseSoldiers(b, RandomUpTo(10) + 10); });
    });
    View().ShowPause(20);
    // The same strength value that decided the uprising also sets the chance of taking a castle
    // and the number of generals.
    OccupyForIkko(news, p, ruler, g);
}

void RunIkkoIkki() {
    if (SysDat.year < kIkkoFirstYear || SysDat.year > kIkkoLastYear) return;
    EventNews news(IkkoUprising, MusicBadNews);
    for (uint8_t p : IkkoProvincesA) RaiseIkkoIkki(news, p, 0);
    for (uint8_t p : IkkoProvincesB) RaiseIkkoIkki(news, p, 1);
}

void RunMutiny() {
    // The chance shrinks with the years, from 30 in 1560 to 10 in 1600. From 1618 it is held at 1,
    // since the division would reach 0 in 1619.
    const int chance = SysDat.year >= 1618 ? 1 : (1620 - SysDat.year) / 2;
    if (!Chance(chance)) return;
    const uint8_t house = PickLivingHouse();
    if (house == kNoHouse) return;
    EventNews news(Mutiny, MusicBadNews);
    news.RestoreEvenWithoutHit();
    // The corps first, then the members: two statements, as the order of the operands of +
    // is not fixed.
    int mutinies = MutinyOfCorps(news, house);
    mutinies += MutinyOfMembers(news, house);
    for (int h = 0; h < kDaimCount; ++h)
        if (h != house && HouseLives(h))
            ChangeRelation(house, static_cast<uint8_t>(h), -(mutinies / 2));
    MaybeLosePrestige(Daim[house]);
}

void RunDefection() {
    if (!Chance(10)) return;
    const uint8_t house = PickLivingHouse();
    if (house == kNoHouse) return;
    EventNews news(Defection, MusicBadNews);
    DaimData& d = Daim[house];
    bool any = false;
    for (int i = 0; i < 64; ++i) {
        const uint16_t corps = d.corpsList[i];
        if (corps >= kGunCount || !(Gun[corps].flags & kVassalCorps)) continue;
        const uint16_t commander = Gun[corps].members[0];
        if (commander >= kBusyoCount) continue;
        // Loyalty 80 at level 3 gives 110 against a roll of 50 to 200, and the corps leaves when
        // the roll is higher. A total of 200 holds it for certain.
        if (Busyo[commander].loyalty + d.level * 10 >= RandomUpTo(150) + 50) continue;
        // Defect stands on the left so that it is called for each corps; with `any` first, the
        // loop would stop acting after one success.
        any = Defect(news, house, corps) || any;
    }
    if (any) MaybeLosePrestige(d);
}
