#pragma once

#include <string>
#include <vector>

#include "platform/backend/backend.h"

// The events of one keystroke written like "F1", "ESC", "shift+F1", "alt+F4";
// false when the name is unknown.
bool KeyStrokeEvents(const std::string& name, std::vector<InputEvent>& out);
