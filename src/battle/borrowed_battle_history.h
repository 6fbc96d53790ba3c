#pragma once

#include "data/history_battle_record.h"

// The record of the battle being fought.
extern HistoryBattleRecord BattleHistory;

// Enters a fallen general into the block of his side; 1 when entered.
int AddBattleReportName(int side, int general);
