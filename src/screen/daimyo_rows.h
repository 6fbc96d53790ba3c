#pragma once

#include <cstdint>

// The house list of the running command (Game.commandNumber): entries 0-60 of the list buffer
// for houses 0-60, each house's refusal code in its row type (0 selectable; a reason code,
// 125 subordinate to a third house, 126 destroyed, 127 the player's own house).
void BuildDaimyoSelection();
// All 61 cells of the open daimyo list from entries 0-60.
void FormatDaimyoRow();
// The pick test of a house row: 0 marks the row; 1 refused, with its error line shown.
int TryPickDaimyoRow(int house);
// The cells of the open daimyo list from the records. mode 0: every house (the player's
// yellow); mode 1: the houses of level levelFilter - 1 in red, the player's white.
void FillDaimyoListRows(int mode, int levelFilter);
