/*
 * Fills the global game tables with the opening state of one scenario, from the source data, the
 * map graph and the scenario's own description. BuildScenario makes a Builder and runs it once;
 * its stages follow a fixed order because later ones read back what earlier ones stored in the
 * tables, such as gun levels, castle owners and house heads. Generals are drawn from one shared
 * index pool and one shared set of names. Random draws come from a seeded generator, so adding or
 * moving a draw changes what follows it. Inconsistent input throws, which leaves the tables partly
 * filled.
 */
#include "scenario_builder.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "data/game_records.h"
#include "data/house_rules.h"
#include "data/naming_tables.h"
#include "data/province_rules.h"
#include "platform/text/cp932.h"
#include "seeded_random.h"

namespace scenarios {
namespace {

// Indexed directly by house level, so levels must be 0 to 5.
constexpr uint8_t kCpLevelBonus[6] = {1, 2, 5, 8, 11, 15};
constexpr uint8_t kStatusRetainer = 0, kStatusFamily = 1, kStatusMonto = 2, kStatusDormantMonto = 9;
constexpr uint8_t kVassalCorps = 0x80;
// Corps the houses may hold in all: ids 64-319.
constexpr int kHouseCorpsRoom = kIndependentCorpsFirst - kHouseCorpsFirst;

// The noreturn mark lets functions such as UniqueName end in a call to this without returning a
// value.
[[noreturn]] void Fail(const ScenarioSource& s, const std::string& why) {
    throw std::runtime_error(s.file + ": " + why);
}

// 6-byte name fields: family, castle and province names stand right-aligned, given names
// left-aligned, both padded with blanks, so that no field holds a NUL.
std::string PadLeft6(const std::string& text) {
    // The limit is in bytes, not characters: a double-byte CP932 character takes two, so three of
    // them fill the field.
    if (text.size() > 6) throw std::runtime_error("name longer than 6 bytes: " + text);
    return std::string(6 - text.size(), ' ') + text;
}
std::string PadRight6(const std::string& text) {
    if (text.size() > 6) throw std::runtime_error("name longer than 6 bytes: " + text);
    return text + std::string(6 - text.size(), ' ');
}

int Clamp(int v, int lo, int hi) {
    // If lo exceeds hi, lo wins.
    return std::max(lo, std::min(hi, v));
}

// Zero is a valid id in these tables, so after the wipe the id fields get their own "none"
// markers. Garrison, Enlist and AddTreaty find free slots by those markers, and Alive reads the
// head's marker.
void ClearRecords() {
    std::memset(Busyo, 0, sizeof Busyo);
    std::memset(Gun, 0, sizeof Gun);
    std::memset(Daim, 0, sizeof Daim);
    std::memset(Kuni, 0, sizeof Kuni);
    std::memset(Siro, 0, sizeof Siro);
    std::memset(BusyoRenames, 0, sizeof BusyoRenames);
    std::memset(SiroRenames, 0, sizeof SiroRenames);
    std::memset(&SysDat, 0, sizeof SysDat);
    for (auto& g : Gun) {
        std::fill(std::begin(g.members), std::end(g.members), kNoGeneral);
        g.castle = g.targetCastle = kNoCastle;
        g.lentBy = kNoHouse;
    }
    for (int h = 0; h < kDaimCount; ++h) {
        DaimData& d = Daim[h];
        d.head = kNoGeneral;
        std::fill(std::begin(d.family), std::end(d.family), kNoGeneral);
        std::fill(std::begin(d.corpsList), std::end(d.corpsList), kNoCorps);
        std::fill(std::begin(d.treatyHouses), std::end(d.treatyHouses), kNoHouse);
        std::fill(std::begin(d.relations), std::end(d.relations), uint8_t{50});
        std::fill(std::begin(d.goalProvinces), std::end(d.goalProvinces), kNoProvince);
        std::fill(std::begin(d.aiDiplomacyHouses), std::end(d.aiDiplomacyHouses), kNoHouse);
        std::fill(std::begin(d.aiTargetProvinces), std::end(d.aiTargetProvinces), kNoProvince);
        d.courtTitle = 0xFF;
        // A house that is its own overlord is nobody's vassal; BuildTreaties tests for this.
        d.overlord = static_cast<uint8_t>(h);
    }
    for (auto& s : Siro) {
        std::fill(std::begin(s.garrison), std::end(s.garrison), kNoCorps);
        std::fill(std::begin(s.attackers), std::end(s.attackers), kNoCorps);
        std::fill(std::begin(s.links), std::end(s.links), kNoLink);
        s.owner = s.independentId = kNoHouse;
    }
    for (auto& r : BusyoRenames) r.general = kNoGeneral;
    for (auto& r : SiroRenames) r.castle = kNoCastle;
    for (auto& b : Busyo) b.corps = kNoCorps;
}

// Year from which guns reach a region (the rules spread level 1 in these springs; the south-west
// is given them from the first year the supply table knows).
int GunSpreadYear(int region) {
    // The region indexes the table unchecked and must be 0 to 9.
    constexpr int years[10] = {1565, 1560, 1555, 1560, 1560, 1550, 1555, 1555, 1555, 1545};
    return years[region];
}

// Holds references to its three inputs, which must outlive it. The index pool, the names and the
// monto castles are not reset by Build, so one object serves one run.
class Builder {
  public:
    Builder(const Sources& src, const MapGraph& map, const ScenarioSource& sc)
        : src_(src), map_(map), sc_(sc), rng_(0x5C3A0000u + uint64_t(sc.year) * 4 + sc.season) {}

