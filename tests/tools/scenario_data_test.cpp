// The generated scenarios and save slots: every file at its size, every scenario a
// consistent starting position that the data check accepts without a word.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_check.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "data/naming_tables.h"
#include "data/province_rules.h"
#include "data/slot_header.h"
#include "data/title_file.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/core/platform.h"
#include "platform/text/cp932.h"
#include "platform/ui/message_box.h"

namespace {

// These tests check the four generated scenario directories and the tool that writes them. The
// Scenario fixture loads one directory into the game's global record arrays, and each
// parameterised test then checks one group of rules across those records, with the map graph as
// reference for provinces and castles. The plain tests after it work on files: fixed sizes, a
// second run of the tool that must give the same bytes, and broken tables that the tool must
// refuse. Since the records are global, a test sees the scenario loaded last, which is why SetUp
// reads every file again for each test.
const std::string GameDir = ORVANTI_BUILD_DIR "/game/";
const std::string Tool = ORVANTI_BUILD_DIR "/orvanti-scenarios";
const std::string Tables = ORVANTI_TEST_DATA "/../tools/scenarios/data";
const std::string MapGraphFile = ORVANTI_BUILD_DIR "/generated/map_graph.txt";
const std::string ScratchDir = ORVANTI_BUILD_DIR "/tests/scenarios/";
constexpr char IkkoName[] = " 一向一揆   ";
const char* const ScenarioDirs[] = {"DA", "DB", "DC", "DD"};

// An unreadable file is recorded as a failure and comes back as an empty string, so the caller
// continues.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

// Copies a file over a record block as a raw memory image, so file and struct must agree in size
// and layout. On a wrong size the block keeps its old contents. The ASSERT leaves only this
// function, not its caller.
void ReadInto(const std::string& path, void* image, size_t size) {
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), size) << path;
    std::memcpy(image, bytes.data(), size);
}

// Returns 0 when the tool succeeds. Its error output is dropped because the rejection test
// provokes failures on purpose. The quotes keep paths with spaces in one argument.
int RunTool(const std::string& tables, const std::string& out) {
    return std::system(
        ("'" + Tool + "' '" + tables + "' '" + MapGraphFile + "' '" + out + "' 2>/dev/null")
            .c_str());
}

struct Link {
    int castle, distance;
    bool sea;
};
// The position in each vector is the province or castle number: `links` goes by castle, the other
// vectors by province. The province vectors grow together, one entry per line.
struct MapGraph {
    std::vector<std::string> names;  // UTF-8
    std::vector<int> regions, firsts, lasts;
    std::vector<std::vector<int>> neighbours;
    std::vector<std::vector<Link>> links;
};

// Reads one record per line, with the kind first. The index on the line is read only to step past
// it, so the order of the lines decides the numbering. A castle's province and coordinates are
// skipped in the same way.
MapGraph ReadMapGraph() {
    MapGraph g;
    std::istringstream in(ReadFile(MapGraphFile));
    for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string kind, name;
        int index, province, x, y;
        f >> kind >> index;
        if (kind == "province") {
            int region, first, last;
            f >> name >> region >> first >> last;
            g.names.push_back(name);
            g.regions.push_back(region);
            g.firsts.push_back(first);
            g.lasts.push_back(last);
            g.neighbours.emplace_back();
            // The neighbours run to the end of the line, where the failed read ends the loop.
            for (int n; f >> n;) g.neighbours.back().push_back(n);
        } else if (kind == "castle") {
            f >> province >> x >> y;
            g.links.emplace_back();
            for (std::string word; f >> word;) {
                Link l{};
                // A link reads castle:distance, with "+s" at the end for a sea route. "12:3+s"
                // gives castle 12, distance 3 and sea true; sscanf stops at the plus sign.
                std::sscanf(word.c_str(), "%d:%d", &l.castle, &l.distance);
                l.sea = word.ends_with("+s");
                g.links.back().push_back(l);
            }
        }
    }
    return g;
}

