/*
 * Turns two province rasters, one byte per pixel, into palette-indexed pictures. DrawMap colours a
 * raster by sea distance, noise and neighbouring cells. The small map is written and then
 * recoloured through each province's mask to make the overlays. The large map is halved first and
 * only then labelled, because each size gets its own lettering. Coast and border lines have their
 * own two Wood shades, Wood + 1 and Wood + 3, and both the overlays and the halving recognise
 * lines by those values, so the shades must match in all three places.
 */
#include "map_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "canvas.h"
#include "game_palette.h"
#include "platform/gfx/font.h"
#include "platform/text/cp932.h"
#include "screen/map_tables.h"

namespace {

constexpr int Provinces = 68;
// Cells hold a province index below 68 or this value. Reads outside the raster return it too, so
// land at the picture's edge gets a coastline.
constexpr uint8_t SeaCell = 0xFF;

struct Raster {
    int width = 0, height = 0;
    std::vector<uint8_t> cells;
    uint8_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return SeaCell;
        return cells[size_t(y) * width + x];
    }
};

Raster ReadRaster(const std::string& path, int w, int h) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector and so fails the same size check as a
    // truncated one.
    Raster r{w, h, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})};
    if (r.cells.size() != size_t(w) * h) throw std::runtime_error("bad province raster " + path);
    return r;
}

// Distance in pixels from each sea cell to the nearest land (capped), by breadth-first steps.
std::vector<uint16_t> SeaDistance(const Raster& r, int cap) {
    // All land cells start in the queue at distance 0, so the search spreads from every shore at
    // once and counts horizontal and vertical steps, not straight-line distance.
    std::vector<uint16_t> d(r.cells.size(), uint16_t(cap));
    std::deque<int> queue;
    for (size_t i = 0; i < r.cells.size(); ++i)
        if (r.cells[i] != SeaCell) d[i] = 0, queue.push_back(int(i));
    while (!queue.empty()) {
        const int i = queue.front();
        queue.pop_front();
        const int x = i % r.width, y = i / r.width;
        // Cells this far out are not expanded, so the largest distance found is cap - 1 and
        // everything beyond keeps the initial cap.
        if (d[size_t(i)] + 1 >= cap) continue;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= r.width || ny[k] >= r.height) continue;
            const size_t j = size_t(ny[k]) * r.width + nx[k];
            if (d[j] > d[size_t(i)] + 1) d[j] = uint16_t(d[size_t(i)] + 1), queue.push_back(int(j));
        }
    }
    return d;
}

// Smooth value noise in 0..1, cells of `scale` pixels.
double Noise(double x, double y, double scale, uint32_t seed) {
    const double fx = x / scale, fy = y / scale;
    // floor, unlike a plain cast, keeps tx and ty within 0..1 for negative coordinates as well.
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    auto v = [&](int a, int b) {
        return (Hash(uint32_t(a), uint32_t(b), seed) & 0xFFFF) / 65535.0;
    };
    // Smoothstep weights flatten out at the lattice lines, so neighbouring noise cells join
    // without visible creases.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double top = v(ix, iy) * (1 - sx) + v(ix + 1, iy) * sx;
    const double bottom = v(ix, iy + 1) * (1 - sx) + v(ix + 1, iy + 1) * sx;
    return top * (1 - sy) + bottom * sy;
}

// The look of one map: how land and sea are coloured at a given scale (1 national, ~7.4 castle).
struct MapStyle {
    double scale;     // pixels per national-map pixel
    int coastWidth;   // land pixels of coastline
    int borderWidth;  // province border thickness
};