    void Build() {
        // Everything below writes on top of the cleared tables. Provinces come first because
        // castle runs and gun levels are read from them, owners precede the houses and
        // independents that garrison the castles, and the unseen generals come late because they
        // use up the remaining records.
        ClearRecords();
        // The cap grows by 5 a year: 100 up to 1540, 105 in 1541, 200 in 1560, and 500 from 1620.
        cap_ = sc_.year <= 1540 ? 100 : std::min(500, 5 * sc_.year - 7600);
        SysDat.soldierCap = static_cast<uint16_t>(cap_);
        BuildProvinces();
        BuildCastles();
        PlaceOwners();
        for (int p = 0; p < kKuniCount; ++p) UpdateProvinceRuler(static_cast<uint8_t>(p));
        BuildHouses();
        BuildIndependents();
        BuildTreaties();
        BuildRelationsAndGoals();
        BuildSpecialFigures();
        BuildUnseen();
        BuildSchedules();
        BuildSysDat();
    }

  private:
    // Debut years are stored in one byte as years since 1500.
    int Years() const { return sc_.year - 1500; }

    // --- names ---
    std::string RandomFamily() {
        // Redraws until both parts fit in 6 bytes, so the pools must hold at least one pair that
        // fits.
        for (;;) {
            std::string f = rng_.Pick(src_.names.family1) + rng_.Pick(src_.names.family2);
            if (f.size() <= 6) return f;
        }
    }
    std::string UniqueName(const std::string& family, bool monk) {
        const auto& first = monk ? src_.names.monk1 : src_.names.given1;
        const auto& second = monk ? src_.names.monk2 : src_.names.given2;
        const std::string padded = family.size() == 6 ? family : PadLeft6(family);
        // Rejected pairs count as tries too, so a pool with many long or equal parts runs out
        // sooner.
        for (int tries = 0; tries < 500; ++tries) {
            const std::string& a = rng_.Pick(first);
            const std::string& b = rng_.Pick(second);
            if (a == b || a.size() + b.size() > 6) continue;
            const std::string given = a + b;
            std::string name = padded + PadRight6(given);
            // The set holds the full 12 padded bytes, family and given name together, so two
            // families may share a given name.
            if (names_.insert(name).second) return name;
        }
        Fail(sc_, "the name pools cannot give another name to family " + family);
    }

    // --- generals ---
    uint16_t TakeGeneralIndex() {
        while (next_ < kBusyoCount && (next_ == kIkkoLeader || used_[next_])) ++next_;
        // The search steps over the uprising leader's index, which BuildSpecialFigures fills by
        // itself.
        if (next_ >= kBusyoCount) Fail(sc_, "more than 1024 generals");
        // next_ stays on the index just given instead of moving past it; BuildUnseen relies on
        // that to learn which record AddUnseen filled.
        used_[next_] = true;
        return static_cast<uint16_t>(next_);
    }
    int Ability(int talent) {
        // Two draws are added, so middling values are likelier than extremes. A talent of 35 gives
        // 60 to 150.
        return Clamp(rng_.Range(25, 70) + rng_.Range(0, 45) + talent, 10, 200);
    }
    // Writes the common defaults; callers set status, loyalty, debut and troops afterwards, since
    // a later call would overwrite them. The name must supply 12 bytes.
    void MakeGeneral(uint16_t g, const std::string& name, int ageLo, int ageHi, int talent) {
        BusyoData& b = Busyo[g];
        std::memcpy(b.name, name.data(), 12);
        b.name[12] = 0;
        b.age = static_cast<uint8_t>(rng_.Range(ageLo, ageHi));
        // The lifespan is drawn to lie at least 2 years past the present age: a man of 60 gets 62
        // or more.
        b.lifespan = static_cast<uint8_t>(
            Clamp(std::max(rng_.Range(45, 75), b.age + rng_.Range(2, 12)), 30, 99));
        // A braced list is evaluated left to right, so the three draws keep a fixed order.
        int values[3] = {Ability(talent), Ability(talent), Ability(talent)};
        // The chosen ability is computed from the first one: values[0] of 60 and a draw of 20 set
        // it to 80.
        values[rng_.Range(0, 2)] = Clamp(values[0] + rng_.Range(10, 45), 10, 200);  // his strength
        b.military = static_cast<uint8_t>(values[0]);
        b.intellect = static_cast<uint8_t>(values[1]);
        b.politics = static_cast<uint8_t>(values[2]);
        b.loyalty = static_cast<uint8_t>(rng_.Range(55, 100));
        // Abilities of 80, 70 and 90 add up to 240 and give a stipend of 20.
        b.stipend =
            static_cast<uint8_t>(Clamp((b.military + b.intellect + b.politics) / 12, 5, 250));
        b.corps = kNoCorps;
        // The year he turned 16, or the current one if he is younger. Aged 30 in 1560 he gets 60 -
        // 14 = 46, meaning 1546; the outer max keeps the byte from going below 1500.
        b.debutYear = static_cast<uint8_t>(std::max(0, Years() - std::max(0, b.age - 16)));
        b.debutProvince = kNoProvince;
        b.debutHouse = kNoHouse;
        b.status = kStatusRetainer;
    }
    void GiveTroops(uint16_t g, int lo, int hi, int province) {
        BusyoData& b = Busyo[g];
        b.soldiers = static_cast<uint16_t>(Clamp(rng_.Range(lo, hi), 1, cap_));
        // Reads the province's gun level, so BuildProvinces must have run.
        const int level = Kuni[province].gunLevel;
        // 200 soldiers at level 5 with a draw of 4 get 200 * 4 * 4 / 100 = 32 guns. Below level 2
        // there are none, and no draw is made either.
        const int guns = level < 2 ? 0 : b.soldiers * (level - 1) * rng_.Range(2, 6) / 100;
        b.guns = static_cast<uint16_t>(std::min({guns, int(b.soldiers), 250}));
    }

