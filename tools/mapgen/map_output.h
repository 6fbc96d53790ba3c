#pragma once
// Files written for the game build, the picture generator and the scenario generator.

#include <array>
#include <string>
#include <vector>

#include "map_links.h"

namespace mapgen {

// x, y, width, height of each province's pixels on the 640 x 475 raster.
std::vector<std::array<int, 4>> ProvinceRects(const Raster& provinces);

void WriteRaw(const std::string& path, const Raster& raster);
void WriteMapTables(const std::string& path, const std::vector<std::array<int, 4>>& rects,
                    const std::vector<CastleIcon>& icons);
void WriteMapGraph(const std::string& path, const MapSource& source,
                   const std::vector<CastleIcon>& icons, const MapGraph& graph);

// Debug view: provinces in scattered colours, seeds, castles and their links, at twice the size.
void WriteDebugPicture(const std::string& path, const Raster& provinces, const MapSource& source,
                       const std::vector<CastleIcon>& icons, const MapGraph& graph,
                       double iconScaleX, double iconScaleY);

}  // namespace mapgen
