#pragma once

#include <string>

namespace scenarios {

// Writes the ten files of a scenario directory from the game's records.
void WriteScenarioDirectory(const std::string& dir, const std::string& title);
// An empty save slot: SYSTEM.BIN with the year 0xFFFF.
void WriteEmptySlot(const std::string& dir);

}  // namespace scenarios