    // --- corps ---
    void Garrison(uint16_t corps, int castle) {
        // Records the posting on both sides, in the castle's slot and in the corps, which must
        // agree.
        SiroData& s = Siro[castle];
        for (uint16_t& slot : s.garrison)
            if (slot == kNoCorps) {
                slot = corps;
                Gun[corps].castle = static_cast<uint16_t>(castle);
                return;
            }
        Fail(sc_, "castle " + std::to_string(castle) + " has no free garrison slot");
    }
    void Enlist(uint16_t corps, uint16_t g) {
        // Links member and corps both ways. It must follow MakeGeneral, which resets the general's
        // corps to none.
        for (uint16_t& m : Gun[corps].members)
            if (m == kNoGeneral) {
                m = g;
                Busyo[g].corps = corps;
                return;
            }
        Fail(sc_, "corps full");
    }
    void NewCorps(uint16_t corps) {
        Gun[corps].morale = static_cast<uint8_t>(rng_.Range(60, 95));
        Gun[corps].targetCastle = kNoCastle;
    }

    // --- provinces and castles ---
    void BuildProvinces() {
        for (int p = 0; p < kKuniCount; ++p) {
            const MapGraph::Province& m = map_.provinces[p];
            const ProvinceSource& ps = src_.provinces[p];
            KuniData& k = Kuni[p];
            std::memcpy(k.name, PadLeft6(Utf8ToCp932(m.name)).data(), 6);
            k.ruler = kNoHouse;
            k.harvestRate = 100;
            k.kokudakaMax = static_cast<uint16_t>(ps.kokudakaMax);
            // Percentage of the maximum already reached: 60 to 72 in 1555, 70 to 82 in 1575, held
            // within 40 to 95.
            const int grown = Clamp(rng_.Range(60, 72) + (sc_.year - 1555) / 2, 40, 95);
            // At least 1, even where the percentage rounds down to nothing.
            k.kokudaka = static_cast<uint16_t>(std::max(1, ps.kokudakaMax * grown / 100));
            k.mineMax = static_cast<uint8_t>(ps.mineMax);
            k.mine = static_cast<uint8_t>(ps.mineMax * rng_.Range(50, 90) / 100);
            k.sentiment = static_cast<uint8_t>(rng_.Range(45, 80));
            k.recruitMorale = static_cast<uint8_t>(rng_.Range(50, 80));
            k.region = static_cast<uint8_t>(m.region);
            std::fill(std::begin(k.neighbours), std::end(k.neighbours), kNoProvince);
            // ReadMapGraph lets through at most 8 neighbours; the slots left over keep the marker
            // filled in above.
            for (size_t i = 0; i < m.neighbours.size(); ++i)
                k.neighbours[i] = static_cast<uint8_t>(m.neighbours[i]);
            k.firstCastle = static_cast<uint16_t>(m.firstCastle);
            k.lastCastle = static_cast<uint16_t>(m.lastCastle);
            int gun = 0;
            // Level 1 in the year of arrival and one more for each full 12 years: arrival in 1565
            // gives level 3 in 1589.
            if (GunSpreadYear(m.region) <= sc_.year)
                gun = 1 + (sc_.year - GunSpreadYear(m.region)) / 12;
            // These two provinces get 5 levels on top once their year has passed; the limit of 12
            // is applied after that.
            if (p == 37 && sc_.year > 1568) gun += 5;
            if (p == 30 && sc_.year > 1570) gun += 5;
            k.gunLevel = static_cast<uint8_t>(std::min(gun, 12));
            k.displayState = 4;
        }
    }

    // Names, strength and pictures of the castles are the map's and the same in every
    // scenario; what time has made of them is the scenario's.
    void BuildCastles() {
        // The fixed seed makes these draws identical in every scenario, while rng_ varies with the
        // date. A draw from this generator that depended on the scenario would shift the castles
        // after it.
        SeededRandom world(0xC0A57E5ull);
        std::set<std::string> taken;
        for (int c = 0; c < kSiroCount; ++c) {
            const MapGraph::Castle& m = map_.castles[c];
            // A province's first castle is its main one and gets the higher ranges.
            const bool main = map_.provinces[m.province].firstCastle == c;
            const int kokudaka = src_.provinces[m.province].kokudakaMax;
            SiroData& s = Siro[c];
            std::string name;
            // The length is tested first, so a name that is too long never enters the set, and a
            // repeated one is drawn again.
            do name = world.Pick(src_.names.castle1) + world.Pick(src_.names.castle2);
            while (name.size() > 6 || !taken.insert(name).second);
            std::memcpy(s.name, PadLeft6(name).data(), 6);
            s.levelMax = static_cast<uint8_t>(main ? world.Range(26, 40) : world.Range(8, 26));
            s.terrain = static_cast<uint8_t>(world.Range(0, 12) + (main ? 3 : 0));
            s.townMax =
                static_cast<uint8_t>(main ? Clamp(kokudaka / 3, 30, 200)
                                          : Clamp(world.Range(5, kokudaka / 8 + 10), 5, 120));
            // Gives 0 to 7: 4 for a high maximum level, 2 for high terrain, and a random 0 or 1.
            // Level 30, terrain 5 and a draw of 1 give 5.
            s.picture = static_cast<uint8_t>((s.levelMax >= 24 ? 4 : 0) + (s.terrain >= 8 ? 2 : 0) +
                                             world.Range(0, 1));
            for (size_t i = 0; i < m.links.size(); ++i) {
                const MapGraph::Link& l = m.links[i];
                // Packs the link into one word: the castle id in the low bits, the distance
                // shifted above it, and the sea flag.
                s.links[i] = static_cast<uint16_t>(l.castle | l.distance << kLinkDistanceShift |
                                                   (l.sea ? kLinkSeaRoute : 0));
            }
            s.islandFlag = src_.provinces[m.province].island ? 1 : 0;
            s.allegiance = 1;

            // Percentage built so far: 40 to 70 in 1555, 60 to 90 in 1575. A maximum level of 30
            // at 50 percent stands at 15.
            const int built = Clamp(rng_.Range(40, 70) + (sc_.year - 1555), 20, 95);
            s.level = static_cast<uint8_t>(Clamp(s.levelMax * built / 100, 1, s.levelMax));
            s.town = static_cast<uint8_t>(std::max(1, s.townMax * rng_.Range(45, 80) / 100));
            s.provisions = static_cast<uint8_t>(rng_.Range(60, 100));
        }
    }

