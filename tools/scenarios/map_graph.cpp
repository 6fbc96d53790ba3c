/*
 * Reads the map graph from text, one record per line, and throws on the first malformed record or
 * a wrong total. Records are appended in file order and their stated index must match, so a vector
 * position can serve as the id.
 */
#include "map_graph.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/records.h"

namespace scenarios {

MapGraph ReadMapGraph(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    MapGraph graph;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        int index = -1;
        if (!(fields >> kind >> index)) continue;
        if (kind == "province") {
            MapGraph::Province p;
            fields >> p.name >> p.region >> p.firstCastle >> p.lastCastle;
            // Neighbours run to the end of the line or the first word that is not a number.
            for (int n; fields >> n;) p.neighbours.push_back(n);
            if (index != int(graph.provinces.size()) || p.neighbours.size() > 8)
                throw std::runtime_error(path + ": bad province line: " + line);
            graph.provinces.push_back(p);
        } else if (kind == "castle") {
            MapGraph::Castle c;
            int x, y;
            // The coordinates are read only to step past them to the links.
            fields >> c.province >> x >> y;
            for (std::string word; fields >> word;) {
                MapGraph::Link l;
                // "12:3+s" gives castle 12, distance 3; the scan stops at the plus sign, and the
                // suffix is tested separately.
                if (std::sscanf(word.c_str(), "%d:%d", &l.castle, &l.distance) != 2)
                    throw std::runtime_error(path + ": bad link " + word);
                l.sea = word.ends_with("+s");
                c.links.push_back(l);
            }
            if (index != int(graph.castles.size()) || c.links.size() > 5)
                throw std::runtime_error(path + ": bad castle line: " + line);
            graph.castles.push_back(c);
        }
    }
    if (graph.provinces.size() != size_t(kKuniCount) || graph.castles.size() != size_t(kSiroCount))
        throw std::runtime_error(path + ": expected 68 provinces and 431 castles");
    return graph;
}

}  // namespace scenarios
