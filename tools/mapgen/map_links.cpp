/*
 * Builds the castle links and, from them and the shared borders, the province neighbours.
 * BuildMapGraph gathers candidate pairs of castles, prices them, and adds them cheapest first
 * unless a castle is full or the links built so far already give a good enough path.
 * RequireConnected then rejects a graph that falls apart. ProvinceNeighbours runs last because it
 * reads the finished sea routes.
 */
#include "map_links.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <stdexcept>

namespace mapgen {
namespace {

constexpr double CandidateReach = 90;  // map pixels
constexpr double DetourFactor = 1.6;   // a road is built only when it saves more than this
constexpr double DistancePerPixel = 0.7;
constexpr double SeaSurcharge = 2;     // each pixel at sea weighs as three on land
constexpr double IslandSurcharge = 6;  // boarding a ship between islands

// length and sea are in map pixels, sea being the part of length over water. cost orders the edges
// and measures detours; it is not the distance stored in the link.
struct Edge {
    int a, b;
    double length, sea, cost;
    bool seaRoute;
};

double SeaAlong(const Raster& land, PointF a, PointF b, double length) {
    const double step = 0.5;
    // At least one step, so that t never divides by zero. A length of 10 gives 20 steps and 21
    // samples; 6 wet ones make 60 / 21, about 2.9 pixels of sea.
    int steps = std::max(1, static_cast<int>(length / step));
    int wet = 0;
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        int x = static_cast<int>(a.x + (b.x - a.x) * t),
            y = static_cast<int>(a.y + (b.y - a.y) * t);
        if (land.At(std::clamp(x, 0, land.width - 1), std::clamp(y, 0, land.height - 1)) == Sea)
            ++wet;
    }
    return wet * length / (steps + 1);
}

// No other castle inside the circle over the segment.
bool IsGabriel(const std::vector<PointF>& pts, int a, int b) {
    PointF m{(pts[a].x + pts[b].x) / 2, (pts[a].y + pts[b].y) / 2};
    // r2 is the square of half the segment's length. A castle exactly on the circle does not block
    // the pair.
    double r2 = ((pts[a].x - m.x) * (pts[a].x - m.x) + (pts[a].y - m.y) * (pts[a].y - m.y));
    for (size_t c = 0; c < pts.size(); ++c) {
        if (static_cast<int>(c) == a || static_cast<int>(c) == b) continue;
        double d2 = (pts[c].x - m.x) * (pts[c].x - m.x) + (pts[c].y - m.y) * (pts[c].y - m.y);
        if (d2 < r2) return false;
    }
    return true;
}

// Shortest path cost from a to b over the edges built so far, or infinity beyond `bound`.
double PathCost(const std::vector<std::vector<std::pair<int, double>>>& adj, int a, int b,
                double bound) {
    std::vector<double> dist(adj.size(), std::numeric_limits<double>::infinity());
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    dist[a] = 0;
    queue.push({0, a});
    while (!queue.empty()) {
        auto [d, v] = queue.top();
        queue.pop();
        // Costs leave the queue in rising order, so once one exceeds the bound no path within it
        // remains.
        if (d > bound) break;
        if (v == b) return d;
        // A castle is queued again whenever its cost drops; this skips the outdated entries.
        if (d > dist[v]) continue;
        for (auto [w, c] : adj[v])
            if (d + c < dist[w]) dist[w] = d + c, queue.push({d + c, w});
    }
    return std::numeric_limits<double>::infinity();
}

// Floods from castle 0, so there must be at least one castle. As links are stored in both
// directions, reaching all from one castle means that all reach each other.
void RequireConnected(const std::vector<std::vector<CastleLink>>& links) {
    std::vector<bool> seen(links.size());
    std::vector<int> stack{0};
    seen[0] = true;
    size_t count = 1;
    while (!stack.empty()) {
        int v = stack.back();
        stack.pop_back();
        // Marking a castle when it is pushed, not when it is popped, keeps it from being counted
        // twice.
        for (const CastleLink& l : links[v])
            if (!seen[l.to]) seen[l.to] = true, ++count, stack.push_back(l.to);
    }
    if (count != links.size())
        throw std::runtime_error("the castle links leave castles unreachable");
}

using Contacts = std::map<std::pair<int, int>, int>;

// The smaller province comes first in the key, so a border met from either side adds to the same
// entry.
void Touch(Contacts& contact, int p, int q, int weight) {
    if (p != q && p != Sea && q != Sea) contact[{std::min(p, q), std::max(p, q)}] += weight;
}

// Provinces sharing a border, with its length in pixel edges; a mere corner does not count.
Contacts LandContacts(const Raster& provinces) {
    Contacts contact;
    for (int y = 0; y < provinces.height; ++y)
        for (int x = 0; x < provinces.width; ++x) {
            // Looking only right and down counts each pixel edge once.
            if (x + 1 < provinces.width)
                Touch(contact, provinces.At(x, y), provinces.At(x + 1, y), 1);
            if (y + 1 < provinces.height)
                Touch(contact, provinces.At(x, y), provinces.At(x, y + 1), 1);
        }
    // A contact of a single pixel edge is dropped; two are enough. erase returns the next entry,
    // so the loop header does not advance.
    for (auto it = contact.begin(); it != contact.end();)
        it = it->second < 2 ? contact.erase(it) : std::next(it);
    return contact;
}

bool InContact(const Contacts& contact, int p, int q) {
    return p == q || contact.count({std::min(p, q), std::max(p, q)}) > 0;
}

// The land contacts and the sea routes (each as strong as a border of one pixel), at most
// eight per province.
std::vector<std::vector<int>> ProvinceNeighbours(
    Contacts contact, const std::vector<CastleIcon>& icons,
    const std::vector<std::vector<CastleLink>>& links) {
    // contact is this function's own copy, so adding routes and dropping entries leaves the
    // caller's border test alone. Several routes between the same two provinces add up.
    for (size_t c = 0; c < links.size(); ++c)
        for (const CastleLink& l : links[c])
            if (l.sea && static_cast<int>(c) < l.to)
                Touch(contact, icons[c].province, icons[l.to].province, 1);

    // More than eight: drop the province's weakest contacts (on both sides).
    const int n = ProvinceCount;
    auto count = [&](int p) {
        return std::count_if(contact.begin(), contact.end(), [&](const auto& e) {
            return e.first.first == p || e.first.second == p;
        });
    };
    for (int p = 0; p < n; ++p) {
        // Removals only lower counts, so provinces handled earlier stay within the limit. Between
        // equally weak contacts the first in key order goes.
        while (count(p) > MaxNeighbours) {
            auto weakest = contact.end();
            for (auto it = contact.begin(); it != contact.end(); ++it)
                if ((it->first.first == p || it->first.second == p) &&
                    (weakest == contact.end() || it->second < weakest->second))
                    weakest = it;
            contact.erase(weakest);
        }
    }
    std::vector<std::vector<int>> neighbours(n);
    for (const auto& [pair, strength] : contact) {
        neighbours[pair.first].push_back(pair.second);
        neighbours[pair.second].push_back(pair.first);
    }
    for (auto& list : neighbours) std::sort(list.begin(), list.end());
    return neighbours;
}

}  // namespace

