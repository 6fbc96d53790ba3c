// The generated map data: the tables the game compiles, the rasters the pictures are drawn
// from and the graph the scenarios are built on must describe one consistent map.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "screen/map_tables.h"

namespace {

// Castle icons are squares of 24 pixels on the large map.
constexpr int Provinces = 68, Castles = 431, Icon = 24;
const std::string Generated = ORVANTI_BUILD_DIR "/generated/";
const std::string MapSources = ORVANTI_TEST_DATA "/../tools/mapsrc/";
const std::string Generator = ORVANTI_BUILD_DIR "/orvanti-mapgen";
// Inside the build tree, so that two build trees testing at once never share it.
const std::string ScratchDir = ORVANTI_BUILD_DIR "/tests/";

// A file that can't be opened is reported here, but the caller goes on with an empty string; the
// size checks in SetUp then stop the tests that would index into it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Raw {
    int width, height;
    std::string cells;
    // The cast keeps 0xFF, the mark for no province, at 255; a signed char would give -1. Cells
    // are stored row by row, so the cell at (3, 2) of a map 640 wide is number 1283.
    int At(int x, int y) const { return static_cast<unsigned char>(cells[size_t(y) * width + x]); }
};

struct Link {
    int to, distance;
    bool sea;
};

// Both vectors are indexed by province and castle number, and ReadGraph checks that the file lists
// them in that order. A province's castles run from first to last, both included.
struct Graph {
    struct Province {
        int region, first, last;
        std::vector<int> neighbours;
    };
    struct Castle {
        int province, x, y;
        std::vector<Link> links;
    };
    std::vector<Province> provinces;
    std::vector<Castle> castles;
};

// Each line starts with its kind and number. A province line goes on with name, region, first and
// last castle and its neighbours; a castle line with province, position and links. Lines of any
// other kind are ignored.
Graph ReadGraph() {
    Graph g;
    std::istringstream in(ReadFile(Generated + "map_graph.txt"));
    std::string line, kind, name;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        int index;
        f >> kind >> index;
        if (kind == "province") {
            Graph::Province p;
            f >> name >> p.region >> p.first >> p.last;
            // The stream holds a single line, so the failed read at its end finishes the list.
            for (int n; f >> n;) p.neighbours.push_back(n);
            EXPECT_EQ(index, int(g.provinces.size()));
            g.provinces.push_back(p);
        } else if (kind == "castle") {
            Graph::Castle c;
            f >> c.province >> c.x >> c.y;
            for (std::string link; f >> link;) {
                Link l{};
                // A trailing "+s" marks a sea link, and sscanf stops reading before it: "12:7+s"
                // becomes castle 12, distance 7, by sea.
                l.sea = link.ends_with("+s");
                std::sscanf(link.c_str(), "%d:%d", &l.to, &l.distance);
                c.links.push_back(l);
            }
            EXPECT_EQ(index, int(g.castles.size()));
            g.castles.push_back(c);
        }
    }
    return g;
}

class MapData : public testing::Test {
  protected:
    // The data is loaded once for the whole suite because the large raster alone has over 16
    // million cells. The tests share it and must not change it.
    static void SetUpTestSuite() {
        small_ = new Raw{640, 475, ReadFile(Generated + "province_map_640x475.raw")};
        large_ = new Raw{4738, 3522, ReadFile(Generated + "province_map_4738x3522.raw")};
        graph_ = new Graph(ReadGraph());
    }
    static void TearDownTestSuite() {
        delete small_;
        delete large_;
        delete graph_;
    }
    // A failed ASSERT here skips the test body, so the tests can index by the constants without
    // checking the sizes again.
    void SetUp() override {
        ASSERT_EQ(small_->cells.size(), 640u * 475);
        ASSERT_EQ(large_->cells.size(), 4738u * 3522);
        ASSERT_EQ(graph_->provinces.size(), size_t(Provinces));
        ASSERT_EQ(graph_->castles.size(), size_t(Castles));
    }
    static Raw* small_;
    static Raw* large_;
    static Graph* graph_;
};
Raw* MapData::small_ = nullptr;
Raw* MapData::large_ = nullptr;
Graph* MapData::graph_ = nullptr;

TEST_F(MapData, OverlayRectsAreTheProvincesBoundingBoxes) {
    // The minima start past the map's far edge and the maxima at -1, so a province's first cell
    // sets all four. One that has no cell keeps -1 and is caught below.
    std::vector<int> x0(Provinces, 640), y0(Provinces, 475), x1(Provinces, -1), y1(Provinces, -1);
    for (int y = 0; y < 475; ++y)
        for (int x = 0; x < 640; ++x) {
            int p = small_->At(x, y);
            // Cells at 0xFF belong to no province. Any other value must be a province number
            // before it is used as an index.
            if (p == 0xFF) continue;
            ASSERT_LT(p, Provinces);
            x0[p] = std::min(x0[p], x), y0[p] = std::min(y0[p], y);
            x1[p] = std::max(x1[p], x), y1[p] = std::max(y1[p], y);
        }
    for (int p = 0; p < Provinces; ++p) {
        SCOPED_TRACE(p);
        const int32_t* r = ProvinceOverlayRect[p];
        ASSERT_GE(x1[p], 0) << "province missing from the national map";
        EXPECT_EQ(r[0], x0[p]);
        EXPECT_EQ(r[1], y0[p]);
        // Both edges belong to the box, hence the + 1: columns 100 to 130 make a width of 31.
        EXPECT_EQ(r[2], x1[p] - x0[p] + 1);
        EXPECT_EQ(r[3], y1[p] - y0[p] + 1);
        EXPECT_EQ(r[4], 0);
        EXPECT_EQ(r[5], 0);
        EXPECT_LE(r[0] + r[2], 640);
        EXPECT_LE(r[1] + r[3], 475);
    }
}

