// orvanti-scenarios DATA_DIR MAP_GRAPH GAME_DIR: writes the four scenario directories and the
// eleven empty save slots into the game directory.

#include <cstdio>
#include <exception>
#include <string>

#include "map_graph.h"
#include "scenario_builder.h"
#include "scenario_files.h"
#include "scenario_source.h"

// Returns 2 for a wrong argument count, 1 when any step throws and 0 on success. The shared tables
// and the map are read before anything is written.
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
            // Fills the global records that the next call dumps, so each scenario must be written
            // before the following one is built. If a later scenario fails, the directories
            // finished earlier remain.
            scenarios::BuildScenario(sources, map, scenario);
            scenarios::WriteScenarioDirectory(game + "/" + dir, scenario.title);
        }
        // Existing slots are marked empty too, as their SYSTEM.BIN is overwritten.
        for (const char* dir :
             {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "DP2", "DP3", "DP4"})
            scenarios::WriteEmptySlot(game + "/" + dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanti-scenarios: %s\n", e.what());
        return 1;
    }
    return 0;
}
