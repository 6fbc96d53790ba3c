#pragma once

#include <cstdint>

// The generals list's sort key: low nibble the column's key, bit 7 shown from the last entry.
// Kept while the program runs.
extern uint8_t GeneralListSortKey;

// Stable sorts of the list buffer's general entries (up to the first empty id); each puts the
// entries its column ranks first at the top.
void SortGeneralsByAge();
void SortGeneralsByLoyalty();
void SortGeneralsByMilitary();
void SortGeneralsByIntellect();
void SortGeneralsByPolitics();
void SortGeneralsBySoldiers();
void SortGeneralsByGuns();
void SortGeneralsByStipend();
void SortGeneralsByProvince();
void SortGeneralsByCastle();
void SortGeneralsByName();
void SortGeneralsByCorps();
void SortGeneralsByStatus();
// The sort of a key (0-13); keys without a sort do nothing.
void SortGeneralsByKey(int key);

// 0 the head of the player's house, 1 another family member, 2 a member of a vassal corps,
// 3 any other.
int GeneralStatusRank(uint16_t general);
