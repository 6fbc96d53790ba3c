#pragma once

#include <cstdint>

#include "rules/command_list_functions.h"

// The corps list a command opens for itself: the corps of the current province with the
// counters shown and the prompt. It is the first list of a two-step command, or 朝廷使者's only
// list. Nothing happens while a command list is open.
struct TwoStepStart {
    uint8_t command;
    const char* title;    // message line
    const char* caption;  // list palette
    int tally, cost;
    const char* prompt;
};
void StartTwoStepCommand(const TwoStepStart& start, const CommandListFunctions& functions);

// The corps whose row of the first list is marked; kNoCorps none.
uint16_t MarkedActingCorps();