    // Expands a run into castle ids using the range stored in Kuni, so it works only after
    // BuildProvinces.
    std::vector<int> CastlesOf(const CastleRun& run) const {
        const KuniData& k = Kuni[run.province];
        const int first = k.firstCastle, count = k.lastCastle - k.firstCastle + 1;
        if (run.count > count)
            Fail(sc_, "province " + std::to_string(run.province) + " has only " +
                          std::to_string(count) + " castles");
        std::vector<int> out;
        // '>' takes the run from the end of the province, 0 takes the whole of it, anything else
        // counts from the start. In a province with castles 10 to 15, '>' with a count of 2 gives
        // 14 and 15.
        const int from = run.part == '>' ? first + count - run.count : first;
        const int n = run.part == 0 ? count : run.count;
        for (int c = from; c < from + n; ++c) out.push_back(c);
        return out;
    }

    // Claims castles before any corps exist. A house may be listed once and a castle may have one
    // holder; either repeat throws.
    void PlaceOwners() {
        std::set<int> houses;
        for (const Holding& h : sc_.houses) {
            if (!houses.insert(h.house).second)
                Fail(sc_, "house " + std::to_string(h.house) + " twice");
            for (const CastleRun& run : h.castles)
                for (int c : CastlesOf(run)) {
                    if (Siro[c].owner != kNoHouse)
                        Fail(sc_, "castle " + std::to_string(c) + " held twice");
                    Siro[c].owner = static_cast<uint8_t>(h.house);
                }
        }
        for (const Monto& m : sc_.monto)
            for (int c : CastlesOf(m.castles)) {
                if (Siro[c].owner != kNoHouse)
                    Fail(sc_, "monto castle " + std::to_string(c) + " is held by a house");
                // The castle stays without an owner, so BuildIndependents will garrison it and
                // look up this number of generals.
                montoCastle_[c] = m.generals;
            }
    }

    // --- houses ---
    void BuildHouses() {
        // The wishes of all houses are added up first, because the share of each depends on
        // whether the total fits.
        std::vector<int> wanted;
        int total = 0;
        for (const Holding& h : sc_.houses) {
            int castles = 0;
            for (const CastleRun& run : h.castles) castles += int(CastlesOf(run).size());
            // Nine castles at level 3 ask for 9 * 2 / 3 + 1 = 7 corps. The bound of two per castle
            // matters because BuildHouse deals corps round the castles in turn.
            const int n = std::min({std::max(1, castles * 2 / 3 + h.level / 2), 2 * castles, 64});
            wanted.push_back(n);
            total += n;
        }
        uint16_t corps = kHouseCorpsFirst;
        for (size_t i = 0; i < sc_.houses.size(); ++i) {
            // If the wishes exceed 248 of the 256 places, they are scaled down: 20 out of a total
            // of 400 becomes 20 * 248 / 400 = 12. The 8 places held back leave room for small
            // houses that the max lifts to 1.
            const int n = total <= kHouseCorpsRoom - 8
                              ? wanted[i]
                              : std::max(1, wanted[i] * (kHouseCorpsRoom - 8) / total);
            BuildHouse(sc_.houses[i], n, corps);
        }
    }

