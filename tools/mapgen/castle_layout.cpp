/*
 * Turns the large province raster into castle icon positions. One pass finds each province's
 * bounding box; then, province by province, SpreadCentres proposes as many well-spread points as
 * the province has castles, and PlaceCastles puts an icon at the nearest spot that passes the
 * strictest fit it can. ProvinceArea answers the land test with a few table lookups, while the
 * icons placed so far, in this and earlier provinces, block overlaps. The order of the result is
 * the castle numbering, so a changed sort here can renumber castles.
 */
#include "castle_layout.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace mapgen {
namespace {

struct Box {
    // x0 must stay declared before y0, whose initialiser copies it. x1 = -1 marks a box that no
    // pixel has entered.
    int x0 = std::numeric_limits<int>::max(), y0 = x0, x1 = -1, y1 = -1;  // inclusive
};

struct Spot {
    int x, y;
};

// Summed counts of the province's pixels over its bounding box, for square tests.
class ProvinceArea {
  public:
    // An entry counts the province's pixels above and to the left of it. The table is one row and
    // one column larger than the box; those stay zero, so the recurrence needs no special case at
    // the edges.
    ProvinceArea(const Raster& r, int province, Box box) : box_(box), w_(box.x1 - box.x0 + 2) {
        int h = box.y1 - box.y0 + 2;
        sums_.assign(static_cast<size_t>(w_) * h, 0);
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x)
                Sum(x - box.x0 + 1, y - box.y0 + 1) =
                    (r.At(x, y) == province) + Sum(x - box.x0, y - box.y0 + 1) +
                    Sum(x - box.x0 + 1, y - box.y0) - Sum(x - box.x0, y - box.y0);
    }

    // Whether the square of side n at (x, y) lies wholly in the province.
    bool Holds(int x, int y, int n) const {
        // The table covers just the box, so a square that leaves it must be refused before the
        // lookup.
        if (x < box_.x0 || y < box_.y0 || x + n - 1 > box_.x1 || y + n - 1 > box_.y1) return false;
        int ax = x - box_.x0, ay = y - box_.y0;
        // Four lookups give the count inside the square: an icon with margin 6 has side 24 + 2 * 6
        // = 36 and needs all 1296 pixels.
        return Sum(ax + n, ay + n) - Sum(ax, ay + n) - Sum(ax + n, ay) + Sum(ax, ay) == n * n;
    }

  private:
    int32_t Sum(int x, int y) const { return sums_[static_cast<size_t>(y) * w_ + x]; }
    int32_t& Sum(int x, int y) { return sums_[static_cast<size_t>(y) * w_ + x]; }

    Box box_;
    int w_;
    std::vector<int32_t> sums_;
};

double Dist2(double ax, double ay, double bx, double by) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

// y grows downwards, so a smaller key lies further north-east: (100, 20) gives -80 and comes
// before (20, 100) with 80.
int NorthEastKey(int x, int y) {
    return y - x;
}

// Castle sites of one province: k-means centres over its land, seeded by farthest points.
std::vector<Spot> SpreadCentres(const std::vector<Spot>& samples, int k) {
    // Needs at least one sample, for the mean, and k of at least 1.
    double mx = 0, my = 0;
    for (Spot s : samples) mx += s.x, my += s.y;
    mx /= samples.size(), my /= samples.size();
    std::vector<double> cx, cy, nearest(samples.size(), std::numeric_limits<double>::max());
    size_t first = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (Dist2(samples[i].x, samples[i].y, mx, my) <
            Dist2(samples[first].x, samples[first].y, mx, my))
            first = i;
    cx.push_back(samples[first].x), cy.push_back(samples[first].y);
    // The next centre is the sample farthest from those chosen so far. nearest keeps the running
    // minimum, so only the newest centre is measured. With more castles than samples the distances
    // all reach 0 and sample 0 is repeated.
    while (static_cast<int>(cx.size()) < k) {
        size_t far = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            nearest[i] =
                std::min(nearest[i], Dist2(samples[i].x, samples[i].y, cx.back(), cy.back()));
            if (nearest[i] > nearest[far]) far = i;
        }
        cx.push_back(samples[far].x), cy.push_back(samples[far].y);
    }
    std::vector<double> sx(k), sy(k), n(k);
    for (int round = 0; round < 30; ++round) {
        std::fill(sx.begin(), sx.end(), 0), std::fill(sy.begin(), sy.end(), 0),
            std::fill(n.begin(), n.end(), 0);
        for (Spot s : samples) {
            int best = 0;
            for (int c = 1; c < k; ++c)
                if (Dist2(s.x, s.y, cx[c], cy[c]) < Dist2(s.x, s.y, cx[best], cy[best])) best = c;
            sx[best] += s.x, sy[best] += s.y, n[best] += 1;
        }
        // A centre that won no sample, such as a duplicate that loses its ties to the lower index,
        // stays put instead of dividing by zero.
        for (int c = 0; c < k; ++c)
            if (n[c] > 0) cx[c] = sx[c] / n[c], cy[c] = sy[c] / n[c];
    }
    std::vector<Spot> centres;
    for (int c = 0; c < k; ++c)
        centres.push_back({static_cast<int>(cx[c]), static_cast<int>(cy[c])});
    // The order decides which castle chooses first, since PlaceCastles lets earlier icons block
    // later ones.
    std::sort(centres.begin(), centres.end(),
              [](Spot a, Spot b) { return NorthEastKey(a.x, a.y) < NorthEastKey(b.x, b.y); });
    return centres;
}