TEST_F(MapData, ProvincesFollowTheRegionRanges) {
    // RegionProvinceRanges, with 46 and 47 swapped by the rules: 46 lies in region 7, 47 in 6.
    const int firsts[] = {0, 4, 12, 20, 24, 30, 40, 47, 54, 59, 68};
    for (int p = 0; p < Provinces; ++p) {
        int region = 0;
        while (firsts[region + 1] <= p) ++region;
        if (p == 46) region = 7;
        if (p == 47) region = 6;
        EXPECT_EQ(graph_->provinces[p].region, region) << "province " << p;
    }
}

TEST_F(MapData, CastlesAreNumberedInContiguousProvinceRanges) {
    // The castle number the next province has to start with. With each range beginning there and
    // the last ending at 430, no castle is left out or counted twice.
    int next = 0;
    for (int p = 0; p < Provinces; ++p) {
        SCOPED_TRACE(p);
        const auto& prov = graph_->provinces[p];
        EXPECT_EQ(prov.first, next);
        EXPECT_LE(prov.first, prov.last);
        for (int c = prov.first; c <= prov.last; ++c)
            EXPECT_EQ(graph_->castles[c].province, p) << "castle " << c;
        next = prov.last + 1;
    }
    EXPECT_EQ(next, Castles);
}

TEST_F(MapData, CastleIconsLieInTheirProvincesWithoutOverlapping) {
    for (int c = 0; c < Castles; ++c) {
        SCOPED_TRACE(c);
        const int x = CastleIconPos[c][0], y = CastleIconPos[c][1];
        EXPECT_EQ(graph_->castles[c].x, x);
        EXPECT_EQ(graph_->castles[c].y, y);
        // The whole icon must lie on the map. This is an ASSERT because the raster is read at the
        // icon's centre next.
        ASSERT_TRUE(x >= 0 && y >= 0 && x + Icon <= 4738 && y + Icon <= 3522);
        EXPECT_EQ(large_->At(x + Icon / 2, y + Icon / 2), graph_->castles[c].province);
        // Comparing with lower numbers only tests each pair once. Two icons overlap only if they
        // are less than 24 pixels apart in both directions: 20 across and 30 down is still clear.
        for (int d = 0; d < c; ++d)
            EXPECT_FALSE(std::abs(CastleIconPos[d][0] - x) < Icon &&
                         std::abs(CastleIconPos[d][1] - y) < Icon)
                << "overlaps castle " << d;
    }
}

TEST_F(MapData, CastleLinksAreSymmetricAndReachEveryCastle) {
    for (int c = 0; c < Castles; ++c) {
        SCOPED_TRACE(c);
        const auto& links = graph_->castles[c].links;
        ASSERT_GE(links.size(), 1u);
        ASSERT_LE(links.size(), 5u);
        for (size_t i = 0; i < links.size(); ++i) {
            const Link& l = links[i];
            // The target is used as an index below, so a link out of range or back to the castle
            // itself ends the test.
            ASSERT_TRUE(l.to >= 0 && l.to < Castles && l.to != c);
            EXPECT_TRUE(l.distance >= 1 && l.distance <= 63) << l.distance;
            for (size_t j = 0; j < i; ++j) EXPECT_NE(links[j].to, l.to) << "linked twice";
            // Counts the links that lead back from the other castle. Exactly one is required, with
            // the same distance and the same sea flag, so a route is the same from either end.
            int back = 0;
            for (const Link& r : graph_->castles[l.to].links)
                if (r.to == c) {
                    ++back;
                    EXPECT_EQ(r.distance, l.distance);
                    EXPECT_EQ(r.sea, l.sea);
                }
            EXPECT_EQ(back, 1) << "to " << l.to;
        }
    }
    // Walks the links from castle 0. As they are symmetric, reaching every castle from one of them
    // means any castle can be reached from any other. A castle is marked when it is pushed, so it
    // is counted once however many links lead to it.
    std::vector<bool> seen(Castles);
    std::vector<int> stack{0};
    seen[0] = true;
    int reached = 1;
    while (!stack.empty()) {
        int c = stack.back();
        stack.pop_back();
        for (const Link& l : graph_->castles[c].links)
            if (!seen[l.to]) seen[l.to] = true, ++reached, stack.push_back(l.to);
    }
    EXPECT_EQ(reached, Castles);
}