// Names are fixed fields of 12 bytes padded with spaces, so the comparison covers just those and
// leaves out the terminator.
bool IsIkko(const BusyoData& b) {
    return std::memcmp(b.name, IkkoName, 12) == 0;
}
bool Serving(const BusyoData& b) {
    return b.corps != kNoCorps;
}

class Scenario : public testing::TestWithParam<const char*> {
  protected:
    // A wrong file size is a fatal failure inside ReadInto. The remaining files are still read,
    // but GoogleTest then skips the test body, so no test judges half-loaded records.
    void SetUp() override {
        const std::string dir = GameDir + GetParam() + "/";
        ReadInto(dir + "BUSYO.BIN", Busyo, sizeof Busyo);
        ReadInto(dir + "GUNDAN.BIN", Gun, sizeof Gun);
        ReadInto(dir + "DAIMYO.BIN", Daim, sizeof Daim);
        ReadInto(dir + "KUNI.BIN", Kuni, sizeof Kuni);
        ReadInto(dir + "SIROB.BIN", Siro, sizeof Siro);
        ReadInto(dir + "RBNAM.BIN", BusyoRenames, sizeof BusyoRenames);
        ReadInto(dir + "RSNAM.BIN", SiroRenames, sizeof SiroRenames);
        ReadInto(dir + "SYSDAT.BIN", &SysDat, sizeof SysDat);
        ReadInto(dir + "SYSTEM.BIN", &header_, sizeof header_);
        ReadInto(dir + "TITLE.BIN", &title_, sizeof title_);
    }
    static bool Alive(int h) { return Daim[h].head != kNoGeneral; }
    SlotHeader header_{};
    TitleFile title_{};
};

TEST_P(Scenario, PassesTheDataCheckWithoutABox) {
    Platform::Start(std::make_unique<HeadlessBackend>());
    // Boxes logged by an earlier test would otherwise be reported as this scenario's.
    MessageBoxLog().clear();
    CheckGameData();
    // The data check reports through message boxes, so each logged box is one failure, with its
    // text converted from CP932 to be readable in the test output.
    for (const MessageBoxRecord& box : MessageBoxLog()) ADD_FAILURE() << Cp932ToUtf8(box.text);
    Platform::Stop();
}

TEST_P(Scenario, StartsAsANewGameOnItsDate) {
    EXPECT_EQ(header_.year, SysDat.year);
    EXPECT_EQ(header_.season, SysDat.season);
    EXPECT_EQ(SysDat.phase, 6);
    EXPECT_EQ(SysDat.playerHouse, kNoHouse);
    EXPECT_GT(SysDat.finalYear, SysDat.year + 20);
    EXPECT_LE(SysDat.finalYear, 1648);
    // The era and era year the season update would have counted up to this date.
    int era = 0, start = 0;
    // Dates are compared as counts of seasons, year * 4 + season. The last change already reached
    // wins, which relies on the table being in ascending order. The year of the change is era year
    // 1, so a change in 1558 makes 1560 era year 3.
    for (int e = 0; e < 15; ++e)
        if (SysDat.year * 4 + SysDat.season >=
            EraChangeDates[e].year * 4 + EraChangeDates[e].season)
            era = e + 1, start = EraChangeDates[e].year;
    EXPECT_EQ(SysDat.era, era);
    EXPECT_EQ(SysDat.eraYear, SysDat.year - start + 1);
    // The cap grows by 5 a year until it reaches 500: 1560 gives 200, and from 1620 on it stays at
    // 500.
    EXPECT_EQ(SysDat.soldierCap, std::min(500, 5 * SysDat.year - 7600));
    const size_t titleBytes = strnlen(title_.title, sizeof title_.title);
    EXPECT_GT(titleBytes, 0u);
    EXPECT_LE(titleBytes, 12u) << "the dialog shows 12 bytes";
    // strnlen returns the full field size when there is no zero byte, so a smaller result proves
    // that the title is terminated.
    EXPECT_LT(titleBytes, sizeof title_.title);
    for (int c = 0; c < kHouseCorpsFirst; ++c) EXPECT_EQ(Gun[c].members[0], kNoGeneral) << c;
    // Nothing is under way at the start: no corps has a target castle, and no castle has
    // attackers.
    for (const GunData& g : Gun) EXPECT_EQ(g.targetCastle, kNoCastle);
    for (const SiroData& s : Siro)
        for (uint16_t a : s.attackers) EXPECT_EQ(a, kNoCorps);
}