// Land colour of a province cell: region-tinted greens with relief from noise.
uint8_t LandColor(int province, double relief) {
    // Regions alternate between four green families so that neighbours read apart.
    static constexpr int RegionBase[10] = {8, 10, 9, 7, 10, 9, 8, 10, 9, 8};
    int region = 0;
    // First province index of each region, ascending. The loop keeps the last start not above the
    // province, so province 13 falls in region 2.
    static constexpr int RegionFirst[10] = {0, 4, 12, 20, 24, 30, 40, 47, 54, 59};
    for (int r = 0; r < 10; ++r)
        if (province >= RegionFirst[r]) region = r;
    const int base = RegionBase[region] + int(Hash(uint32_t(province), 7) % 5) - 2;
    // The hash shifts the base by -2..2 and relief moves it by up to 2 more. The lowest sum, 7 - 2
    // - 2 = 3, is raised to 4, which leaves Green + 3 to the mountain tops; the highest is 10 + 2
    // + 2 = 14.
    const int v = std::clamp(base + int(std::lround((relief - 0.5) * 4)), 4, Pal::GreenCount - 2);
    return uint8_t(Pal::Green + v);
}

Canvas DrawMap(const Raster& r, const MapStyle& s) {
    Canvas c(r.width, r.height, Pal::Sea + 6);
    // The cap of about 24 national pixels lies beyond the last depth band at 16, so capped cells
    // still get the deepest colour. At castle scale it is int(24 * 7.403) = 177 pixels.
    const std::vector<uint16_t> dist = SeaDistance(r, int(24 * s.scale));
    const int bw = s.borderWidth, cw = s.coastWidth;
    for (int y = 0; y < r.height; ++y) {
        uint8_t* row = c.Dib().Row(y);
        for (int x = 0; x < r.width; ++x) {
            const uint8_t p = r.At(x, y);
            if (p == SeaCell) {
                // Dividing by the scale makes the depth bands cover the same geographic width on
                // both maps.
                const double d = dist[size_t(y) * r.width + x] / s.scale;
                int v = d < 1.5 ? 10 : d < 4 ? 9 : d < 9 ? 8 : d < 16 ? 7 : 6;
                // Wave marks on the open sea.
                if (d > 5 && Noise(x, y, 9 * s.scale, 3) > 0.72 &&
                    (int(x / s.scale) + 2 * int(y / s.scale)) % 7 == 0)
                    v += 1;
                row[x] = uint8_t(Pal::Sea + v);
                continue;
            }
            const double relief =
                0.6 * Noise(x, y, 14 * s.scale, 11) + 0.4 * Noise(x, y, 4 * s.scale, 12);
            uint8_t col = LandColor(p, relief);
            // Mountain tops: dark forest, speckled with bare rock on the highest.
            if (relief > 0.8)
                col = uint8_t(Pal::Green + 3 + (relief > 0.86 && (x + y) % 3 == 0 ? 1 : 0));
            if (relief > 0.9 && Hash(uint32_t(x), uint32_t(y), 13) % 3 == 0) col = Pal::Wood + 6;
            // Coast and borders.
            bool coast = false, border = false;
            // Looks outward in the four axis directions. A coast ends the search and wins over a
            // border already found.
            for (int k = 1; k <= std::max(cw, bw) && !coast; ++k) {
                const uint8_t n[4] = {r.At(x - k, y), r.At(x + k, y), r.At(x, y - k),
                                      r.At(x, y + k)};
                for (uint8_t q : n) {
                    // The higher-numbered province draws the full border width and the lower one
                    // about half, rounded up. Width 2 gives 2 + 1 = 3 pixels across the boundary;
                    // width 1 gives one pixel on each side.
                    if (q == SeaCell && k <= cw)
                        coast = true;
                    else if (q != SeaCell && q != p && k <= bw && (q < p || k <= bw / 2 + (bw % 2)))
                        border = true;
                }
            }
            if (coast)
                col = Pal::Wood + 1;
            else if (border)
                col = Pal::Wood + 3;
            row[x] = col;
        }
    }
    return c;
}

