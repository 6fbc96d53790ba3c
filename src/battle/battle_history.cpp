/*
 * Builds the chronicle record of one battle in the shared HistoryRecordBuffer. The tag decides its
 * fate: preparation sets it to blank or recorded, names of the fallen are added during the battle,
 * and the closing step writes the buffer out only under the recorded tag. Preparation must follow
 * the muster, since it reads the units and soldier totals.
 */
#include "battle/battle_history.h"

#include <algorithm>
#include <cstring>

#include "battle/battle_state.h"
#include "data/game_files.h"
#include "data/game_records.h"

HistoryBattleRecord HistoryRecordBuffer;

namespace {

constexpr char kRecordedTag[8] = "HISTORY";
constexpr char kBlankTag[8] = "       ";
constexpr int kMaxFallen = 12;

// One of three conditions is enough: both sides reach six times the soldier cap, side 0 fields at
// least 80 percent of its house's soldiers (4000 of 5000 qualifies), or a unit is led by a general
// of status 1. The zero test on the total guards the division.
bool IsNotable() {
    const BattleSide* sides = Battle.sides;
    const int cap = 6 * SysDat.soldierCap;
    if (sides[0].soldiers >= cap && sides[1].soldiers >= cap) return true;
    const uint8_t house = sides[0].house;
    if (house < kDaimCount && Daim[house].soldierTotal != 0 &&
        uint32_t(sides[0].soldiers) * 100 / Daim[house].soldierTotal >= 80)
        return true;
    for (const auto& side : Battle.units)
        for (const BattleUnit& u : side)
            if (u.general >= 0 && u.general < kBusyoCount && Busyo[u.general].status == 1)
                return true;
    return false;
}

void FillBlock(HistorySide& block, const BattleSide& side) {
    std::memset(block.name, 0, sizeof block.name);
    std::memcpy(block.name, side.name, strnlen(side.name, sizeof block.name - 1));
    block.soldiers = uint16_t(side.soldiers);
    block.fallenCount = 0;
    std::memset(block.fallen, 0, sizeof block.fallen);
}

}  // namespace

void PrepareBattleHistory() {
    HistoryBattleRecord& r = HistoryRecordBuffer;
    // Blanked before the watch test, so that an unwatched battle cannot be appended under the tag
    // of an earlier one.
    std::memcpy(r.tag, kBlankTag, sizeof r.tag);
    r.length = sizeof r;
    if (Battle.watchMode == WatchNone) return;
    if (IsNotable()) std::memcpy(r.tag, kRecordedTag, sizeof r.tag);
    r.year = SysDat.year;
    r.era = SysDat.era;
    r.eraYear = SysDat.eraYear;
    r.season = SysDat.season;
    r.attackerWon = 0;
    FillBlock(r.attacker, AttackerSide());
    FillBlock(r.defender, DefenderSide());
    r.castle = Battle.castle;
    // The name and its NUL; what lies after them is left as it was.
    const SiroData& castle = Siro[Battle.castle];
    const size_t length =
        strnlen(castle.name, std::min(sizeof castle.name, sizeof r.castleName - 1));
    std::memcpy(r.castleName, castle.name, length);
    r.castleName[length] = 0;
    r.castleLevel = castle.level;
    r.castleFell = 0;
}

// Generals of status 2 or 9 are not entered, nor is anyone once twelve names are in the block.
int AddBattleReportName(int side, uint16_t general) {
    if (general >= kBusyoCount) return 0;
    const BusyoData& b = Busyo[general];
    if (b.status == 2 || b.status == 9) return 0;
    HistorySide& block =
        side == Battle.attackerSide ? HistoryRecordBuffer.attacker : HistoryRecordBuffer.defender;
    if (block.fallenCount >= kMaxFallen) return 0;
    // Zero-filled to its full size, because the duplicate check compares all the bytes. That check
    // also keeps a general who leads both parts of a split unit from being listed twice.
    char name[20] = {};
    std::memcpy(name, b.name, strnlen(b.name, std::min(sizeof b.name, sizeof name - 1)));
    for (int i = 0; i < block.fallenCount; ++i)
        if (std::memcmp(block.fallen[i], name, sizeof name) == 0) return 0;
    std::memcpy(block.fallen[block.fallenCount++], name, sizeof name);
    return 1;
}

void AppendBattleHistory(BattleView*) {
    if (Battle.watchMode == WatchNone) return;
    // Released after a watched battle whether or not the record is written.
    Display.MapRecolourHold = 0;
    if (std::memcmp(HistoryRecordBuffer.tag, kRecordedTag, sizeof kRecordedTag) == 0)
        AppendChronicleRecord(&HistoryRecordBuffer, sizeof HistoryRecordBuffer);
}
