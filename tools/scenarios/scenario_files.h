#pragma once

#include <string>

namespace scenarios {

// Writes the ten files of a scenario directory from the game's records.
void WriteScenarioDirectory(const std::string& dir, const std::string& title);

}  // namespace scenarios
