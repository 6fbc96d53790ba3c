// orvanti-mapgen SOURCE_DIR OUT_DIR: cuts the coastline into provinces, places the castles and
// writes the rasters, the game's map tables, the map graph and a debug picture.

#include <cstdio>
#include <exception>
#include <string>

#include "map_output.h"

// Returns 2 for a wrong argument count, 1 when a step throws and 0 on success.
int main(int argc, char** argv) {
    using namespace mapgen;
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvanti-mapgen SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    const std::string out = argv[2];
    try {
        const MapSource source = ReadMapSource(argv[1]);
        const std::vector<SeedPoint> seeds = LocateSeeds(source);
        const Raster land = RasteriseLand(source.polygons, MapWidth, MapHeight);
        // 4738 / 640 is about 7.40 and 3522 / 475 about 7.41, so the axes are scaled separately
        // below.
        const Raster landLarge = RasteriseLand(source.polygons, 4738, 3522);
        // Worked out once, on the small raster, and used for both cuts, so the two sizes share one
        // assignment of islands.
        const std::vector<int> islands = IslandProvinces(land, source, seeds);
        const Raster provinces = CutProvinces(land, source, seeds, islands);
        const Raster provincesLarge = CutProvinces(landLarge, source, seeds, islands);

        const std::vector<CastleIcon> icons = PlaceCastles(provincesLarge, source);
        std::vector<int> castlePolygon;
        // Icon positions belong to the large raster, so the polygon is looked up there and not on
        // land.
        for (const CastleIcon& c : icons)
            castlePolygon.push_back(landLarge.At(c.x + IconSize / 2, c.y + IconSize / 2));
        const MapGraph graph = BuildMapGraph(icons, castlePolygon, land, provinces,
                                             provincesLarge.ScaleX(), provincesLarge.ScaleY());

        // Writing starts only after placement and graph building have succeeded, so an error in
        // those leaves the output files untouched.
        WriteRaw(out + "/province_map_640x475.raw", provinces);
        WriteRaw(out + "/province_map_4738x3522.raw", provincesLarge);
        WriteMapTables(out + "/map_tables.cpp", ProvinceRects(provinces), icons);
        WriteMapGraph(out + "/map_graph.txt", source, icons, graph);
        WriteDebugPicture(out + "/map_debug.png", provinces, source, icons, graph,
                          provincesLarge.ScaleX(), provincesLarge.ScaleY());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanti-mapgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
