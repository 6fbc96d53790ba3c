#include "map_output.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace mapgen {
namespace {

std::ofstream Create(const std::string& path, std::ios::openmode mode = std::ios::out) {
    std::ofstream out(path, mode | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    return out;
}

void Finish(std::ofstream& out, const std::string& path) {
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

std::vector<std::array<int, 4>> ProvinceRects(const Raster& provinces) {
    std::vector<std::array<int, 4>> box(ProvinceCount, {provinces.width, provinces.height, -1, -1});
    for (int y = 0; y < provinces.height; ++y)
        for (int x = 0; x < provinces.width; ++x)
            if (uint8_t p = provinces.At(x, y); p != Sea) {
                auto& b = box[p];
                b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
            }
    for (int p = 0; p < ProvinceCount; ++p) {
        if (box[p][2] < 0)
            throw std::runtime_error("province " + std::to_string(p) + " has no pixel on the map");
        box[p] = {box[p][0], box[p][1], box[p][2] - box[p][0] + 1, box[p][3] - box[p][1] + 1};
    }
    return box;
}

void WriteRaw(const std::string& path, const Raster& raster) {
    std::ofstream out = Create(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(raster.cells.data()),
              static_cast<std::streamsize>(raster.cells.size()));
    Finish(out, path);
}

void WriteMapTables(const std::string& path, const std::vector<std::array<int, 4>>& rects,
                    const std::vector<CastleIcon>& icons) {
    std::ofstream out = Create(path);
    out << "// Made by orvanti-mapgen from tools/mapsrc, with the map pictures; do not edit.\n"
           "#include \"screen/map_tables.h\"\n\n"
           "const int32_t ProvinceOverlayRect[68][6] = {\n";
    for (const auto& r : rects)
        out << "    {" << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << ", 0, 0},\n";
    out << "};\n\nconst int32_t CastleIconPos[431][2] = {\n";
    for (const CastleIcon& c : icons) out << "    {" << c.x << ", " << c.y << "},\n";
    out << "};\n";
    Finish(out, path);
}

void WriteMapGraph(const std::string& path, const MapSource& source,
                   const std::vector<CastleIcon>& icons, const MapGraph& graph) {
    std::ofstream out = Create(path);
    out << "# Map graph made by orvanti-mapgen from tools/mapsrc.\n"
           "# province INDEX NAME REGION FIRST_CASTLE LAST_CASTLE NEIGHBOUR...\n"
           "# castle INDEX PROVINCE ICON_X ICON_Y LINK... (LINK = castle:distance, +s for a sea "
           "route)\n";
    std::vector<int> first(ProvinceCount, -1), last(ProvinceCount, -1);
    for (int c = 0; c < static_cast<int>(icons.size()); ++c) {
        if (first[icons[c].province] < 0) first[icons[c].province] = c;
        last[icons[c].province] = c;
    }
    for (int p = 0; p < ProvinceCount; ++p) {
        out << "province " << p << ' ' << source.provinces[p].name << ' '
            << source.provinces[p].region << ' ' << first[p] << ' ' << last[p];
        for (int q : graph.neighbours[p]) out << ' ' << q;
        out << '\n';
    }
    for (int c = 0; c < static_cast<int>(icons.size()); ++c) {
        out << "castle " << c << ' ' << icons[c].province << ' ' << icons[c].x << ' ' << icons[c].y;
        for (const CastleLink& l : graph.links[c])
            out << ' ' << l.to << ':' << l.distance << (l.sea ? "+s" : "");
        out << '\n';
    }
    Finish(out, path);
}

}  // namespace mapgen