TEST_P(Scenario, ProvincesAndCastlesFollowTheMap) {
    const MapGraph map = ReadMapGraph();
    // The sizes are asserted first because the loops below index the graph by record number.
    ASSERT_EQ(map.names.size(), size_t(kKuniCount));
    ASSERT_EQ(map.links.size(), size_t(kSiroCount));
    for (int p = 0; p < kKuniCount; ++p) {
        SCOPED_TRACE(p);
        const KuniData& k = Kuni[p];
        // Two single-byte characters and a name of two double-byte ones fill the 6 bytes. The
        // leading two stay one byte each in UTF-8, so the name is found at offset 2.
        EXPECT_EQ(Cp932ToUtf8(std::string(k.name, 6)).find(map.names[p]), 2u)
            << "right-aligned in 6 bytes";
        EXPECT_EQ(k.name[6], 0);
        EXPECT_EQ(k.region, map.regions[p]);
        EXPECT_EQ(k.firstCastle, map.firsts[p]);
        EXPECT_EQ(k.lastCastle, map.lasts[p]);
        // Slots past the real neighbours must hold the empty mark: with three neighbours, slots 3
        // to 7 are kNoProvince.
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(k.neighbours[i],
                      i < map.neighbours[p].size() ? map.neighbours[p][i] : kNoProvince);
        EXPECT_LE(k.kokudaka, k.kokudakaMax);
        EXPECT_LE(k.mine, k.mineMax);
        EXPECT_LE(k.gunLevel, 12);
    }
    for (int c = 0; c < kSiroCount; ++c) {
        SCOPED_TRACE(c);
        const SiroData& s = Siro[c];
        for (size_t i = 0; i < 5; ++i) {
            if (i >= map.links[c].size()) {
                EXPECT_EQ(s.links[i], kNoLink);
                // Past the end of the graph's list there is no link to compare with.
                continue;
            }
            const Link& l = map.links[c][i];
            // A link packs the castle number, the distance and a sea-route flag into one value, so
            // each part is masked out and compared on its own.
            EXPECT_EQ(s.links[i] & kLinkCastleMask, l.castle);
            EXPECT_EQ((s.links[i] >> kLinkDistanceShift) & kLinkDistanceMask, l.distance);
            EXPECT_EQ((s.links[i] & kLinkSeaRoute) != 0, l.sea);
        }
        EXPECT_GE(s.level, 1);
        EXPECT_LE(s.level, s.levelMax);
        EXPECT_LE(s.levelMax, 50);
        EXPECT_LE(s.town, s.townMax);
        EXPECT_LE(s.provisions, 100);
    }
}

