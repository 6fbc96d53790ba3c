/*
 * Adds names to the attacker's or defender's block of the shared battle record, refusing unknown
 * generals, repeated names and a thirteenth entry.
 */
#include "battle/borrowed_battle_history.h"

#include <cstring>

#include "battle/battle_state.h"
#include "data/game_records.h"

HistoryBattleRecord BattleHistory{};

int AddBattleReportName(int side, int general) {
    if (general < 0 || general >= kBusyoCount) return 0;
    const BusyoData& b = Busyo[general];
    if (b.status == 2 || b.status == 9) return 0;
    HistorySide& block =
        side == Battle.attackerSide ? BattleHistory.attacker : BattleHistory.defender;
    if (block.fallenCount >= 12) return 0;
    const size_t length = strnlen(b.name, 19);
    for (int i = 0; i < block.fallenCount; ++i)
        if (std::strncmp(block.fallen[i], b.name, 20) == 0) return 0;
    // Clearing 20 bytes and copying at most 19 keeps the stored name terminated.
    std::memset(block.fallen[block.fallenCount], 0, 20);
    std::memcpy(block.fallen[block.fallenCount], b.name, length);
    ++block.fallenCount;
    return 1;
}
