#pragma once

#include <cstdint>

#include "rules/command_list_functions.h"

class ListPalette;
class TWindow;

// The first list of a two-step command, built by the command itself: the corps of the current
// province with the counters shown and the prompt. Nothing happens while a command list is open.
struct TwoStepStart {
    uint8_t command;
    const char* title;    // message line
    const char* caption;  // list palette
    ListPalette* (*make)(TWindow* parent, const char* caption);
    int tally, cost;
    const char* prompt;
};
void StartTwoStepCommand(const TwoStepStart& start, const CommandListFunctions& functions);

// The corps whose row of the first list is marked; kNoCorps none.
uint16_t MarkedActingCorps();