TEST_P(Scenario, HousesAndIndependentsHoldTheirCastles) {
    std::set<uint16_t> forces;
    for (int c = 0; c < kSiroCount; ++c) {
        const SiroData& s = Siro[c];
        if (s.owner == kNoHouse) {
            // Independent force i is corps 320 + i, and no two castles share a force.
            EXPECT_TRUE(forces.insert(s.independentId).second) << c;
            EXPECT_EQ(s.garrison[0], kIndependentCorpsFirst + s.independentId) << c;
        } else {
            // Asserted before Alive() uses the owner as an index.
            ASSERT_LT(s.owner, kDaimCount);
            EXPECT_TRUE(Alive(s.owner)) << c;
        }
        EXPECT_EQ(s.garrison[2], kNoCorps) << "a newcomer needs the third slot, castle " << c;
    }
    int alive = 0;
    for (int h = 0; h < kDaimCount; ++h) {
        if (!Alive(h)) continue;
        ++alive;
        SCOPED_TRACE(h);
        const DaimData& d = Daim[h];
        EXPECT_EQ(d.family[0], d.head);
        EXPECT_EQ(Busyo[d.head].status, 1);
        ASSERT_NE(Busyo[d.head].corps, kNoCorps) << "the head serves";
        EXPECT_NE(std::find(std::begin(d.corpsList), std::end(d.corpsList), Busyo[d.head].corps),
                  std::end(d.corpsList));
        EXPECT_LE(d.level, 5);
        // The cast turns a negative amount into a very large one, so one comparison covers both
        // ends of the range.
        EXPECT_LE(uint32_t(d.gold), 999999u);
        EXPECT_GE(d.hostilityThreshold, 61);
        EXPECT_LE(d.hostilityThreshold, 80);
        for (int o = 0; o < kDaimCount; ++o) {
            EXPECT_GE(d.relations[o], 1);
            EXPECT_LE(d.relations[o], 100);
            // Relations are stored on both sides and must agree. The loop includes dead houses and
            // the house itself, so those entries must keep to 1 to 100 as well.
            EXPECT_EQ(d.relations[o], Daim[o].relations[h]) << "with " << o;
        }
        for (int i = 0; i < 8; ++i) {
            const uint8_t p = d.treatyHouses[i];
            if (p == kNoHouse) continue;
            ASSERT_LT(p, kDaimCount);
            EXPECT_TRUE(Alive(p));
            // Kind 0 is an alliance, which the partner must list too, in whichever slot. For the
            // other kinds the entry stands with the overlord, and the partner must name this house
            // as its overlord.
            if (d.treatyKinds[i] == 0) {
                EXPECT_NE(
                    std::find(std::begin(Daim[p].treatyHouses), std::end(Daim[p].treatyHouses), h),
                    std::end(Daim[p].treatyHouses))
                    << "alliances are mutual";
            } else {
                EXPECT_EQ(Daim[p].overlord, h) << "a subordinate names its overlord";
            }
        }
    }
    EXPECT_GE(alive, 20);
}

TEST_P(Scenario, GeneralsHaveUniqueWellFormedNames) {
    std::set<std::string> names;
    int longFamilies = 0;
    for (int g = 0; g < kBusyoCount; ++g) {
        SCOPED_TRACE(g);
        const BusyoData& b = Busyo[g];
        EXPECT_EQ(b.name[12], 0);
        const std::string name(b.name, 12);
        // Short names are padded with spaces, so a zero byte within the 12 is an error.
        EXPECT_EQ(name.find('\0'), std::string::npos);
        if (IsIkko(b)) continue;  // the uprising's marker name is the rules' own
        // Neither half splits a character; the long family names are stored as codes.
        if (!IsLongFamilyName(name)) {
            EXPECT_EQ(Cp932ToUtf32(name.substr(0, 6)).find(U'\uFFFD'), std::u32string::npos);
        }
        // Bytes 0 to 5 are the family name and 6 to 11 the given name. A two-byte character across
        // the cut would leave half a character, which converts to U+FFFD.
        EXPECT_EQ(Cp932ToUtf32(name.substr(6)).find(U'\uFFFD'), std::u32string::npos);
        EXPECT_NE(name.find_first_not_of(' ', 6), std::string::npos)
            << "every general has a given name";
        // Compares the whole 12 bytes, so generals may share a family name or a given name but not
        // both.
        EXPECT_TRUE(names.insert(name).second) << Cp932ToUtf8(name);
        longFamilies += IsLongFamilyName(name) && Busyo[g].status == 1 && Serving(b);
        EXPECT_LE(b.military, 200);
        EXPECT_LE(b.intellect, 200);
        EXPECT_LE(b.politics, 200);
        EXPECT_LE(b.loyalty, 200);
        EXPECT_LE(b.soldiers, SysDat.soldierCap);
        EXPECT_LE(b.guns, b.soldiers);
        // Debut years count from 1500: in a scenario of 1570 an unseen general needs more than 70.
        // The value 60 is exempt because the shogun's party carries it while it waits, whatever
        // the starting year.
        if (!Serving(b) && b.status == 0 && b.debutYear != 60) {
            EXPECT_GT(b.debutYear, SysDat.year - 1500) << "an unseen general comes later";
        }
    }
    EXPECT_GE(longFamilies, 2) << "both long family names lead a house";
}

