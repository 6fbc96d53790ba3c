// orvanti-scenarios DATA_DIR MAP_GRAPH GAME_DIR: writes the four scenario directories into the
// game directory. The save slots are the player's (the game makes them in the data directory),
// so nothing here writes one.

#include <cstdio>
#include <exception>
#include <string>

#include "map_graph.h"
#include "scenario_builder.h"
#include "scenario_files.h"
#include "scenario_source.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: orvanti-scenarios DATA_DIR MAP_GRAPH GAME_DIR\n");
        return 2;
    }
    try {
        const std::string data = argv[1], game = argv[3];
        const scenarios::Sources sources = scenarios::ReadSources(data);
        const scenarios::MapGraph map = scenarios::ReadMapGraph(argv[2]);
        for (const char* dir : {"DA", "DB", "DC", "DD"}) {
            const scenarios::ScenarioSource scenario =
                scenarios::ReadScenario(data + "/" + dir + ".txt");
            scenarios::BuildScenario(sources, map, scenario);
            scenarios::WriteScenarioDirectory(game + "/" + dir, scenario.title);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanti-scenarios: %s\n", e.what());
        return 1;
    }
    return 0;
}
