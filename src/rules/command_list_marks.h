#pragma once

#include <cstdint>

// Picks of the player's commands on the shared list buffer: bit 7 of an entry's row type marks it.

// The record id of the entry at a buffer index; -1 for an empty entry or an index off the buffer.
int ListEntryId(int index);
// Row type without the mark; 0 off the buffer.
uint8_t ListEntryType(int index);
bool IsListEntryMarked(int index);
void MarkListEntry(int index);
void UnmarkListEntry(int index);
// The first marked entry's index; -1 none.
int FirstMarkedListEntry();