TEST_P(Scenario, FixedRolesArePresent) {
    // Dormant monto generals stand in independent castles of each monto province.
    for (int p : {18, 33, 35, 39}) {
        // The search goes from the province's castles, last one included, through garrison corps
        // to their members, skipping empty slots at each step. Counting the hits keeps the
        // ownership check from passing merely because nobody was found.
        int dormant = 0;
        for (int c = Kuni[p].firstCastle; c <= Kuni[p].lastCastle; ++c)
            for (uint16_t corps : Siro[c].garrison)
                if (corps != kNoCorps)
                    for (uint16_t g : Gun[corps].members)
                        if (g != kNoGeneral && Busyo[g].status == 9) {
                            ++dormant;
                            EXPECT_EQ(Siro[c].owner, kNoHouse);
                        }
        EXPECT_GT(dormant, 0) << "province " << p;
    }
    // The uprising: its leader and enough generic members free to rise.
    ASSERT_EQ(SysDat.ikkoLeader, 470);
    EXPECT_EQ(Busyo[470].status, 2);
    EXPECT_FALSE(Serving(Busyo[470]));
    EXPECT_FALSE(IsIkko(Busyo[470]));
    int ikko = 0;
    for (const BusyoData& b : Busyo) ikko += IsIkko(b) && b.status == 2 && !Serving(b);
    EXPECT_GE(ikko, 4);
    // The shogun and his retainers wait, unseen, for the refuge event.
    ASSERT_LT(SysDat.shogunHouse, kDaimCount);
    std::set<uint16_t> party{SysDat.shogun};
    for (uint16_t r : SysDat.shogunRetainers) party.insert(r);
    // The set drops duplicates, so four entries mean the shogun and three different retainers.
    EXPECT_EQ(party.size(), 4u);
    for (uint16_t g : party) {
        ASSERT_LT(g, kBusyoCount);
        EXPECT_EQ(Busyo[g].debutYear, 60);
        EXPECT_FALSE(Serving(Busyo[g]));
    }
    // Renames name their general as he is now; rebuilds name a real castle.
    int renames = 0, rebuilds = 0;
    for (const BusyoRename& r : BusyoRenames) {
        if (r.general == kNoGeneral) continue;
        ++renames;
        ASSERT_LT(r.general, kBusyoCount);
        // The old name must be the one the general bears at the start, and the rename must lie in
        // a later year, so that it is still to come.
        EXPECT_EQ(std::memcmp(r.oldName, Busyo[r.general].name, 12), 0);
        EXPECT_NE(std::memcmp(r.newName, r.oldName, 12), 0);
        EXPECT_GT(r.year, SysDat.year);
    }
    for (const SiroRename& r : SiroRenames) {
        if (r.castle == kNoCastle) continue;
        ++rebuilds;
        ASSERT_LT(r.castle, kSiroCount);
        EXPECT_NE(std::memcmp(r.newName, Siro[r.castle].name, 6), 0);
    }
    // The loops pass over empty slots, so without these counts a table with no entries would pass.
    EXPECT_GT(renames, 0);
    EXPECT_GT(rebuilds, 0);
}