TEST_F(MapData, NeighbourProvincesAreSymmetricAndFitTheRecord) {
    for (int p = 0; p < Provinces; ++p) {
        SCOPED_TRACE(p);
        const auto& n = graph_->provinces[p].neighbours;
        EXPECT_GE(n.size(), 1u);
        EXPECT_LE(n.size(), 8u);  // KuniData.neighbours holds eight
        for (int q : n) {
            ASSERT_TRUE(q >= 0 && q < Provinces && q != p);
            const auto& back = graph_->provinces[q].neighbours;
            // The neighbour must list this province exactly once, which rules out both one-sided
            // entries and duplicates.
            EXPECT_EQ(std::count(back.begin(), back.end(), p), 1) << q;
        }
    }
    // Provinces whose castles are linked by land touch each other.
    for (int c = 0; c < Castles; ++c)
        for (const Link& l : graph_->castles[c].links) {
            int p = graph_->castles[c].province, q = graph_->castles[l.to].province;
            // Links inside one province say nothing about borders, and sea links may join
            // provinces that don't touch.
            if (p == q || l.sea) continue;
            const auto& n = graph_->provinces[p].neighbours;
            EXPECT_TRUE(std::count(n.begin(), n.end(), q)) << "castles " << c << " and " << l.to;
        }
}

// Returns the shell's status, 0 only if the generator succeeded. The paths are quoted so that they
// may contain spaces, and error output is dropped because the broken sources below are expected to
// cause some.
int RunGenerator(const std::string& sources, const std::string& out) {
    std::filesystem::create_directories(out);
    return std::system(("'" + Generator + "' '" + sources + "' '" + out + "' 2>/dev/null").c_str());
}

TEST(MapGenerator, SecondRunWritesTheSameBytes) {
    const std::string out = ScratchDir + "mapgen_rerun";
    ASSERT_EQ(RunGenerator(MapSources, out), 0);
    for (const char* file : {"map_tables.cpp", "map_graph.txt", "province_map_640x475.raw",
                             "province_map_4738x3522.raw", "map_debug.png"}) {
        SCOPED_TRACE(file);
        // Compared inside EXPECT_TRUE so that a failure doesn't print both files, which run to
        // many megabytes for the large raster.
        EXPECT_TRUE(ReadFile(out + "/" + file) == ReadFile(Generated + file));
    }
}

// The provinces file with one row replaced.
std::string WithRow(const std::string& provinces, int index, const std::string& row) {
    std::istringstream in(provinces);
    std::string out, line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        int i = -1;
        // A row is recognised by the number it starts with; comment lines and rows with other
        // numbers are copied unchanged.
        out += (line[0] != '#' && (f >> i) && i == index ? row : line) + "\n";
    }
    return out;
}

TEST(MapGenerator, RejectsBrokenSources) {
    const std::string coast = ReadFile(MapSources + "coast.txt");
    const std::string provinces = ReadFile(MapSources + "provinces.txt");
    // The search includes the line break and the space, so it finds the row that starts with 45
    // and not a 45 inside another one. Reading skips the line break.
    std::istringstream row45(provinces.substr(provinces.find("\n45 ")));
    std::string name;
    int index, region, castles;
    double x, y;
    row45 >> index >> name >> region >> x >> y >> castles;
    // Builds a provinces row in the file's field order, with X as the name. Each case passes row
    // 45's own values except for the one it spoils.
    auto row = [&](int i, int r, double sx, double sy, int k) {
        std::ostringstream s;
        s << i << " X " << r << ' ' << sx << ' ' << sy << ' ' << k;
        return s.str();
    };
    // Each case spoils one thing in one of the two files and takes the other unchanged, so a
    // rejection can be traced to it.
    struct Case {
        const char* name;
        std::string coast, provinces;
    } cases[] = {
        {"castles do not add up", coast,
         WithRow(provinces, 45, row(45, region, x, y, castles + 1))},
        {"seed at sea", coast, WithRow(provinces, 45, row(45, region, 5, 5, castles))},
        {"rows out of order", coast, WithRow(provinces, 45, row(46, region, x, y, castles))},
        {"region beyond 9", coast, WithRow(provinces, 45, row(45, 10, x, y, castles))},
        {"ring of two points", "polygon\n1 1\n2 2\n", provinces},
        {"hole before any polygon", "hole\n1 1\n2 2\n1 2\n", provinces},
        {"no coastline", "", provinces},
    };
    // The cases share a directory, and opening the files for writing discards the previous case's
    // text. The temporary streams are closed at the end of their statements, so the generator
    // reads complete files.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = ScratchDir + "mapgen_broken";
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/coast.txt") << c.coast;
        std::ofstream(dir + "/provinces.txt") << c.provinces;
        EXPECT_NE(RunGenerator(dir, dir + "/out"), 0);
    }
    // The rewritten row itself is accepted, so each case fails for its own fault.
    const std::string dir = ScratchDir + "mapgen_rewritten";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/coast.txt") << coast;
    std::ofstream(dir + "/provinces.txt") << WithRow(provinces, 45, row(45, region, x, y, castles));
    EXPECT_EQ(RunGenerator(dir, dir + "/out"), 0);
}

}  // namespace
