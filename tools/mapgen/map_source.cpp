/*
 * Reads the two text sources, coast.txt and provinces.txt, line by line into a MapSource, and
 * throws at the first problem. Blank lines and # comments are skipped. Checks on a single line
 * name its number, while those that need the whole file, such as ring sizes and totals, run after
 * the loop and name only the file. Later steps rely on these checks when they index by province.
 */
#include "map_source.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace mapgen {
namespace {

std::runtime_error SourceError(const std::string& path, int line, const std::string& what) {
    return std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
}

std::ifstream OpenSource(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

bool IsBlankOrComment(const std::string& line) {
    // Counting \r as blank lets empty lines from files with Windows line ends pass.
    auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

std::vector<LandPolygon> ReadCoast(const std::string& path) {
    std::ifstream in = OpenSource(path);
    std::vector<LandPolygon> polygons;
    std::string line;
    // n also counts the skipped lines, so an error names the true line in the file.
    for (int n = 1; std::getline(in, line); ++n) {
        if (IsBlankOrComment(line)) continue;
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (word == "polygon") {
            // A polygon starts with one empty ring, its outer one; a hole appends another. Points
            // go to the newest ring of the newest polygon.
            polygons.emplace_back().rings.emplace_back();
        } else if (word == "hole") {
            if (polygons.empty()) throw SourceError(path, n, "hole before any polygon");
            polygons.back().rings.emplace_back();
        } else {
            PointF p;
            // The first number was already taken as word, so the line is parsed afresh from its
            // start.
            std::istringstream coords(line);
            if (polygons.empty() || !(coords >> p.x >> p.y))
                throw SourceError(path, n, "expected \"x y\" inside a polygon");
            polygons.back().rings.back().push_back(p);
        }
    }
    // A ring ends only at the next keyword or the end of the file, so its size is checked here.
    for (const LandPolygon& poly : polygons)
        for (const auto& ring : poly.rings)
            if (ring.size() < 3) throw std::runtime_error(path + ": ring with fewer than 3 points");
    if (polygons.empty()) throw std::runtime_error(path + ": no polygon");
    return polygons;
}

std::vector<ProvinceSeed> ReadProvinces(const std::string& path) {
    std::ifstream in = OpenSource(path);
    std::vector<ProvinceSeed> provinces;
    int castles = 0;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (IsBlankOrComment(line)) continue;
        // Drops a trailing comment; without a # the whole line is kept. The name is read as one
        // word, so it cannot hold a space.
        std::istringstream fields(line.substr(0, line.find('#')));
        int index = -1;
        ProvinceSeed p;
        PointF seed;
        if (!(fields >> index >> p.name >> p.region >> seed.x >> seed.y >> p.castles))
            throw SourceError(path, n, "expected: index name region x y castles [x y]...");
        p.seeds.push_back(seed);
        while (fields >> seed.x) {
            if (!(fields >> seed.y)) throw SourceError(path, n, "extra seed without y");
            p.seeds.push_back(seed);
        }
        // The first province must be 0, the next 1 and so on, because its place in the vector is
        // its number on the rasters.
        if (index != static_cast<int>(provinces.size()))
            throw SourceError(path, n, "provinces must be listed in index order");
        if (p.region < 0 || p.region > 9) throw SourceError(path, n, "region outside 0-9");
        // SpreadCentres needs a count of at least 1.
        if (p.castles < 1) throw SourceError(path, n, "a province needs a castle");
        // The upper limits are exclusive: x = 639.5 passes, x = 640 does not.
        for (PointF s : p.seeds)
            if (s.x < 0 || s.x >= MapWidth || s.y < 0 || s.y >= MapHeight)
                throw SourceError(path, n, "seed outside the map");
        castles += p.castles;
        provinces.push_back(p);
    }
    // WriteMapTables declares arrays of fixed size, 68 and 431, so the totals must match exactly.
    if (provinces.size() != ProvinceCount)
        throw std::runtime_error(path + ": expected " + std::to_string(ProvinceCount) +
                                 " provinces");
    if (castles != CastleCount)
        throw std::runtime_error(path + ": castles add up to " + std::to_string(castles) +
                                 ", expected " + std::to_string(CastleCount));
    return provinces;
}

}  // namespace

MapSource ReadMapSource(const std::string& dir) {
    return {ReadCoast(dir + "/coast.txt"), ReadProvinces(dir + "/provinces.txt")};
}

}  // namespace mapgen