    // Builds one house from its head down to its troops. nextCorps is shared between calls, so
    // corps ids run on from house to house.
    void BuildHouse(const Holding& h, int corpsCount, uint16_t& nextCorps) {
        const HouseSource& hs = src_.houses[h.house];
        const uint8_t house = static_cast<uint8_t>(h.house);
        DaimData& d = Daim[house];
        d.level = static_cast<uint8_t>(h.level);
        d.gold = static_cast<uint32_t>(h.gold);
        // Level 2 gives 8 to 11, level 5 gives 17 to 20.
        d.prestige = static_cast<uint8_t>(Clamp(2 + 3 * h.level + rng_.Range(0, 3), 0, 25));
        // Titles start at prestige 9: 11 picks from rank 3, and 20 or more from rank 12. Below
        // that the 0xFF from ClearRecords stays.
        if (d.prestige >= 9)
            d.courtTitle = CourtTitleRanks[std::min(d.prestige - 8, 12)][rng_.Range(0, 3)];
        d.mobilisation = static_cast<uint8_t>(rng_.Range(20, 35));
        d.mobilisationStep = static_cast<uint8_t>(rng_.Range(5, 10));
        d.personality = static_cast<uint8_t>(hs.personality);
        d.homeProvince = static_cast<uint8_t>(hs.home);
        d.hostilityThreshold = static_cast<uint8_t>(rng_.Range(61, 80));
        // BuildRelationsAndGoals writes only pairs of different houses, so this value survives it.
        d.relations[house] = 100;
        UpdateDaimyoKokudaka(house);

        // The home province's strongest castles first: the head sits in the best of them.
        std::vector<int> castles;
        for (const CastleRun& run : h.castles)
            for (int c : CastlesOf(run)) castles.push_back(c);
        // The stable sort keeps castles of equal strength in the scenario's order, so the outcome
        // is repeatable.
        std::stable_sort(castles.begin(), castles.end(), [&](int a, int b) {
            const bool ha = map_.castles[a].province == hs.home,
                       hb = map_.castles[b].province == hs.home;
            if (ha != hb) return ha;
            return Siro[a].levelMax > Siro[b].levelMax;
        });

        const int talent = 5 * h.level;
        const uint16_t head = TakeGeneralIndex();
        MakeGeneral(head, UniqueName(hs.family, false), 25, 58, 25 + talent);
        Busyo[head].status = kStatusFamily;
        Busyo[head].loyalty = 100;
        // Setting the head is what makes Alive true for this house.
        d.head = d.family[0] = head;
        // None or one at level 0, one to three at level 5.
        const int heirs = rng_.Range(h.level >= 2 ? 1 : 0, 1 + h.level / 2);
        std::vector<uint16_t> family;
        for (int i = 0; i < heirs; ++i) {
            const uint16_t g = TakeGeneralIndex();
            MakeGeneral(g, UniqueName(hs.family, false), 15, 30, 10 + talent);
            Busyo[g].status = kStatusFamily;
            Busyo[g].loyalty = 100;
            // Slot 0 is the head's, so the first heir lands in slot 1, where BuildSchedules looks
            // for him.
            d.family[1 + i] = g;
            family.push_back(g);
        }

        for (int k = 0; k < corpsCount; ++k) {
            if (nextCorps >= kIndependentCorpsFirst)
                Fail(sc_, "the houses need more than 256 corps");
            const uint16_t c = nextCorps++;
            NewCorps(c);
            d.corpsList[k] = c;
            // Corps are dealt in turn, and the first castles in the sorted list get the second
            // round first.
            const int castle = castles[size_t(k) % castles.size()];
            Garrison(c, castle);
            const int province = map_.castles[castle].province;
            int members = rng_.Range(1, h.level >= 3 ? 3 : 2);
            if (k == 0) {
                Enlist(c, head);
                // Heirs without a corps of their own ride with the head.
                for (size_t i = size_t(corpsCount - 1); i < family.size(); ++i)
                    Enlist(c, family[i]);
                // The target is never below the number already enlisted, so heirs riding along are
                // not counted out.
                members = std::max(rng_.Range(2, 4), CountMembers(c));
            } else if (size_t(k) <= family.size()) {
                // Corps k goes to heir k - 1. With 2 corps and 3 heirs, corps 1 takes the first
                // heir and the other two have joined the head.
                Enlist(c, family[size_t(k) - 1]);
            } else if (h.level >= 3 && rng_.Percent(25)) {
                // Only a corps led by neither the head nor an heir can be a vassal's, and below
                // level 3 no draw is made.
                Gun[c].flags = kVassalCorps;
            }
            // Fills the rest with newly made retainers.
            while (CountMembers(c) < members) {
                const uint16_t g = TakeGeneralIndex();
                MakeGeneral(g, UniqueName(RandomFamily(), false), 17, 60, talent);
                Enlist(c, g);
            }
            for (uint16_t g : Gun[c].members) {
                if (g == kNoGeneral) continue;
                Busyo[g].debutProvince = static_cast<uint8_t>(province);
                Busyo[g].debutHouse = house;
                const bool leads = g == head || Busyo[g].status == kStatusFamily;
                // The head and family get half the cap up to all of it. With a cap of 200 at level
                // 4, the others get 40 to 160.
                GiveTroops(g, leads ? cap_ / 2 : cap_ / 5,
                           leads ? cap_ : cap_ * 3 / 5 + h.level * cap_ / 20, province);
            }
        }
        // Troops stay within what the house can feed.
        const int limit = ComputeDaimyoSoldierLimit(house);
        const uint32_t sum = SumDaimyoSoldiers(house);
        // Above four fifths of the limit, every member is cut in proportion: with a limit of 1000
        // and a sum of 1600, 100 soldiers become 50. Multiplying before dividing keeps the
        // precision, and nobody drops below 1.
        if (sum > uint32_t(limit) * 4 / 5)
            for (uint16_t c : d.corpsList)
                if (c != kNoCorps)
                    for (uint16_t g : Gun[c].members)
                        if (g != kNoGeneral) {
                            BusyoData& b = Busyo[g];
                            b.soldiers = static_cast<uint16_t>(
                                std::max<uint32_t>(1, b.soldiers * uint32_t(limit) * 4 / 5 / sum));
                            // Guns may not outnumber the soldiers left after the cut.
                            b.guns = std::min(b.guns, b.soldiers);
                        }
        // Summed again because the cut may have changed the figure.
        d.soldierTotal = SumDaimyoSoldiers(house);
        // Politics of 80 at level 3 gives (8 + 8) * 5 / 4 = 20.
        d.cp = static_cast<uint8_t>((Busyo[head].politics / 10 + kCpLevelBonus[h.level]) * 5 / 4);
    }
    static int CountMembers(uint16_t c) {
        int n = 0;
        for (uint16_t g : Gun[c].members) n += g != kNoGeneral;
        return n;
    }

