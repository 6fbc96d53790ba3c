#pragma once

#include <array>
#include <string>

class TWindow;

// The slot dialog (loading or saving): eleven slot lines, of which it offers
// the first eight, each enabled or not. Returns 1000 + the slot, or IDCANCEL.
int RunSlotDialog(TWindow* parent, bool saveMode, const std::array<std::string, 11>& lines,
                  const std::array<bool, 11>& enabled);
// The scenario dialog: four scenario lines. Returns 1000 + the scenario, or IDCANCEL.
int RunScenarioDialog(TWindow* parent, const std::array<std::string, 4>& lines);
