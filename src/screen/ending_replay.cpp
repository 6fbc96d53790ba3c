/*
 * Plays the chronicle back one step per call. ReplayNextHistoryRecord either draws the next line
 * of a battle still on show or reads the next record, which is a season snapshot or a tagged
 * battle. The snapshot array holds the map's current state and is shared: season records overwrite
 * it, and battle text is drawn over a map repainted from it. battleStage is the page of the battle
 * on show, 0 for none, and battleLine counts the calls within that page. A result of 0 ends the
 * replay.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/game_records.h"
#include "data/name_text.h"
#include "data/naming_tables.h"
#include "data/province_rules.h"
#include "platform/files/file_io.h"
#include "screen/ending_win.h"
#include "screen/province_colouring.h"

namespace {

constexpr char kHistoryTag[8] = "HISTORY";

// A field may fill its whole size with no terminating zero, so the length is bounded by the size.
std::string Field(const char* text, size_t size) {
    return std::string(text, strnlen(text, size));
}

// Four provinces share a byte, two bits each, the first in the top bits: province 5 is in byte 1,
// shifted down by 4.
int SnapshotValue(const uint8_t* snapshot, int province) {
    return snapshot[province / 4] >> (6 - 2 * (province % 4)) & 3;
}

// Both old bits are cleared before the new value goes in, so value must be 0 to 3.
void SetSnapshotValue(uint8_t* snapshot, int province, int value) {
    const int shift = 6 - 2 * (province % 4);
    snapshot[province / 4] = uint8_t((snapshot[province / 4] & ~(3 << shift)) | value << shift);
}

}  // namespace

// Tells the record kinds apart by peeking at eight bytes and stepping back, so that the chosen
// reader starts at the beginning of its record. Fewer than eight bytes left counts as the end.
int TEndingWin::ReplayNextHistoryRecord() {
    if (battleStage > 0) {
        DrawHistoryBattleText();
        return 1;
    }
    if (chronicle < 0) return 0;
    char tag[8];
    if (FileRead(chronicle, tag, 8) != 8) return 0;
    FileSeek(chronicle, -8, FILE_CURRENT);
    return std::memcmp(tag, kHistoryTag, 8) == 0 ? ReadHistoryBattleRecord()
                                                 : ReplaySeasonSnapshot();
}

// Moves the date on before reading, which is why PrepareReplay sets it one season early.
int TEndingWin::ReplaySeasonSnapshot() {
    if (++replaySeason > 3) {
        replaySeason = 0;
        ++replayYear;
    }
    if (FileRead(chronicle, snapshot, 17) != 17) return 0;
    DrawSeasonSnapshot();
    return 1;
}

// Repaints the whole map, which also wipes any text drawn over it before.
void TEndingWin::DrawSeasonSnapshot() {
    if (!map) return;
    static constexpr int kDisplayStates[4] = {ProvinceNeutral, ProvinceInPart, ProvinceHeld,
                                              ProvinceMarked};
    TRect drawn;
    for (int p = 0; p < kKuniCount; ++p)
        map->DrawProvince(drawn, p, kDisplayStates[SnapshotValue(snapshot, p)]);
    memory.Blit(0, 0, *map, 0, 0, 0, 0);
}

int TEndingWin::ReadHistoryBattleRecord() {
    if (FileRead(chronicle, &battle, sizeof battle) != long(sizeof battle)) return 0;
    if (battle.length != sizeof battle) {
        // A shorter length would lead back into this record for ever: the chronicle is damaged.
        if (battle.length < sizeof battle) return 0;
        // A longer record is stepped over without being shown; returning 1 lets the replay go on
        // with the one after it.
        FileSeek(chronicle, long(battle.length) - long(sizeof battle), FILE_CURRENT);
        return 1;
    }
    battleCastle = Field(battle.castleName, sizeof battle.castleName);
    TrimSpaces(battleCastle);
    const HistorySide* sides[2] = {&battle.attacker, &battle.defender};
    for (int s = 0; s < 2; ++s) {
        battleSide[s] = Field(sides[s]->name, sizeof sides[s]->name);
        RemoveSpaces(battleSide[s]);
        // Only twelve names are stored per side, so a larger count would index past battleFallen.
        battleFallenCount[s] = std::min<int>(sides[s]->fallenCount, 12);
        for (int i = 0; i < 12; ++i) {
            battleFallen[s][i] = Field(sides[s]->fallen[i], sizeof sides[s]->fallen[i]);
            TrimSpaces(battleFallen[s][i]);
        }
    }
    battleStage = 1;
    battleLine = 0;
    DrawHistoryBattleText();
    return 1;
}

void TEndingWin::DrawColumn(int x, int y, const std::string& text) {
    DrawText(x, y, text, textIndex, true);
}

// Pages: 1 heading, 2 attacker, 3 defender, 4 fall of the castle. Each call repaints the map and
// redraws the page with the lines due so far, then advances battleLine.
void TEndingWin::DrawHistoryBattleText() {
    const uint8_t province = battle.castle < kSiroCount ? GetCastleProvince(battle.castle) : 0xFF;
    if (province < kKuniCount && battleLine % 2 == 0) {
        // On even lines the battle's province takes value 3 for this one drawing and is then put
        // back, so it blinks while the snapshot stays as read.
        const int kept = SnapshotValue(snapshot, province);
        SetSnapshotValue(snapshot, province, 3);
        DrawSeasonSnapshot();
        SetSnapshotValue(snapshot, province, kept);
    } else {
        DrawSeasonSnapshot();
    }

    const bool heading = battleStage >= 2;
    char text[96];
    if (heading || battleLine >= 1) {
        std::string eraYear = ToKanjiNumeral(battle.eraYear);
        RemoveSpaces(eraYear);
        std::snprintf(text, sizeof text, "%s%s年（%s）%s",
                      battle.era < 16 ? EraNames[battle.era] : "", eraYear.c_str(),
                      ToKanjiDigits(battle.year, 0).c_str(), SeasonNames[battle.season & 3]);
        DrawColumn(254, 0, text);
    }
    if (heading || battleLine >= 2) {
        std::snprintf(text, sizeof text, "%sの戦い", battleCastle.c_str());
        DrawColumn(234, 0, text);
    }
    if (heading || battleLine >= 4) {
        std::snprintf(text, sizeof text, "寄せ手 %s %s", battleSide[0].c_str(),
                      battle.attackerWon || battle.castleFell ? "勝利" : "敗北");
        DrawColumn(200, 0, text);
    }

    bool ended = false;
    if (battleStage == 1) {
        ended = battleLine >= 4;
    } else if (battleStage == 2 || battleStage == 3) {
        const int side = battleStage - 2;
        const HistorySide& block = side == 0 ? battle.attacker : battle.defender;
        const int n = battleFallenCount[side];
        if (battleLine >= 1) {
            // The strength is stored in tens: 350 is shown as 3500.
            std::snprintf(text, sizeof text, "%s 総兵数%s人", battleSide[side].c_str(),
                          ToKanjiDigits(uint32_t(block.soldiers) * 10, 0).c_str());
            DrawColumn(164, 0, text);
        }
        for (int i = 0; i < n && i + 2 <= battleLine; ++i) {
            const std::string name =
                n < 7 ? battleFallen[side][i] + " 討死" : battleFallen[side][i];
            DrawColumn(128 - 18 * (i % 6), 160 * (i / 6), name);
        }
        if (n >= 7 && battleLine >= n + 2)
            DrawColumn(128 - 18 * (n % 6), 160 * (n / 6), "以上討死");
        const int last = n == 0 ? 3 : n > 6 ? n + 6 : n + 4;
        ended = battleLine >= last;
    } else if (battleStage == 4) {
        std::string castle = std::string(CutToBytes(battleCastle, 15));
        TrimSpaces(castle);
        std::snprintf(text, sizeof text, "%s城 落城", castle.c_str());
        DrawColumn(164, 0, text);
        ended = battleLine >= 7;
    }

    ++battleLine;
    if (!ended) return;
    battleLine = 0;
    // Page 4 is left out unless the castle fell; from 4 the remainder leads back to 0, and the
    // next call reads a new record.
    battleStage = battleStage == 3 && !battle.castleFell ? 0 : (battleStage + 1) % 5;
}
