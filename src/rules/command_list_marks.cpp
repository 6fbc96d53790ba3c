/*
 * Reads and changes the mark on rows of the shared list buffer. Access goes through EntryAt, so an
 * index off the buffer is harmless.
 */
#include "rules/command_list_marks.h"

#include "data/game_records.h"

namespace {

constexpr uint8_t kMarked = 0x80;

ListEntry* EntryAt(int index) {
    return index >= 0 && index < kListBufferSize ? &Game.ListBuffer[index] : nullptr;
}

}  // namespace

int ListEntryId(int index) {
    const ListEntry* e = EntryAt(index);
    return e ? e->id : -1;
}

uint8_t ListEntryType(int index) {
    const ListEntry* e = EntryAt(index);
    // Strips the mark so that a picked row still compares equal to its plain type.
    return e ? uint8_t(e->type & ~kMarked) : 0;
}

bool IsListEntryMarked(int index) {
    const ListEntry* e = EntryAt(index);
    // An empty entry never counts as marked, even if the bit was left set.
    return e && e->id != -1 && (e->type & kMarked);
}

void MarkListEntry(int index) {
    if (ListEntry* e = EntryAt(index)) e->type |= kMarked;
}

void UnmarkListEntry(int index) {
    if (ListEntry* e = EntryAt(index)) e->type &= uint8_t(~kMarked);
}

int FirstMarkedListEntry() {
    for (int i = 0; i < kListBufferSize; ++i)
        if (IsListEntryMarked(i)) return i;
    return -1;
}
