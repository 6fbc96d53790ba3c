#pragma once

#include "map_graph.h"
#include "scenario_source.h"

namespace scenarios {

// The generic uprising generals carry exactly this name; general 470 is the uprising
// leader whose guns the rules triple.
inline constexpr char kIkkoGeneralName[13] = " 一向一揆   ";
inline constexpr uint16_t kIkkoLeader = 470;

// Fills the game's record arrays and SysDat with one scenario's starting position.
// Throws when the tables contradict each other or overflow a record array.
void BuildScenario(const Sources& sources, const MapGraph& map, const ScenarioSource& scenario);

}  // namespace scenarios
