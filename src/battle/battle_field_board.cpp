#include "battle/battle_field_board.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "battle/battle_sides.h"
#include "battle/battle_unit_cards.h"
#include "battle/battle_window.h"
#include "data/game_records.h"
#include "data/random.h"
#include "media/zm_bitmap.h"

namespace {

constexpr int kPanelWidth = 127;
constexpr int kPanelHeight = 68;
// Base colours of the panel bars.
constexpr int kGreen = 4, kCyan = 5, kRed = 2, kYellow = 6, kBlack = 0, kNavy = 1;

bool IsMontoGeneral(int general) {
    const uint8_t status = Busyo[general].status;
    return status == 2 || status == 9;
}

void DrawPanelBars(ZmBitMap& picture, int x, int y, const BattleUnit& u) {
    picture.FillBaseColorRect(x + 8, y + 19, x + 120, y + 34, kBlack);
    const auto bar = [&](int top, int length, int colour) {
        if (length > 0) picture.FillBaseColorRect(x + 9, top, x + 8 + length, top + 3, colour);
    };
    bar(y + 20, UnitBarLength(u.soldiers, 5), kGreen);
    bar(y + 25, UnitBarLength(u.guns, 5), kCyan);
    bar(y + 30, UnitBarLength(u.maxMorale, 3), kRed);
    bar(y + 30, UnitBarLength(u.morale, 3), kYellow);
}

}  // namespace

BattleUnit* UnitAt(int side, int position) {
    const uint8_t slot = Battle.positions[side][position][0];
    if (slot >= kUnitSlots || Battle.units[side][slot].general == -1) return nullptr;
    return &Battle.units[side][slot];
}

void PlaceUnit(int side, int position, int slot, int row, int column) {
    uint8_t* record = Battle.positions[side][position];
    record[0] = uint8_t(slot);
    record[1] = uint8_t(row);
    record[2] = uint8_t(column);
    Battle.units[side][slot].position = uint8_t(position);
    Battle.board[row][column] = UnitCode(side, position);
}

void ClearPosition(int side, int position) {
    uint8_t* record = Battle.positions[side][position];
    if (IsOnBoard(record[1], record[2]) &&
        Battle.board[record[1]][record[2]] == UnitCode(side, position))
        Battle.board[record[1]][record[2]] = kNoUnitCode;
    record[0] = record[1] = record[2] = 0xFF;
}

void ReturnDetachedUnit(BattleClient* window, int side) {
    BattleUnit* u = UnitAt(side, kDetached);
    if (!u) return;
    if (Battle.watchMode != WatchNone && window) {
        window->ClearBattleUnit(PositionRow(side, kDetached), PositionColumn(side, kDetached), 0);
        window->AnimateDetachedWalkHome(side);
    }
    ClearPosition(side, kDetached);
    u->position = kUnitReserve;
    u->acted = 1;
}

void ShiftUnit(int side, int position, int columns) {
    uint8_t* record = Battle.positions[side][position];
    const int row = record[1], to = record[2] + columns;
    if (!IsOnBoard(row, record[2]) || !IsOnBoard(row, to) || Battle.board[row][to] != kNoUnitCode)
        return;
    Battle.board[row][record[2]] = kNoUnitCode;
    Battle.board[row][to] = UnitCode(side, position);
    record[2] = uint8_t(to);
}

void ClearTurnMarks() {
    for (int side = 0; side < 2; ++side) {
        for (BattleUnit& u : Battle.units[side]) u.acted = 0;
        for (int32_t& mark : Battle.orders[side]) mark = -1;
    }
}

void RecoverUnitMorale(BattleUnit& u, int divisor) {
    const int gain = (50 + RandomUpTo(100)) * u.moraleGain / divisor + 1;
    if (u.morale < u.maxMorale) u.morale = int16_t(std::min<int>(u.maxMorale, u.morale + gain));
}

bool IsUnitShown(int row, int column) {
    const uint8_t code = Battle.board[row][column];
    if (code == kNoUnitCode || CodeSide(code) == 0) return code != kNoUnitCode;
    if (CodePosition(code) == kDetached) return false;
    if (Battle.weatherClass != 2) return true;
    const int next = column + 1;
    if (next >= kBoardColumns) return false;
    auto own = [&](int r) {
        return r >= 0 && r < kBoardRows && CodeSide(Battle.board[r][next]) == 0 &&
               Battle.board[r][next] != kNoUnitCode;
    };
    return own(row) || (row >= 2 && own(row - 1)) || (row < 5 && own(row + 1));
}

void DrawBoardUnits(BattleClient* window) {
    if (Battle.watchMode == WatchNone) return;
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r < kBoardRows; ++r)
            if (IsUnitShown(r, c)) window->DrawBattleUnit(r, c, Battle.board[r][c], 0);
    std::memcpy(Battle.prevBoard, Battle.board, sizeof Battle.board);
}

void ClearBoardUnits(BattleClient* window) {
    if (Battle.watchMode == WatchNone) return;
    for (int c = 0; c < kBoardColumns; ++c)
        for (int r = 0; r < kBoardRows; ++r)
            if (Battle.prevBoard[r][c] != kNoUnitCode) window->ClearBattleUnit(r, c, 0);
}