// Two icons clash only when closer than spacing on both axes; at spacing 24, corners 24 apart on
// one axis touch without overlapping.
bool Overlaps(const std::vector<CastleIcon>& placed, int x, int y, int spacing) {
    return std::any_of(placed.begin(), placed.end(), [&](const CastleIcon& c) {
        return std::abs(c.x - x) < spacing && std::abs(c.y - y) < spacing;
    });
}

}  // namespace

std::vector<CastleIcon> PlaceCastles(const Raster& provinces, const MapSource& source) {
    std::vector<Box> boxes(source.provinces.size());
    for (int y = 0; y < provinces.height; ++y)
        for (int x = 0; x < provinces.width; ++x)
            if (uint8_t p = provinces.At(x, y); p != Sea) {
                Box& b = boxes[p];
                b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x),
                b.y1 = std::max(b.y1, y);
            }

    // Preferred first: a clear margin to the coast and borders and a gap between icons; then
    // tighter, and last only the icon's centre on the province.
    struct Fit {
        int margin, gap;
    };
    // The land squares tested have sides 36, 28 and 24, and the corners must be 34, 28 or 24 apart
    // on at least one axis.
    const Fit fits[] = {{6, 10}, {2, 4}, {0, 0}};
    const int half = IconSize / 2;

    std::vector<CastleIcon> icons;
    for (int p = 0; p < static_cast<int>(source.provinces.size()); ++p) {
        const Box box = boxes[p];
        if (box.x1 < 0) throw std::runtime_error("province " + std::to_string(p) + " has no land");
        ProvinceArea area(provinces, p, box);
        std::vector<Spot> samples;
        for (int y = box.y0; y <= box.y1; y += 4)
            for (int x = box.x0; x <= box.x1; x += 4)
                if (provinces.At(x, y) == p) samples.push_back({x, y});
        // A thin province can slip between the 4-pixel grid points. The box corner then serves as
        // a target only; the fits still decide where the icon goes.
        if (samples.empty()) samples.push_back({box.x0, box.y0});

        std::vector<CastleIcon> placed;
        for (Spot centre : SpreadCentres(samples, source.provinces[p].castles)) {
            bool done = false;
            // Index 3, one past the table, is the centre-only fit, which still keeps the whole
            // icon on the raster.
            for (size_t f = 0; f <= std::size(fits) && !done; ++f) {
                double best = std::numeric_limits<double>::max();
                Spot at{};
                // These bounds carry the icon's centre over the whole box. Only a strictly nearer
                // spot replaces the best, so a tie keeps the one found first.
                for (int y = box.y0 - half; y <= box.y1 - half; ++y) {
                    for (int x = box.x0 - half; x <= box.x1 - half; ++x) {
                        double d = Dist2(x + half, y + half, centre.x, centre.y);
                        if (d >= best) continue;
                        bool fitsHere = f < std::size(fits)
                                            ? area.Holds(x - fits[f].margin, y - fits[f].margin,
                                                         IconSize + 2 * fits[f].margin)
                                            : x >= 0 && y >= 0 && x + IconSize <= provinces.width &&
                                                  y + IconSize <= provinces.height &&
                                                  provinces.At(x + half, y + half) == p;
                        int spacing = IconSize + (f < std::size(fits) ? fits[f].gap : 0);
                        if (fitsHere && !Overlaps(icons, x, y, spacing) &&
                            !Overlaps(placed, x, y, spacing))
                            best = d, at = {x, y}, done = true;
                    }
                }
                if (done) placed.push_back({at.x, at.y, p});
            }
            if (!done)
                throw std::runtime_error("no room for the castles of province " +
                                         std::to_string(p));
        }
        // Placement may have shifted icons away from their centres, so the order is settled again
        // on the final corners.
        std::sort(placed.begin(), placed.end(), [](const CastleIcon& a, const CastleIcon& b) {
            return NorthEastKey(a.x, a.y) < NorthEastKey(b.x, b.y);
        });
        icons.insert(icons.end(), placed.begin(), placed.end());
    }
    return icons;
}

}  // namespace mapgen