    // --- independents ---
    void BuildIndependents() {
        // force numbers the ownerless castles in order and serves both as independent id and as
        // offset of the corps, so the two stay convertible.
        int force = 0;
        for (int c = 0; c < kSiroCount; ++c) {
            if (Siro[c].owner != kNoHouse) continue;
            if (force >= kGunCount - kIndependentCorpsFirst)
                Fail(sc_, "more than 256 independent castles");
            const uint16_t corps = static_cast<uint16_t>(kIndependentCorpsFirst + force);
            Siro[c].independentId = static_cast<uint8_t>(force++);
            NewCorps(corps);
            Garrison(corps, c);
            const int province = map_.castles[c].province;
            const auto monto = montoCastle_.find(c);
            // Monto castles take the number the scenario gives; others have one general, or two in
            // 35 percent of cases.
            const int members = monto != montoCastle_.end() ? monto->second
                                : rng_.Percent(35)          ? 2
                                                            : 1;
            for (int i = 0; i < members; ++i) {
                const uint16_t g = TakeGeneralIndex();
                const bool isMonto = monto != montoCastle_.end();
                MakeGeneral(g, UniqueName(RandomFamily(), isMonto), 20, 60, isMonto ? 0 : -10);
                Busyo[g].status = isMonto ? kStatusDormantMonto : kStatusRetainer;
                Busyo[g].stipend = 0;
                Busyo[g].debutProvince = static_cast<uint8_t>(province);
                Enlist(corps, g);
                // Troops grow with the province and the years since 1510. With kokudaka 800 in
                // 1560 the base is 800 * 50 / 400 = 100, so 50 to 100 soldiers are drawn; monto
                // castles add a quarter of the cap to both ends.
                const int base = std::max(
                    cap_ / 4, Kuni[province].kokudaka * std::max(0, sc_.year - 1510) / 400);
                GiveTroops(g, base / 2 + (isMonto ? cap_ / 4 : 0), base + (isMonto ? cap_ / 4 : 0),
                           province);
            }
        }
        for (int p = 0; p < kKuniCount; ++p) {
            const int share = GetProvinceShare(static_cast<uint8_t>(p), kNoHouse);
            // Set at a share of 40 or less and at exactly 100, and clear from 41 to 99.
            Kuni[p].independentFlag = share <= 40 || share == 100;
        }
    }

    // --- treaties, relations, goals ---
    void AddTreaty(int house, int partner, uint8_t kind) {
        // Writes one side only; an alliance therefore needs two calls.
        DaimData& d = Daim[house];
        for (int i = 0; i < 8; ++i)
            if (d.treatyHouses[i] == kNoHouse) {
                d.treatyHouses[i] = static_cast<uint8_t>(partner);
                d.treatyKinds[i] = kind;
                return;
            }
        Fail(sc_, "house " + std::to_string(house) + " has more than 8 treaties");
    }
    // Depends on BuildHouse having set the head. A house awaiting restoration has an heir in
    // family[0] but no head, so it still counts as gone.
    bool Alive(int h) const { return Daim[h].head != kNoGeneral; }
    void BuildTreaties() {
        for (auto [a, b] : sc_.alliances) {
            if (!Alive(a) || !Alive(b) || a == b) Fail(sc_, "alliance between missing houses");
            AddTreaty(a, b, 0);
            AddTreaty(b, a, 0);
        }
        for (auto [o, v] : sc_.vassals) {
            // Both must still be their own overlord, so a house already made a vassal can neither
            // get a second overlord nor take vassals of its own.
            if (!Alive(o) || !Alive(v) || o == v || Daim[v].overlord != v || Daim[o].overlord != o)
                Fail(sc_, "bad subordination " + std::to_string(o) + " " + std::to_string(v));
            // Only the overlord lists the treaty, as kind 1; the vassal's side is its overlord
            // field.
            AddTreaty(o, v, 1);
            Daim[v].overlord = static_cast<uint8_t>(o);
        }
    }
    int Treaty(int a, int b) const {
        for (int i = 0; i < 8; ++i)
            if (Daim[a].treatyHouses[i] == b) return Daim[a].treatyKinds[i];
        // -1 means no treaty, since 0 already stands for an alliance.
        return -1;
    }
    void BuildRelationsAndGoals() {
        for (int a = 0; a < kDaimCount; ++a)
            for (int b = a + 1; b < kDaimCount; ++b) {
                // Pairs with a missing house keep the neutral 50.
                int r = 50;
                if (Alive(a) && Alive(b)) {
                    // Looked up from both sides because a vassal treaty stands only in the
                    // overlord's list.
                    const int ta = Treaty(a, b), tb = Treaty(b, a);
                    if (ta == 1 || tb == 1)
                        r = rng_.Range(85, 100);
                    else if (ta == 0)
                        r = rng_.Range(75, 95);
                    else {
                        r = rng_.Range(35, 65);
                        // Without a treaty, adjacent houses end between 10 and 60, others between
                        // 35 and 65.
                        if (!HousesNotAdjacent(static_cast<uint8_t>(a), static_cast<uint8_t>(b)))
                            r -= rng_.Range(5, 25);
                    }
                }
                // One value is stored in both directions, which keeps relations symmetric.
                Daim[a].relations[b] = Daim[b].relations[a] =
                    static_cast<uint8_t>(Clamp(r, 1, 100));
            }
        for (int h = 0; h < kDaimCount; ++h) {
            if (!Alive(h)) continue;
            // Candidates border a province where the house has a share and are ones where its own
            // share is below 80, so partly held provinces qualify too.
            std::vector<int> goals;
            for (int p = 0; p < kKuniCount; ++p) {
                if (GetProvinceShare(static_cast<uint8_t>(p), static_cast<uint8_t>(h)) == 0)
                    continue;
                for (uint8_t q : Kuni[p].neighbours)
                    if (q != kNoProvince && GetProvinceShare(q, static_cast<uint8_t>(h)) < 80 &&
                        std::find(goals.begin(), goals.end(), q) == goals.end())
                        goals.push_back(q);
            }
            std::stable_sort(goals.begin(), goals.end(),
                             [](int a, int b) { return Kuni[a].kokudaka > Kuni[b].kokudaka; });
            // With fewer than three candidates the last is repeated: 12 and 30 become 12, 30, 30.
            // With none, the slots keep the no-province marker.
            for (size_t i = 0; i < 3 && !goals.empty(); ++i)
                Daim[h].goalProvinces[i] =
                    static_cast<uint8_t>(goals[std::min(i, goals.size() - 1)]);
        }
    }