// The overlay looks: 0 neutral (the map itself), 1 partly held, 2 held or highlighted, 3 marked.
uint8_t OverlayColor(int set, uint8_t mapColor, int x, int y) {
    // Lines keep their map colour in every set, so outlines stay visible under the tint.
    const bool line = mapColor == Pal::Wood + 1 || mapColor == Pal::Wood + 3;
    if (set == 0 || line) return mapColor;
    // The 16 greens fall into shades 0, 1 and 2, which keeps the relief visible through the tint.
    // Green + 13 gives 13 / 6 = 2, while land in other colours, such as bare rock, gets 1. The
    // highest results, Gold + 10 and Red + 10, stay inside their 12-entry ramps.
    const int shade = mapColor >= Pal::Green && mapColor < Pal::Green + Pal::GreenCount
                          ? (mapColor - Pal::Green) / 6
                          : 1;
    switch (set) {
        case 1:
            return (x + y) % 4 < 2 ? uint8_t(Pal::Gold + 8 + shade) : mapColor;
        case 2:
            return uint8_t(Pal::Gold + 8 + shade);
        default:
            // The offset keeps the left side of % non-negative: on the 475-row map x - y goes no
            // lower than -474, and a negative remainder would break the stripe pattern.
            return (x - y + 1024) % 4 < 2 ? uint8_t(Pal::Red + 6 + shade)
                                          : uint8_t(Pal::Red + 8 + shade);
    }
}

void WriteOverlays(const std::string& dir, const Raster& r, const Canvas& map) {
    for (int set = 0; set < 4; ++set)
        for (int p = 0; p < Provinces; ++p) {
            // The rectangle is left, top, width, height on the national map.
            const int32_t* rect = ProvinceOverlayRect[p];
            Canvas o(rect[2], rect[3], Pal::MapKey);
            for (int y = 0; y < rect[3]; ++y)
                for (int x = 0; x < rect[2]; ++x) {
                    const int mx = rect[0] + x, my = rect[1] + y;
                    // Pixels outside the province keep the key colour. The raster test comes
                    // first, so the map is not read outside the raster, where At returns sea. The
                    // map must have the raster's size.
                    if (r.At(mx, my) == p) o.Set(x, y, OverlayColor(set, map.At(mx, my), mx, my));
                }
            char name[32];
            std::snprintf(name, sizeof name, "MAP/MAP%d_%02d.BMP", set, p);
            WritePicture(dir, name, o);
        }
}

// Province names from the map sources (index, name, ...), in CP932.
std::vector<std::string> ProvinceNames(const std::string& mapSources) {
    std::ifstream in(mapSources + "/provinces.txt");
    if (!in) throw std::runtime_error("cannot read " + mapSources + "/provinces.txt");
    // Indexed by province. A province without a line keeps an empty name and gets no label; a
    // repeated index takes the later name. Lines that do not parse or are out of range are
    // skipped, and a name ends at the first white space.
    std::vector<std::string> names(Provinces);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream f(line);
        int index = -1;
        std::string name;
        if (f >> index >> name && index >= 0 && index < Provinces)
            names[size_t(index)] = Utf8ToCp932(name);
    }
    return names;
}