MapGraph BuildMapGraph(const std::vector<CastleIcon>& icons, const std::vector<int>& castlePolygon,
                       const Raster& land, const Raster& provinces, double iconScaleX,
                       double iconScaleY) {
    const int n = static_cast<int>(icons.size());
    std::vector<PointF> pts;
    for (const CastleIcon& c : icons)
        pts.push_back({(c.x + IconSize / 2) / iconScaleX, (c.y + IconSize / 2) / iconScaleY});

    // A road between two provinces runs only where they share a border.
    const Contacts contact = LandContacts(provinces);
    std::vector<Edge> edges;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            double length = std::hypot(pts[a].x - pts[b].x, pts[a].y - pts[b].y);
            // The length test comes first because IsGabriel scans all castles.
            if (length > CandidateReach || !IsGabriel(pts, a, b)) continue;
            double sea = SeaAlong(land, pts[a], pts[b], length);
            bool island = castlePolygon[a] != castlePolygon[b];
            // Up to two pixels of water still count as a road, which then needs a shared border;
            // sea routes are exempt from that test.
            bool seaRoute = island || sea > 2;
            if (!seaRoute && !InContact(contact, icons[a].province, icons[b].province)) continue;
            // With length 40 and 10 pixels of sea the cost is 40 + 2 * 10 = 60, or 66 between
            // islands.
            edges.push_back({a, b, length, sea,
                             length + SeaSurcharge * sea + (island ? IslandSurcharge : 0),
                             seaRoute});
        }
    // Taking cheap edges first makes the detour test below compare with paths of shorter links.
    // The stable sort keeps equal costs in castle order, so the result is repeatable.
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge& x, const Edge& y) { return x.cost < y.cost; });

    MapGraph graph;
    graph.links.resize(n);
    std::vector<std::vector<std::pair<int, double>>> adj(n);
    for (const Edge& e : edges) {
        // A full castle turns down even an edge that would join two separate groups;
        // RequireConnected catches the case where nothing else joins them.
        if (graph.links[e.a].size() >= MaxCastleLinks || graph.links[e.b].size() >= MaxCastleLinks)
            continue;
        // For a cost of 20 the bound is 32: an existing path of 30 makes the edge needless, one of
        // 33 does not.
        if (PathCost(adj, e.a, e.b, DetourFactor * e.cost) <= DetourFactor * e.cost) continue;
        // Here a sea pixel counts double, not triple, and boarding adds nothing: length 40 with 10
        // at sea gives 0.7 * 50 = 35.
        int distance =
            std::clamp(static_cast<int>(std::lround(DistancePerPixel * (e.length + e.sea))), 1,
                       MaxLinkDistance);
        graph.links[e.a].push_back({e.b, distance, e.seaRoute});
        graph.links[e.b].push_back({e.a, distance, e.seaRoute});
        // adj mirrors the links but carries costs, which PathCost needs; both must be extended
        // together.
        adj[e.a].push_back({e.b, e.cost});
        adj[e.b].push_back({e.a, e.cost});
    }
    RequireConnected(graph.links);
    for (auto& list : graph.links)
        std::stable_sort(list.begin(), list.end(), [](const CastleLink& x, const CastleLink& y) {
            return x.distance < y.distance;
        });
    graph.neighbours = ProvinceNeighbours(contact, icons, graph.links);
    return graph;
}

}  // namespace mapgen
