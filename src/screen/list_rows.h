#pragma once

// The rows, header and notes of the open command list (SlotCommandList), from the list
// buffer entries ListTopIndex + row and the running command (Game.commandNumber).

// Header, the ten rows and the notes of a freshly built list.
void ShowGeneralList();
void ShowCastleList();
void ShowCorpsList();
void ShowProvinceList();

// Rows 0-9 again, after a scroll or a pick.
void FillGeneralRows();
void FillCastleRows();
void FillCorpsRows();
void FillProvinceRows();

// One row.
void FormatGeneralRow(int row);
void FormatCastleRow(int row);
void FormatCorpsRow(int row);
void FormatProvinceRow(int row);

// The two notes from the command counters (cmdTally, cmdCost).
void ShowGeneralListFooter();
void ShowCastleListFooter();
void ShowCorpsListFooter();
void ShowProvinceListFooter();