// Each province's name on the castle map, near the middle of its land and clear of the castle
// icons (positions at `iconScale` of the full-size table).
void LabelProvinces(Canvas& c, const Raster& r, const std::vector<std::string>& names, int fontSize,
                    double iconScale) {
    const TFont& font = Gothic(fontSize, true);
    const int icon = int(24 * iconScale);
    // Coordinate sums and counts over every fourth pixel each way, enough to find the centre of
    // the land at a sixteenth of the reads. The p < Provinces test also drops sea cells.
    std::vector<double> sx(Provinces), sy(Provinces), n(Provinces);
    for (int y = 0; y < r.height; y += 4)
        for (int x = 0; x < r.width; x += 4)
            if (const uint8_t p = r.At(x, y); p < Provinces) sx[p] += x, sy[p] += y, n[p] += 1;
    for (int p = 0; p < Provinces; ++p) {
        // A zero count means no sample hit the province, and it would be the divisor below.
        if (!n[size_t(p)] || names[size_t(p)].empty()) continue;
        const int w = c.TextWidth(names[size_t(p)], font), h = fontSize;
        const int cx = int(sx[size_t(p)] / n[size_t(p)]), cy = int(sy[size_t(p)] / n[size_t(p)]);
        // The first candidate box whose corners are all this province's land and that no icon
        // touches.
        auto fits = [&](int x, int y) {
            for (TPoint q :
                 {TPoint{x, y}, TPoint{x + w, y}, TPoint{x, y + h}, TPoint{x + w, y + h}})
                if (r.At(q.x, q.y) != p) return false;
            for (const auto& pos : CastleIconPos) {
                const int ix = int(pos[0] * iconScale), iy = int(pos[1] * iconScale);
                // Box overlap test with a 2-pixel margin around the text. The icon is a square of
                // 24 pixels at full scale and 12 at half.
                if (ix < x + w + 2 && ix + icon > x - 2 && iy < y + h + 2 && iy + icon > y - 2)
                    return false;
            }
            return true;
        };
        bool placed = false;
        // Tries eight directions 45 degrees apart on rings one text height apart. Ring 0 is the
        // centre itself; ring 11 reaches 11 * 28 = 308 pixels at full scale. If nothing fits, the
        // province stays unlabelled.
        for (int ring = 0; ring < 12 && !placed; ++ring)
            for (int k = 0; k < 8 && !placed; ++k) {
                const double a = k * 0.785398, d = ring * h;
                const int x = cx - w / 2 + int(d * std::cos(a)),
                          y = cy - h / 2 + int(d * std::sin(a));
                if (fits(x, y)) {
                    // The light copy goes first, one pixel down and right, so the dark text lies
                    // on top of it.
                    c.Text(x + 1, y + 1, names[size_t(p)], font, Pal::Paper + 11);
                    c.Text(x, y, names[size_t(p)], font, Pal::Wood);
                    placed = true;
                }
            }
    }
}

// Reduces each 2 x 2 block to one pixel by picking, not averaging, since palette indices cannot be
// blended. Fill takes the block's top-left pixel; if the block holds several line pixels, the last
// one visited wins.
Canvas Half(const Canvas& full) {
    Canvas h(full.Width() / 2, full.Height() / 2);
    for (int y = 0; y < h.Height(); ++y)
        for (int x = 0; x < h.Width(); ++x) {
            // Lines win over fill so that coasts and borders survive the halving.
            uint8_t pick = full.At(2 * x, 2 * y);
            for (int k = 0; k < 4; ++k) {
                const uint8_t q = full.At(2 * x + k % 2, 2 * y + k / 2);
                if (q == Pal::Wood + 1 || q == Pal::Wood + 3) pick = q;
            }
            h.Set(x, y, pick);
        }
    return h;
}

}  // namespace

void WriteMapPictures(const std::string& mapSources, const std::string& generated,
                      const std::string& dir) {
    const Raster national = ReadRaster(generated + "/province_map_640x475.raw", 640, 475);
    // Scale, coast width and border width, in that order.
    const Canvas map = DrawMap(national, {1.0, 1, 1});
    WritePicture(dir, "MAP/Map000.bmp", map);
    WriteOverlays(dir, national, map);
    const Raster castle = ReadRaster(generated + "/province_map_4738x3522.raw", 4738, 3522);
    Canvas sub = DrawMap(castle, {4738.0 / 640, 3, 2});
    // Must come before the full map is labelled, or its 28-pixel text would be halved into this
    // picture as well.
    Canvas half = Half(sub);
    const std::vector<std::string> names = ProvinceNames(mapSources);
    LabelProvinces(sub, castle, names, 28, 1.0);
    WritePicture(dir, "MAP/SubMap.bmp", sub);
    Raster halfRaster{castle.width / 2, castle.height / 2, {}};
    halfRaster.cells.resize(size_t(halfRaster.width) * halfRaster.height);
    // Takes the top-left cell of each block, the same pixel Half uses for fill, so label placement
    // matches the halved picture.
    for (int y = 0; y < halfRaster.height; ++y)
        for (int x = 0; x < halfRaster.width; ++x)
            halfRaster.cells[size_t(y) * halfRaster.width + x] = castle.At(2 * x, 2 * y);
    LabelProvinces(half, halfRaster, names, 16, 0.5);
    WritePicture(dir, "MAP/SubMapS.bmp", half);
}
