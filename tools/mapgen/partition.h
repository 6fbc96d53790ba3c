#pragma once
// Land rasters and their cut into provinces.

#include <cstdint>
#include <vector>

#include "map_source.h"

namespace mapgen {

inline constexpr uint8_t Sea = 0xFF;

// One byte per pixel, rows from the top. A pixel stands for the map point at its centre,
// scaled by width / 640 and height / 475 with no offset.
struct Raster {
    int width = 0, height = 0;
    std::vector<uint8_t> cells;

    Raster(int w, int h) : width(w), height(h), cells(static_cast<size_t>(w) * h, Sea) {}
    uint8_t At(int x, int y) const { return cells[static_cast<size_t>(y) * width + x]; }
    uint8_t& At(int x, int y) { return cells[static_cast<size_t>(y) * width + x]; }
    double ScaleX() const { return width / double(MapWidth); }
    double ScaleY() const { return height / double(MapHeight); }
    PointF Centre(int x, int y) const { return {(x + 0.5) / ScaleX(), (y + 0.5) / ScaleY()}; }
};

// Each pixel holds the index of the land polygon it lies in, or Sea.
Raster RasteriseLand(const std::vector<LandPolygon>& polygons, int width, int height);

struct SeedPoint {
    PointF at;
    int province = 0;
    int polygon = 0;  // the land polygon it lies on
};

// Every seed of every province; throws when a seed lies at sea.
std::vector<SeedPoint> LocateSeeds(const MapSource& source);

// The province of each land polygon, -1 for the islands that hold seeds (and are cut); an
// island without a seed goes whole to the province whose coast lies nearest on `land`.
std::vector<int> IslandProvinces(const Raster& land, const MapSource& source,
                                 const std::vector<SeedPoint>& seeds);

// Each land pixel of an island with seeds goes to the province of the nearest of them, measured on
// a gently warped plane so that borders wander like rivers and ridges instead of running straight.
Raster CutProvinces(const Raster& land, const MapSource& source,
                    const std::vector<SeedPoint>& seeds, const std::vector<int>& islandProvinces);

}  // namespace mapgen
