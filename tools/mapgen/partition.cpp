/*
 * Turns land polygons into rasters and splits them into provinces. Polygons are scan-converted row
 * by row, seeds are matched to the polygon that holds them, and land pixels of seeded polygons go
 * to the nearest seed in a warped plane. IslandProvinces must run before the final CutProvinces,
 * because its result tells that cut where unseeded islands belong; it runs a first cut itself to
 * find the seeded coasts.
 */
#include "partition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace mapgen {
namespace {

// Even-odd crossings of the horizontal line at y with the polygon's edges, sorted.
void Crossings(const LandPolygon& poly, double y, std::vector<double>& xs) {
    // An edge counts when exactly one end has y at or above the line's value, so a vertex on the
    // line is not counted twice and a horizontal edge, which would divide by zero, is skipped.
    // Rings are pooled, which makes a ring inside another a hole.
    xs.clear();
    for (const auto& ring : poly.rings) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const PointF& a = ring[j];
            const PointF& b = ring[i];
            if ((a.y <= y) != (b.y <= y)) xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
    }
    std::sort(xs.begin(), xs.end());
}

bool Inside(const LandPolygon& poly, PointF p) {
    std::vector<double> xs;
    Crossings(poly, p.y, xs);
    // An odd number of crossings at or left of p.x means inside, the same half-open intervals
    // RasteriseLand fills.
    return (std::upper_bound(xs.begin(), xs.end(), p.x) - xs.begin()) % 2 == 1;
}

// Seeds and pixel centres must both pass through this, or their distances would belong to
// different planes.
PointF Warp(PointF p) {
    return {p.x + 1.6 * std::sin(p.y * 0.21 + 0.7) + 0.9 * std::sin((p.x + p.y) * 0.47),
            p.y + 1.6 * std::sin(p.x * 0.19 + 2.1) + 0.9 * std::sin((p.x - p.y) * 0.43)};
}

}  // namespace

Raster RasteriseLand(const std::vector<LandPolygon>& polygons, int width, int height) {
    Raster land(width, height);
    std::vector<double> xs;
    for (size_t index = 0; index < polygons.size(); ++index) {
        for (int py = 0; py < height; ++py) {
            Crossings(polygons[index], (py + 0.5) / land.ScaleY(), xs);
            // With scale 1, crossings at 2.5 and 4.5 give from 2 and to 4, so pixels 2 and 3 are
            // filled.
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Pixels whose centres lie in [xs[k], xs[k + 1]).
                int from = std::max(0, static_cast<int>(std::ceil(xs[k] * land.ScaleX() - 0.5)));
                int to =
                    std::min(width, static_cast<int>(std::ceil(xs[k + 1] * land.ScaleX() - 0.5)));
                for (int px = from; px < to; ++px)
                    if (land.At(px, py) == Sea) land.At(px, py) = static_cast<uint8_t>(index);
            }
        }
    }
    return land;
}

std::vector<SeedPoint> LocateSeeds(const MapSource& source) {
    std::vector<SeedPoint> seeds;
    for (size_t i = 0; i < source.provinces.size(); ++i) {
        for (PointF at : source.provinces[i].seeds) {
            auto hit = std::find_if(source.polygons.begin(), source.polygons.end(),
                                    [&](const LandPolygon& poly) { return Inside(poly, at); });
            if (hit == source.polygons.end())
                throw std::runtime_error("a seed of province " + std::to_string(i) +
                                         " lies at sea");
            seeds.push_back(
                {at, static_cast<int>(i), static_cast<int>(hit - source.polygons.begin())});
        }
    }
    return seeds;
}

Raster CutProvinces(const Raster& land, const MapSource& source,
                    const std::vector<SeedPoint>& seeds, const std::vector<int>& islandProvinces) {
    std::vector<std::vector<SeedPoint>> byPolygon(source.polygons.size());
    for (SeedPoint s : seeds) {
        // The loop works on a copy, so the caller's seeds stay unwarped.
        s.at = Warp(s.at);
        byPolygon[s.polygon].push_back(s);
    }
    Raster provinces(land.width, land.height);
    for (int py = 0; py < land.height; ++py) {
        for (int px = 0; px < land.width; ++px) {
            uint8_t polygon = land.At(px, py);
            if (polygon == Sea) continue;
            if (byPolygon[polygon].empty()) {
                if (islandProvinces[polygon] >= 0)
                    provinces.At(px, py) = static_cast<uint8_t>(islandProvinces[polygon]);
                continue;
            }
            const PointF p = Warp(land.Centre(px, py));
            double best = std::numeric_limits<double>::max();
            for (const SeedPoint& s : byPolygon[polygon]) {
                double dx = p.x - s.at.x, dy = p.y - s.at.y, d = dx * dx + dy * dy;
                // The strict comparison gives a tie to the earlier seed.
                if (d < best) {
                    best = d;
                    provinces.At(px, py) = static_cast<uint8_t>(s.province);
                }
            }
        }
    }
    return provinces;
}

std::vector<int> IslandProvinces(const Raster& land, const MapSource& source,
                                 const std::vector<SeedPoint>& seeds) {
    // -2 marks an island without seeds, -1 one with them. Both are negative, so the cut below
    // leaves unseeded islands as Sea and the search can pass across them.
    std::vector<int> owner(source.polygons.size(), -2);
    for (const SeedPoint& s : seeds) owner[s.polygon] = -1;
    const Raster seeded = CutProvinces(land, source, seeds, owner);
    for (size_t island = 0; island < owner.size(); ++island) {
        if (owner[island] == -1) continue;
        // Breadth-first over the sea from the island's pixels to the first seeded coast.
        std::vector<bool> seen(land.cells.size());
        std::vector<size_t> queue;
        for (size_t i = 0; i < land.cells.size(); ++i)
            if (land.cells[i] == island) seen[i] = true, queue.push_back(i);
        // The break below leaves only the direction loop; the owner test here ends the search.
        for (size_t head = 0; head < queue.size() && owner[island] < 0; ++head) {
            const int x = static_cast<int>(queue[head] % land.width),
                      y = static_cast<int>(queue[head] / land.width);
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= land.width || ny >= land.height) continue;
                const size_t n = static_cast<size_t>(ny) * land.width + nx;
                if (seen[n]) continue;
                seen[n] = true;
                if (seeded.cells[n] != Sea) {
                    owner[island] = seeded.cells[n];
                    break;
                }
                queue.push_back(n);
            }
        }
        if (owner[island] < 0) throw std::runtime_error("an island lies beyond every province");
    }
    return owner;
}

}  // namespace mapgen
