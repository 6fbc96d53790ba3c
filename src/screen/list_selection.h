#pragma once

#include <cstdint>

// Fill the shared list buffer for the running command (Game.commandNumber) from the player's
// castles of the current province, set the row colours and hand the count to the open list.
void BuildGeneralSelection();
void BuildCastleSelection();
// The castles linked to `castle` that are not the player's.
void BuildNeighbourCastleSelection(uint16_t castle);
void BuildCorpsSelection();
void BuildProvinceSelection();

// Every castle linked to the corps' castle is the player's.
bool CorpsHasNoEnemyNeighbour(uint16_t corps);
// No castle linked to the corps' castle is another house's without a plot against it this turn.
bool CorpsHasNoPlotTarget(uint16_t corps);
