#pragma once
// The hand-kept map sources: the coastline and the province seeds (tools/mapsrc).

#include <string>
#include <vector>

namespace mapgen {

inline constexpr int MapWidth = 640;
inline constexpr int MapHeight = 475;
inline constexpr int ProvinceCount = 68;
inline constexpr int CastleCount = 431;

struct PointF {
    double x = 0, y = 0;
};

// An island: its outer ring and the holes that cut it, in 640 x 475 map coordinates.
struct LandPolygon {
    std::vector<std::vector<PointF>> rings;
};

struct ProvinceSeed {
    std::string name;  // UTF-8, as in the source file
    int region = 0;
    int castles = 0;
    std::vector<PointF> seeds;  // the main seed, then any that shape the province's outline
};

struct MapSource {
    std::vector<LandPolygon> polygons;
    std::vector<ProvinceSeed> provinces;
};

// Reads coast.txt and provinces.txt from the directory; throws std::runtime_error naming the
// file and line on malformed or inconsistent data.
MapSource ReadMapSource(const std::string& dir);

}  // namespace mapgen
