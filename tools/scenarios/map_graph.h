#pragma once

#include <string>
#include <vector>

namespace scenarios {

// The map graph that orvanti-mapgen writes: provinces with their castle ranges and
// neighbours, castles with their links.
struct MapGraph {
    struct Province {
        std::string name;  // UTF-8
        int region = 0, firstCastle = 0, lastCastle = 0;
        std::vector<int> neighbours;
    };
    struct Link {
        int castle = 0, distance = 0;
        bool sea = false;
    };
    struct Castle {
        int province = 0;
        std::vector<Link> links;
    };
    std::vector<Province> provinces;
    std::vector<Castle> castles;
};

MapGraph ReadMapGraph(const std::string& path);

}  // namespace scenarios
