#pragma once

#include "data/command_labels.h"

// The command functions a command's list window calls. Picks take the buffer index (or the
// castle picked on the castle map) and return 0 when accepted; an action returns 0 when it
// was carried out. Each command fills the members its list uses (see the adapters).
struct CommandListFunctions {
    // Left and right pick of the command's (first) list.
    int (*pick)(int index) = nullptr;
    int (*unpick)(int index) = nullptr;
    // 決定 of the allocation lists.
    void (*decide)() = nullptr;
    // After an accepted pick: the action with its confirmation (18, 19, 28-30, 42).
    int (*action)() = nullptr;
    // After an accepted pick: the next window or redraw (16, 17, the house lists of 33 and
    // 36-39, the second lists of 40, 41 and 52-54, the target question of 44).
    void (*follow)() = nullptr;
    // A castle picked on the castle map (32, 44).
    int (*mapPick)(int castle) = nullptr;
    // Command 32: the focus back on the start province, the corps choice reset, the closing
    // redraw.
    void (*restoreFocus)() = nullptr;
    void (*reset)() = nullptr;
    void (*closing)() = nullptr;
    // The second-step list: its picks and the confirmation that carries the action out.
    int (*secondPick)(int index) = nullptr;
    int (*secondUnpick)(int index) = nullptr;
    int (*confirm)() = nullptr;
    // The house lists: the action on the picked house (33, 36-39), or the house information
    // bought (8).
    int (*houseAction)() = nullptr;
    void (*houseInfo)(int house) = nullptr;
};

// By command number; the command modules bind theirs.
extern CommandListFunctions CommandListTable[kCommandCount];