    // --- the uprising, the shogun, the destroyed houses' heirs ---
    void MakeUnplaced(uint16_t g, const std::string& name, uint8_t status, int ageLo, int ageHi,
                      int talent) {
        // Status and debut year must be set after MakeGeneral, which writes its own. The general
        // joins no corps.
        MakeGeneral(g, name, ageLo, ageHi, talent);
        Busyo[g].status = status;
        Busyo[g].debutYear = static_cast<uint8_t>(Years());
    }
    void BuildSpecialFigures() {
        // Marked by hand because TakeGeneralIndex skips this record; without the mark the count in
        // BuildUnseen could never reach the full number.
        used_[kIkkoLeader] = true;
        MakeUnplaced(kIkkoLeader, UniqueName(RandomFamily(), true), kStatusMonto, 35, 50, 25);
        Busyo[kIkkoLeader].stipend = 0;
        Busyo[kIkkoLeader].soldiers = static_cast<uint16_t>(cap_ / 2);
        for (int i = 0; i < sc_.ikkoGenerals; ++i) {
            const uint16_t g = TakeGeneralIndex();
            // These generals share one fixed name, so it bypasses UniqueName and its set.
            MakeUnplaced(g, kIkkoGeneralName, kStatusMonto, 25, 45, -10);
            Busyo[g].stipend = 0;
            Busyo[g].soldiers = static_cast<uint16_t>(cap_ / 3);
        }
        if (sc_.shogunHouse != 0xFF) {
            const std::string family = RandomFamily();
            SysDat.shogun = TakeGeneralIndex();
            MakeUnplaced(SysDat.shogun, UniqueName(family, false), kStatusRetainer, 18, 35, 10);
            for (uint16_t& r : SysDat.shogunRetainers) {
                r = TakeGeneralIndex();
                MakeUnplaced(r, UniqueName(RandomFamily(), false), kStatusRetainer, 25, 50, 15);
            }
            for (uint16_t g : {SysDat.shogun, SysDat.shogunRetainers[0], SysDat.shogunRetainers[1],
                               SysDat.shogunRetainers[2]}) {
                // Replaces the scenario's own year, which MakeUnplaced has just stored.
                Busyo[g].debutYear = 60;  // the refuge event waits for exactly this
                Busyo[g].soldiers = static_cast<uint16_t>(cap_ / 2);
            }
            SysDat.shogunHouse = static_cast<uint8_t>(sc_.shogunHouse);
        } else {
            SysDat.shogunHouse = kNoHouse;
            SysDat.shogun = kNoGeneral;
            std::fill(std::begin(SysDat.shogunRetainers), std::end(SysDat.shogunRetainers),
                      kNoGeneral);
        }
        SysDat.ikkoLeader = kIkkoLeader;
        for (int h : sc_.restorations) {
            if (Alive(h)) Fail(sc_, "house " + std::to_string(h) + " to restore is alive");
            const uint16_t g = TakeGeneralIndex();
            MakeUnplaced(g, UniqueName(src_.houses[h].family, false), kStatusFamily, 16, 30, 20);
            Busyo[g].debutHouse = static_cast<uint8_t>(h);
            Busyo[g].soldiers = static_cast<uint16_t>(cap_ / 2);
            // Only the family slot is filled, not the head, so the house stays dead to Alive.
            Daim[h].family[0] = g;
            Daim[h].homeProvince = static_cast<uint8_t>(src_.houses[h].home);
        }
    }

    void AddUnseen(int year, int province, int house, uint8_t status) {
        const uint16_t g = TakeGeneralIndex();
        // A general bound to a house takes its family name, whether retainer or heir.
        const std::string family = house != kNoHouse ? src_.houses[house].family : RandomFamily();
        MakeGeneral(g, UniqueName(family, false), 15, 24, status == kStatusFamily ? 15 : 0);
        BusyoData& b = Busyo[g];
        b.status = status;
        b.debutYear = static_cast<uint8_t>(year - 1500);
        b.debutProvince = static_cast<uint8_t>(province);
        b.debutHouse = static_cast<uint8_t>(house);
        b.soldiers = static_cast<uint16_t>(rng_.Range(10, 40));
        if (status == kStatusFamily) b.loyalty = 100;
    }
    void BuildUnseen() {
        for (const Unseen& u : sc_.unseen) {
            // Debuts must lie strictly after the starting year.
            if (u.year <= sc_.year) Fail(sc_, "an unseen general must come after the start");
            if (u.house != kNoHouse && !Alive(u.house))
                Fail(sc_, "unseen general of a missing house");
            for (int i = 0; i < u.count; ++i)
                AddUnseen(u.year, u.province, u.house, kStatusRetainer);
        }
        for (const Unseen& u : sc_.heirs) {
            if (!Alive(u.house) || u.year <= sc_.year) Fail(sc_, "bad heir line");
            DaimData& d = Daim[u.house];
            // The slot is found before the general is made, so a full family throws without using
            // up a record.
            uint16_t* slot = std::find(std::begin(d.family), std::end(d.family), kNoGeneral);
            if (slot == std::end(d.family))
                Fail(sc_, "house " + std::to_string(u.house) + " has no family slot left");
            AddUnseen(u.year, d.homeProvince, u.house, kStatusFamily);
            *slot = static_cast<uint16_t>(next_);
        }
        // Every other record is a general still to come, so that no record is blank.
        const int lastDebut = std::min(sc_.finalYear - 1, sc_.year + 35);
        // Each pass marks one more record, so the loop ends when all are taken. A scenario from
        // 1560 with final year 1580 spreads these debuts over 1561 to 1579.
        while (std::count(std::begin(used_), std::end(used_), true) < kBusyoCount)
            AddUnseen(rng_.Range(sc_.year + 1, lastDebut), rng_.Range(0, kKuniCount - 1), kNoHouse,
                      kStatusRetainer);
    }

