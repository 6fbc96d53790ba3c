#pragma once
// Roads between castles and the provinces' neighbours.

#include <vector>

#include "castle_layout.h"

namespace mapgen {

inline constexpr int MaxCastleLinks = 5;
inline constexpr int MaxNeighbours = 8;
inline constexpr int MaxLinkDistance = 63;

struct CastleLink {
    int to = 0;
    int distance = 0;  // 1-63
    bool sea = false;
};

struct MapGraph {
    std::vector<std::vector<CastleLink>> links;  // per castle, nearest first, symmetric
    std::vector<std::vector<int>> neighbours;    // per province, ascending, symmetric
};

// Links each castle to at most five others so that every castle can reach every other: the
// shortest roads first, a longer one only where it saves a real detour; a link that crosses
// open water or joins two islands is a sea route. `castlePolygon` is the land polygon under
// each icon's centre; `land` and `provinces` are the 640 x 475 rasters.
MapGraph BuildMapGraph(const std::vector<CastleIcon>& icons, const std::vector<int>& castlePolygon,
                       const Raster& land, const Raster& provinces, double iconScaleX,
                       double iconScaleY);

}  // namespace mapgen
