#pragma once

#include <cstdint>
#include <string>

#include "data/game_state.h"
#include "data/records.h"

// What the military commands share: the player's house, the picked entry, the start of a list
// command and the redraws after a pick or an action.

inline constexpr uint8_t kRowMarked = 0x80;

DaimData& PlayerDaim();
// The list buffer entry of a pick; null outside the buffer or for an empty entry.
ListEntry* PickedEntry(int index);

struct ListCommandStart {
    uint8_t command;
    const char* title;
    int16_t tally, tallyStep, cost, costStep;
    uint8_t altColumns;
    const char* prompt;  // shown after the list opened; null when the caller shows its own
};
// Title, counters and columns set, the palettes refreshed, the list opened.
void StartListCommand(const ListCommandStart& start);

// The picked row and the list's notes drawn again.
void RedrawGeneralPick(int index);
void RedrawCastlePick(int index);
// One unit of an allotment taken back from a general's row (the prompt shown first); 0 when
// taken back, 1 refused with the error sound.
int UnpickAllottedGeneral(int index, const char* prompt);
// The generals list rebuilt from the records, kept at its scroll position.
void RebuildGeneralList();

// After a command acted: the map may recolour again; palettes and map redrawn.
void RefreshAfterAction();

// A message text from a printf format (CP932 bytes).
std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
