/*
 * Turns a mission into changes of the global records: a corps ability and a random roll give an
 * amount, which is clamped and written at once. Most functions touch a single house, province or
 * castle, while ResolvePoaching also moves generals between corps, garrisons and houses. Gold is
 * not taken here; MarketReformCost only names the price. Corps, castle and general numbers are
 * mostly used as indexes without a test, so callers must pass valid ones.
 */
#include "rules/borrowed_missions.h"

#include <algorithm>

#include "data/castle_relations.h"
#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/province_rules.h"
#include "data/random.h"
#include "data/slot_lookups.h"
#include "rules/borrowed_treaties.h"

namespace {

constexpr uint8_t kAbilityMax = 200;

// Returns a reference so that the caller can raise the value in place. Any kind outside the three
// named ones means loyalty.
uint8_t& Ability(BusyoData& b, int kind) {
    switch (kind) {
        case kGrowMilitary:
            return b.military;
        case kGrowPolitics:
            return b.politics;
        case kGrowIntellect:
            return b.intellect;
        default:
            return b.loyalty;
    }
}

uint8_t CastleOwnerOf(uint16_t corps) {
    const uint16_t castle = Gun[corps].castle;
    return castle < kSiroCount ? Siro[castle].owner : kNoHouse;
}

void PutIntoGarrison(uint16_t corps, uint16_t castle) {
    // The third slot is overwritten, so it must be free on entry; compaction then moves the corps
    // up.
    Siro[castle].garrison[2] = corps;
    CompactCastleCorpsLists(castle);
    Gun[corps].castle = castle;
    Gun[corps].targetCastle = kNoCastle;
    Gun[corps].flags = 0x01;  // acted only
}

void LeaveGarrison(uint16_t corps, uint16_t castle) {
    if (castle >= kSiroCount) return;
    for (uint16_t& g : Siro[castle].garrison)
        if (g == corps) g = kNoCorps;
    CompactCastleCorpsLists(castle);
}

void WinOver(uint16_t general, uint8_t house) {
    BusyoData& b = Busyo[general];
    // The less he was attached to his old lord, the higher the new loyalty can be: from 1 it
    // becomes 30 to 129, from 100 it becomes 30 to 80.
    b.loyalty = uint8_t(RandomUpTo(uint16_t((200 - b.loyalty) / 2)) + 30);
    // Worth 8 under a level 2 house adds 8 * 3 = 24 to the stipend, up to 250 in total.
    b.stipend = uint8_t(
        std::min<unsigned>(250, b.stipend + GeneralWorth(general) * (Daim[house].level + 1)));
}

void LowerRelationAfterAgitation(uint16_t corps, uint8_t province) {
    const uint8_t agitator = CastleOwnerOf(corps);
    const uint8_t ruler = Kuni[province].ruler;
    if (agitator >= kDaimCount || ruler >= kDaimCount) return;
    // A share of 2 and a sentiment of 60 lower the relation by 12.
    LowerRelation(agitator, ruler, Kuni[province].viewedShare * Kuni[province].sentiment / 10);
}

}  // namespace

void GrowCorpsAbilities(uint16_t corps, int kind, int percent) {
    for (uint16_t g : Gun[corps].members) {
        if (g >= kBusyoCount) continue;
        // The roll is 0 to 99, so 30 percent succeeds on 0 to 29, 0 never and 100 each time.
        if (RandomUpTo(99) >= percent) continue;
        BusyoData& b = Busyo[g];
        if (kind == kGrowLoyalty && b.status != 0) continue;
        uint8_t& value = Ability(b, kind);
        if (value < kAbilityMax) ++value;
    }
}

unsigned GeneralWorth(uint16_t general) {
    const BusyoData& b = Busyo[general];
    // Abilities 80, 60 and 70 with 100 soldiers and 40 guns make 350 / 50 = 7.
    return (unsigned(b.military) + b.intellect + b.politics + b.soldiers + b.guns) / 50;
}

void ImproveRelationByEnvoy(uint8_t house, uint8_t other, uint16_t envoy) {
    const DaimData& d = Daim[house];
    const int politics = d.head < kBusyoCount ? Busyo[d.head].politics : 0;
    // Envoy politics 40, a head with politics 50 and prestige 15 make 60 * 10 divided by 30 to 60,
    // a gain of 20 down to 10.
    const int gain =
        (GetCorpsPolitics(envoy) + politics / 10 + d.prestige) * 10 / (RandomUpTo(30) + 30);
    RaiseRelation(house, other, std::clamp(gain, 1, 20));
}

void ApplyFloodControl(uint16_t corps, uint8_t province) {
    KuniData& k = Kuni[province];
    // Room is the percentage still to be developed, fixed at 50 up to half of the maximum: 750 of
    // 1000 gives 25. The zero test also keeps the division below from failing.
    const int room = k.kokudaka <= k.kokudakaMax / 2 || k.kokudakaMax == 0
                         ? 50
                         : (k.kokudakaMax - k.kokudaka) * 100 / k.kokudakaMax;
    const int gain = room * GetCorpsPolitics(corps) * 2 * (RandomUpTo(20) + 10) / 1000;
    k.kokudaka = uint16_t(std::min(k.kokudaka + gain, int(k.kokudakaMax)));
    // Sentiment follows the gain before it was cut to the maximum, and rises by at least 1 until
    // it reaches 100.
    k.sentiment = uint8_t(std::min(k.sentiment + gain * (RandomUpTo(20) + 10) / 100 + 1, 100));
}

