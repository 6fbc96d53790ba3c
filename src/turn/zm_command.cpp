/*
 * Walks a step table one entry per Next call: position names the entry to run next, code the one
 * last fetched. Suspending outranks holding, and neither moves position, so the walk later goes on
 * where it stopped.
 */
#include "turn/zm_command.h"

ZmCommand::ZmCommand(const CommandStep* t) : table(t) {
    Reset();
}

void ZmCommand::Reset() {
    code = -1;
    heldCode = -1;
    suspendedCode = -1;
    holdRestoreCode = -1;
    position = 0;
    suspended = 0;
    holding = 0;
}

uint32_t ZmCommand::Next() {
    if (suspended) {
        code = -1;
    } else if (holding) {
        code = heldCode;
    } else {
        code = int32_t(table[position].code);
        ++position;
        if (uint32_t(code) == kStepEnd) {
            // The table wraps; the end mark itself is never returned.
            position = 0;
            code = int32_t(table[0].code);
            position = 1;
        }
    }
    return uint32_t(code) & 0xFF000000u;
}

void ZmCommand::Suspend() {
    suspended = 1;
    suspendedCode = code;
}

void ZmCommand::Resume() {
    suspended = 0;
    code = suspendedCode;
    suspendedCode = -1;
}

void ZmCommand::HoldStep() {
    holding = 1;
    heldCode = code;
    holdRestoreCode = code;
}

void ZmCommand::ReleaseStep() {
    holding = 0;
    code = holdRestoreCode;
    holdRestoreCode = -1;
}

void ZmCommand::SeekTo(uint32_t target) {
    const int32_t start = position;
    // One lap at most: without a match position comes back to start, so an unknown target changes
    // nothing.
    do {
        if (table[position].code == kStepEnd)
            position = 0;
        else if (table[position].code == target)
            return;
        else
            ++position;
    } while (position != start);
}

bool ZmCommand::IsState(uint32_t mask) const {
    uint32_t state = 0;
    if (mask & 3) state |= suspended ? 1 : 2;
    if (mask & 12) state |= holding ? 4 : 8;
    // Mask 9 is true when suspended and not holding; mask 3 asks for both sides of one pair and is
    // false.
    return state == mask;
}
