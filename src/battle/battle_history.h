#pragma once

#include <cstdint>

#include "data/history_battle_record.h"

class BattleView;

// The chronicle record of the battle being fought: prepared at the muster, appended at the
// close when the player took part in a notable battle.
extern HistoryBattleRecord HistoryRecordBuffer;

// After the muster: the blank tag always; the date, sides and castle when watched.
void PrepareBattleHistory();
// Enters a fallen general into his side's block; 1 when entered, else 0.
int AddBattleReportName(int side, uint16_t general);
void AppendBattleHistory(BattleView* view);
