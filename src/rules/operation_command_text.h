#pragma once

#include <cstring>

#include "data/game_records.h"

// The running command's number and bracketed title, shown before its messages.
inline void SetOperationCommand(uint8_t number, const char* title) {
    Game.commandNumber = number;
    std::strncpy(Game.messagePrefix, title, sizeof Game.messagePrefix - 1);
    Game.messagePrefix[sizeof Game.messagePrefix - 1] = '\0';
}
