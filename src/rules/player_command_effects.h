#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the player's corps commands share: paying, the list redraw and the confirmed walk over
// the marked corps rows.

// The running command's title before every message of the command.
void SetCommandTitle(const char* title);
// A house pays CP and gold; neither falls below 0.
void PayHouse(uint8_t house, int cp, int gold);
void PayPlayerCommand(int cp, int gold);
// The corps rows and the cost notes of the open list again.
void RedrawCorpsList();
// Asks `question` for every marked corps row over the MDI client; a declined row is unmarked and
// the counters cleared, an accepted one is handed to `act`. 0 when at least one was carried out.
// The house and province palettes show the outcome.
int RunMarkedCorps(const std::function<std::string(uint16_t corps)>& question,
                   const std::function<void(uint16_t corps)>& act);
// The corps' commander widened for texts; empty for a corps without one.
std::string CommanderText(uint16_t corps);