TEST_P(Scenario, EveryRegionIsContested) {
    // The empty owner mark goes into the set like a house, so independent castles together count
    // as one holder. One house beside independents is enough; a region held by a single house is
    // not.
    for (int region = 0; region < 10; ++region) {
        std::set<int> holders;
        for (int c = 0; c < kSiroCount; ++c)
            if (Kuni[GetCastleProvince(static_cast<uint16_t>(c))].region == region)
                holders.insert(Siro[c].owner);
        EXPECT_GE(holders.size(), 2u) << "region " << region;
    }
}

// Runs each of the seven TEST_P cases once per directory, which makes 28 tests.
INSTANTIATE_TEST_SUITE_P(Dirs, Scenario, testing::ValuesIn(ScenarioDirs));

TEST(ScenarioFiles, EveryDirectoryHoldsItsFilesAtTheirSizes) {
    // The fixture compares files with sizeof, which moves along when a struct changes. These
    // literal sizes hold the file format itself in place.
    const std::pair<const char*, size_t> files[] = {
        {"SYSTEM.BIN", 16},   {"TITLE.BIN", 80},     {"SYSDAT.BIN", 603}, {"BUSYO.BIN", 32768},
        {"GUNDAN.BIN", 9216}, {"DAIMYO.BIN", 17080}, {"KUNI.BIN", 3264},  {"SIROB.BIN", 20688},
        {"RBNAM.BIN", 800},   {"RSNAM.BIN", 350}};
    for (const char* dir : ScenarioDirs)
        for (auto [file, size] : files)
            EXPECT_EQ(ReadFile(GameDir + dir + "/" + file).size(), size) << dir << file;
}

TEST(ScenarioTool, SecondRunWritesTheSameBytes) {
    const std::string out = ScratchDir + "rerun";
    // Files left from an earlier run would be counted with the new ones.
    std::filesystem::remove_all(out);
    ASSERT_EQ(RunTool(Tables, out), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string relative = std::filesystem::relative(entry.path(), out);
        // Compared inside EXPECT_TRUE, so a difference prints the file name and not two blocks of
        // binary data.
        EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(GameDir + relative)) << relative;
    }
    EXPECT_EQ(files, 4 * 10);  // the scenarios only: the save slots are the player's
}

TEST(ScenarioTool, RejectsContradictoryTables) {
    // Each edit of a copy of the tables must make the tool fail.
    const std::pair<const char*, const char*> edits[] = {
        {"house  0 2  900 0<9", "house  0 2  900 0<9 1<1"},  // a castle held twice
        {"monto 18>1 3", "monto 16<1 3"},                    // monto in a house's castle
        {"ally 13 20", "ally 13 12"},                        // a treaty with a destroyed house
        {"rebuild 16 0 1563", "rebuild 16 9 1563"},          // beyond the province
        {"ikko 24", "uprising 24"},                          // unknown line
        {"house  1 2  700 1<7", "house  1 2  700 1<70"},     // more castles than the province
    };
    const std::string original = ReadFile(Tables + "/DA.txt");
    for (auto [from, to] : edits) {
        SCOPED_TRACE(to);
        const std::string dir = ScratchDir + "broken";
        // Each edit starts from a fresh copy of the tables, so a refusal comes from this edit and
        // not from an earlier one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy(Tables, dir, std::filesystem::copy_options::recursive);
        std::string text = original;
        const size_t at = text.find(from);
        // If the tables have changed and the text is gone, this says so; replace() at npos would
        // throw instead.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(from), to);
        // The temporary stream is closed at the end of the statement, so the edited table is on
        // disk before the tool reads it.
        std::ofstream(dir + "/DA.txt", std::ios::binary | std::ios::trunc) << text;
        EXPECT_NE(RunTool(dir, dir + "/out"), 0);
    }
}

}  // namespace
