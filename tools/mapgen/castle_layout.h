#pragma once
// Castle icons on the castle map.

#include <vector>

#include "partition.h"

namespace mapgen {

inline constexpr int IconSize = 24;

struct CastleIcon {
    int x = 0, y = 0;  // top-left on the castle-map raster
    int province = 0;
};

// Spreads each province's castles over its land, icons wholly inside the province where it
// has room, never overlapping; castles are numbered province by province, each province's
// from north-east to south-west.
std::vector<CastleIcon> PlaceCastles(const Raster& provinces, const MapSource& source);

}  // namespace mapgen
