#pragma once

#include <string>

class TWindow;

// The yes/no question of a command: 0 when the player answers 決定, 1 otherwise.
// While it is asked no other command can be chosen and the game stands still.
int ConfirmDeclinedOn(TWindow* parent, const std::string& text, const char* caption1 = nullptr,
                      const char* caption2 = nullptr);
// The same over the MDI client.
int ConfirmDeclined(const std::string& text, const char* caption1 = nullptr, const char* caption2 = nullptr);