void RedrawBattleBoard(BattleClient* window, bool force) {
    if (Battle.watchMode == WatchNone) return;
    if (!force && std::memcmp(Battle.board, Battle.prevBoard, sizeof Battle.board) == 0) return;
    ClearBoardUnits(window);
    DrawBoardUnits(window);
}

void UpdateUnitPanel(BattleClient* window, int side, int position) {
    if (Battle.watchMode == WatchNone || position > 4) return;
    const int panel = side == 1 ? position : position + 5;
    const int x = position * kPanelWidth, y = side == 1 ? 0 : 370;
    window->InvalidateRect(TRect(x, y, x + kPanelWidth, y + kPanelHeight), false);
    ZmBitMap* picture = window->Picture();
    const BattleUnit* u = UnitAt(side, position);
    if (!u) {
        if (picture && window->FieldBackground())
            picture->Blit(x, y, *window->FieldBackground(), x, y, kPanelWidth, kPanelHeight);
        window->SetUnitCaption(panel, "", "", "", TColor::White());
        return;
    }
    const int frame = side == 1 ? (u->acted ? 5 : 3) : (u->acted ? 2 : 0);
    if (picture && window->PanelPicture(frame)) {
        picture->Blit(x, y, *window->PanelPicture(frame), 0, 0, 0, 0);
        DrawPanelBars(*picture, x, y, *u);
    }
    const BusyoData& b = Busyo[u->general];
    char line2[50], line3[50];
    std::snprintf(line2, sizeof line2, "軍 %2d 知 %2d 戦 %3d", b.military / 10, b.intellect / 10,
                  u->morale);
    std::snprintf(line3, sizeof line3, "兵士%4d  鉄砲%4d", u->soldiers * 10, u->guns * 10);
    const int slot = Battle.positions[side][position][0];
    window->SetUnitCaption(panel, FormatUnitName(side, slot), line2, line3,
                           u->acted ? TColor(255, 0, 0) : TColor::White());
}

void UpdateFrontPanels(BattleClient* window) {
    for (int side = 0; side < 2; ++side)
        for (int p = 0; p < 5; ++p) UpdateUnitPanel(window, side, p);
}

void InvalidateUnitPanel(BattleClient* window, uint8_t code) {
    if (Battle.watchMode == WatchNone || code == kNoUnitCode) return;
    const int p = CodePosition(code);
    if (p == kDetached) return;
    const int y = CodeSide(code) == 0 ? 356 : 0;
    window->InvalidateRect(TRect(128 * p, y, 128 * p + 128, y + 44), false);
}

std::string FormatUnitName(int side, int slot) {
    const BattleUnit& u = Battle.units[side][slot];
    std::string name = BattleGeneralName(u.general);
    if (!u.splitOff || IsMontoGeneral(u.general)) return name;
    name.resize(std::min<size_t>(name.size(), 8));
    return name + (Battle.sides[side].house == 0xFF ? "一門衆" : "寄騎衆");
}

void ShowCombatantPanels(BattleClient* window, int side0Slot, int side1Slot) {
    if (Battle.watchMode == WatchNone) return;
    ZmBitMap* picture = window->Picture();
    BitMap8* panel = window->CombatantPanel();
    const int slots[2] = {side1Slot, side0Slot};
    for (int i = 0; i < 2; ++i) {
        const int side = 1 - i, y = i == 0 ? 0 : 370;
        if (picture && panel) picture->Blit(0, y, *panel, 0, 0, 0, 0);
        window->InvalidateRect(TRect(0, y, 640, y + kPanelHeight), false);
        if (slots[i] < 0 || slots[i] >= kUnitSlots) continue;
        const BattleUnit& u = Battle.units[side][slots[i]];
        if (u.general == -1) continue;
        char soldiers[50], morale[50];
        std::snprintf(soldiers, sizeof soldiers, "兵士 %4d", u.soldiers * 10);
        std::snprintf(morale, sizeof morale, "戦意 %4d", u.morale);
        window->SetSideCaption(i, FormatUnitName(side, slots[i]), soldiers, morale);
        if (!picture) continue;
        const int colour = side == 1 ? kRed : kNavy, top = i == 0 ? 15 : 385;
        if (u.soldiers / 2 > 0)
            picture->FillBaseColorRect(217, top, 216 + u.soldiers / 2, top + 13, colour);
        if (u.morale > 0)
            picture->FillBaseColorRect(217, top + 24, 216 + u.morale, top + 37, colour);
    }
}

void ShowCombatantsBeforeAttack(BattleClient* window, int side0Slot, int side1Slot) {
    if (Battle.watchMode == WatchNone) return;
    for (int panel = 0; panel < 10; ++panel)
        window->SetUnitCaption(panel, "", "", "", TColor::White());
    window->Invalidate(false);
    ShowCombatantPanels(window, side0Slot, side1Slot);
}

void RestoreBattlePanels(BattleClient* window) {
    if (Battle.watchMode == WatchNone) return;
    for (int panel = 0; panel < 2; ++panel) window->SetSideCaption(panel, "", "", "");
    UpdateFrontPanels(window);
}
