#pragma once

#include <cstring>

#include "data/game_records.h"

inline constexpr uint8_t kListRowMarked = 0x80;

// The running command's number and bracketed title, shown before its messages.
inline void SetOperationCommand(uint8_t number, const char* title) {
    Game.commandNumber = number;
    std::strncpy(Game.messagePrefix, title, sizeof Game.messagePrefix - 1);
    Game.messagePrefix[sizeof Game.messagePrefix - 1] = '\0';
}

// The list buffer's first picked entry; -1 for none.
inline int FirstMarkedListEntry() {
    for (int i = 0; i < kListBufferSize; ++i)
        if (Game.ListBuffer[i].type & kListRowMarked) return i;
    return -1;
}
