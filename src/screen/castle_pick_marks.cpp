/*
 * Clearing changes the records alone; drawing does nothing without a castle map client.
 */
#include "screen/castle_pick_marks.h"

#include "data/game_records.h"
#include "screen/sub_map.h"

void ClearCastlePickMarks() {
    for (SiroData& s : Siro) s.pickMark = 0;
}

void DrawAllCastleIcons() {
    if (McSubMapClient* map = SubMapClient()) map->DrawAllCastleIcons();
}