    // --- renames and rebuilds ---
    void BuildSchedules() {
        // Entries beyond those listed keep the "none" markers from ClearRecords.
        if (sc_.renames.size() > size_t(kRenameCount) || sc_.rebuilds.size() > size_t(kRenameCount))
            Fail(sc_, "more than 25 renames or rebuilds");
        for (size_t i = 0; i < sc_.renames.size(); ++i) {
            const Rename& r = sc_.renames[i];
            if (!Alive(r.house)) Fail(sc_, "rename in a missing house");
            // The heir is the one in family slot 1.
            const uint16_t g = r.heir ? Daim[r.house].family[1] : Daim[r.house].head;
            if (g == kNoGeneral)
                Fail(sc_, "house " + std::to_string(r.house) + " has no heir to rename");
            BusyoRename& e = BusyoRenames[i];
            e.general = g;
            e.year = static_cast<uint16_t>(r.year);
            // Bytes 0 to 5 are the family name and 6 to 11 the given name; the new name keeps the
            // first half and replaces the second.
            std::memcpy(e.oldName, Busyo[g].name, 12);
            std::memcpy(e.newName, Busyo[g].name, 6);
            std::memcpy(e.newName + 6, PadRight6(r.given).data(), 6);
            // Entering the new name in the shared set catches a clash with names UniqueName has
            // given out and with earlier renames.
            if (!names_.insert(std::string(e.newName, 12)).second) Fail(sc_, "a new name is taken");
        }
        for (size_t i = 0; i < sc_.rebuilds.size(); ++i) {
            const Rebuild& r = sc_.rebuilds[i];
            const KuniData& k = Kuni[r.province];
            // The offset counts from the province's first castle, so 0 is the main one.
            if (k.firstCastle + r.offset > k.lastCastle)
                Fail(sc_, "rebuild of a castle beyond its province");
            SiroRename& e = SiroRenames[i];
            e.castle = static_cast<uint16_t>(k.firstCastle + r.offset);
            e.year = static_cast<uint16_t>(r.year);
            std::memcpy(e.newName, PadLeft6(r.name).data(), 6);
            e.newLevelMax = static_cast<uint8_t>(r.levelMax);
            e.newTownMax = static_cast<uint8_t>(r.townMax);
        }
    }

    void BuildSysDat() {
        SysDat.year = static_cast<uint16_t>(sc_.year);
        SysDat.finalYear = static_cast<uint16_t>(sc_.finalYear);
        SysDat.season = static_cast<uint8_t>(sc_.season);
        // The era of the date, counted as the season update counts it.
        int era = 0, start = 1492;
        // The last date already reached wins, which relies on the table running in ascending
        // order.
        for (int e = 0; e < 15; ++e)
            if (sc_.year > EraChangeDates[e].year ||
                (sc_.year == EraChangeDates[e].year && sc_.season >= EraChangeDates[e].season))
                era = e + 1, start = EraChangeDates[e].year;
        SysDat.era = static_cast<uint8_t>(era);
        // Counted from 1: an era begun in 1558 is in its third year in 1560.
        SysDat.eraYear = static_cast<uint8_t>(sc_.year - start + 1);
        SysDat.phase = 6;  // the last season closed with its campaigns: the next update runs
        SysDat.playerHouse = kNoHouse;
        for (int h = 0; h < kDaimCount; ++h) SysDat.houseOrder[h] = static_cast<uint8_t>(h);
        for (int i = 0; i < 256; ++i)
            SysDat.independentOrder[i] = static_cast<uint16_t>(kIndependentCorpsFirst + i);
        // The stage follows the largest living house: 0 below 1000, 1 from 1000 to 4999, 2 from
        // 5000.
        int largest = 0;
        for (int h = 0; h < kDaimCount; ++h)
            if (Alive(h))
                largest = std::max(largest, int(UpdateDaimyoKokudaka(static_cast<uint8_t>(h))));
        SysDat.gameStage = largest > 4999 ? 2 : largest >= 1000 ? 1 : 0;
        SysDat.soundOn = 1;
        SysDat.difficulty = 1;
        SysDat.battlePictures = 1;
    }

    const Sources& src_;
    const MapGraph& map_;
    const ScenarioSource& sc_;
    SeededRandom rng_;
    int cap_ = 100;
    // The index last handed out, or the point where the search resumes.
    int next_ = 0;
    bool used_[kBusyoCount] = {};
    std::set<std::string> names_;
    std::map<int, int> montoCastle_;  // castle → dormant monto generals in it
};

}  // namespace

// The result is left in the global tables, replacing whatever they held; nothing is returned.
void BuildScenario(const Sources& sources, const MapGraph& map, const ScenarioSource& scenario) {
    Builder(sources, map, scenario).Build();
}

}  // namespace scenarios