int MarketReformCost(uint16_t corps, uint16_t castle) {
    // A town of 160 and politics 20 cost (160 - 100) / 3 = 20 gold; an able corps pays the minimum
    // of 1.
    const int p5 = 5 * GetCorpsPolitics(corps), town = Siro[castle].town;
    return std::max(town > p5 ? (town - p5) / 3 : 1, 1);
}

void ApplyMarketReform(uint16_t corps, uint16_t castle) {
    SiroData& s = Siro[castle];
    const int gain = std::max(GetCorpsPolitics(corps) * (RandomUpTo(10) + 10) / 50, 1);
    s.town = uint8_t(std::min(s.town + gain, int(s.townMax)));
    const uint8_t province = GetCastleProvince(castle);
    if (province < kKuniCount)
        Kuni[province].sentiment =
            uint8_t(std::min(Kuni[province].sentiment + RandomUpTo(2) + 1, 100));
}

bool ResolvePoaching(uint16_t corps, uint16_t general) {
    const uint16_t home = Gun[corps].castle;
    const uint8_t house = Siro[home].owner;
    BusyoData& g = Busyo[general];
    const uint16_t target = g.corps;
    const uint16_t held = Gun[target].castle;
    const uint8_t rival = held < kSiroCount ? Siro[held].owner : kNoHouse;
    const int intellect = GetCorpsIntellect(corps);

    // The loss lies between one and two times the intellect, and it stays even when the attempt
    // fails.
    const int loss = intellect + RandomUpTo(uint16_t(intellect));
    g.loyalty = loss >= g.loyalty ? 1 : uint8_t(g.loyalty - loss);
    const bool commands = Gun[target].members[0] == general;
    // Men under a commander steady him: with three members his loyalty counts 145 percent, so 60
    // is weighed as 87.
    const int leader = commands ? 100 + 15 * CountCorpsMembers(target) : 100;
    int roll, prestige = 0, power = 0;
    if (rival >= kDaimCount) {
        roll = RandomUpTo(50);
    } else {
        const DaimData &h = Daim[house], &e = Daim[rival];
        // Prestige 30 against 35 gives 5; a house more than 10 points behind gets 0 rather than a
        // penalty.
        prestige = h.prestige + 10 < e.prestige ? 0 : h.prestige - e.prestige + 10;
        // A rival without land has no power to hold its men.
        power = e.kokudaka == 0 ? 100 : h.kokudaka * 10 / e.kokudaka;
        roll = RandomUpTo(80);
    }
    // Weighted loyalty 29 against prestige 5 and power 20 holds on rolls 0 to 4 and gives way from
    // 5.
    if (g.loyalty * leader / 100 >= roll + prestige + power) return false;

    // Both the list slot and the corps record are secured before anything moves, so a failure here
    // leaves no half-moved corps.
    const uint16_t slot = FindDaimyoCorpsSlot(house, kNoCorps);
    const uint16_t fresh = AllocateCorps(house);
    if (slot == kNotFound || fresh == kNotFound) return false;
    Daim[house].corpsList[slot] = fresh;
    unsigned lost = 0;
    if (commands) {
        LeaveGarrison(target, held);
        if (rival < kDaimCount) {
            const uint16_t rivalSlot = FindDaimyoCorpsSlot(rival, target);
            if (rivalSlot != kNotFound) Daim[rival].corpsList[rivalSlot] = kNoCorps;
        }
        // Garrisons and house lists hold corps numbers, so the old number had to be taken out of
        // them before the records change places.
        std::swap(Gun[target], Gun[fresh]);
        PutIntoGarrison(fresh, home);
        for (uint16_t m : Gun[fresh].members) {
            if (m >= kBusyoCount) continue;
            Busyo[m].corps = fresh;
            WinOver(m, house);
            lost += GeneralWorth(m) / 2;
        }
    } else {
        // A man without command leaves alone and brings only his old corps' morale and fatigue
        // into the new one.
        GunData& n = Gun[fresh];
        for (uint16_t& m : n.members) m = kNoGeneral;
        n.members[0] = general;
        n.morale = Gun[target].morale;
        n.fatigue = Gun[target].fatigue;
        n.lentBy = kNoHouse;
        PutIntoGarrison(fresh, home);
        for (uint16_t& m : Gun[target].members)
            if (m == general) m = kNoGeneral;
        ReorderCorpsMembers(target);
        g.corps = fresh;
        WinOver(general, house);
        lost = GeneralWorth(general) / 2;
    }
    if (rival < kDaimCount) LowerRelation(house, rival, int(lost));
    return true;
}

void ApplyAgitation(uint16_t corps, uint8_t province) {
    // The relation loss is worked out from the sentiment, so it has to come before the sentiment
    // drops.
    LowerRelationAfterAgitation(corps, province);
    KuniData& k = Kuni[province];
    const int loss = GetCorpsIntellect(corps) + RandomUpTo(20);
    k.sentiment = loss >= k.sentiment ? 1 : uint8_t(k.sentiment - loss);
    if (k.sentiment < 30) k.sentiment = 30;
}
