/*
 * Draws the cards that show a side's units in the reserve chooser style or with their acted state,
 * and finds the card under a point. Drawing and hit testing share UnitCardRect, so the two agree
 * on where a card lies. The pictures come from the battle window and the values straight from
 * Battle and Busyo.
 */
#include "battle/battle_unit_cards.h"

#include <algorithm>
#include <cstdio>

#include "battle/battle_field_board.h"
#include "battle/battle_state.h"
#include "battle/battle_window.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

const char PositionLabels[10][4] = {"壱", "弐", "参", "四", "伍", "別", "予", "負", "死", "敗"};

namespace {

constexpr int kCardWidth = 127, kCardHeight = 68;
// The battle window's panel pictures: own frames, side 0 on the board (green), grey frames.
constexpr int kOwnFrame[2] = {0, 3};
constexpr int kGreyFrame[2] = {2, 5};
constexpr int kBoardFrame = 1;

// The result indexes PositionLabels. The order of the tests matters: a killed unit with no morale
// reads as routed, and a wounded reserve unit as wounded. A position beyond the reserve falls back
// to the reserve label.
int LabelOf(const BattleUnit& u) {
    if (u.morale == 0) return 9;
    if (u.fate == 2) return 8;
    if (u.fate == 1) return 7;
    return u.position <= kUnitReserve ? u.position : kUnitReserve;
}

void DrawBars(TDC& dc, int x, int y, const BattleUnit& u) {
    dc.FillRect(TRect(x + 8, y + 19, x + 121, y + 35), TColor::Black());
    auto bar = [&](int top, int length, TColor c) {
        if (length > 0) dc.FillRect(TRect(x + 9, top, x + 9 + length, top + 4), c);
    };
    bar(y + 20, UnitBarLength(u.soldiers, 5), TColor(0, 255, 0));
    bar(y + 25, UnitBarLength(u.guns, 5), TColor(0, 255, 255));
    // Both morale bars share one row. The current value is drawn over the maximum, so the red left
    // showing is the morale lost; in the other order it would be hidden.
    bar(y + 30, UnitBarLength(u.maxMorale, 3), TColor(255, 0, 0));
    bar(y + 30, UnitBarLength(u.morale, 3), TColor(255, 255, 0));
}

}  // namespace

int UnitBarLength(int value, int divisor) {
    // The box spans x + 8 to x + 120 and the bars start at x + 9.
    constexpr int kLongest = 111;
    // Values in tens with divisor 5 give one pixel for fifty men: 1000 men are stored as 100 and
    // draw 20 pixels. Anything above 111 is cut and a negative value draws nothing.
    return std::clamp(value / divisor, 0, kLongest);
}

void DrawUnitCard(TDC& dc, int x, int y, int side, int slot, int mode) {
    BattleClient* window = BattleWindow();
    // Without a watching player or a window there is nothing to draw on. An empty slot leaves its
    // place in the grid blank.
    if (Battle.watchMode == WatchNone || !window || slot < 0 || slot >= kUnitSlots) return;
    const BattleUnit& u = Battle.units[side][slot];
    if (u.general == -1) return;
    const int label = LabelOf(u);
    bool grey;
    int frame;
    if (mode == 0) {
        // The label is tested rather than the position, so a reserve unit that is wounded, killed
        // or routed is grey too.
        grey = label != kUnitReserve;
        frame = grey ? kGreyFrame[side] : kOwnFrame[side];
    } else {
        grey = u.acted != 0;
        frame = grey                                     ? kGreyFrame[side]
                : side == 0 && u.position < kUnitReserve ? kBoardFrame
                                                         : kOwnFrame[side];
    }
    // When the picture is missing the texts and bars are still drawn.
    if (const BitMap8* picture = window->PanelPicture(frame))
        picture->DrawStretched(dc, 0, 0, picture->Width() - 1, picture->Rows() - 1, x, y,
                               x + kCardWidth - 1, y + kCardHeight - 1);
    dc.SetBkMode(TRANSPARENT);
    if (Display.FontSmall) dc.SelectFont(*Display.FontSmall);
    char line[64];
    std::snprintf(line, sizeof line, "%14s %2s", FormatUnitName(side, slot).c_str(),
                  PositionLabels[label]);
    dc.SetTextColor(grey ? TColor(255, 0, 0) : TColor::White());
    dc.TextOut(x + 8, y + 7, line);
    DrawBars(dc, x, y, u);
    const BusyoData& b = Busyo[u.general];
    dc.SetTextColor(TColor::Black());
    std::snprintf(line, sizeof line, "軍 %2d 知 %2d 戦 %3d", b.military / 10, b.intellect / 10,
                  u.morale);
    dc.TextOut(x + 8, y + 36, line);
    std::snprintf(line, sizeof line, "兵士%4d  鉄砲%4d", u.soldiers * 10, u.guns * 10);
    dc.TextOut(x + 8, y + 50, line);
}

TRect UnitCardRect(int x, int y, int k) {
    // Slots run along the rows: k = 6 is column 2 of row 1, at x + 254 and y + 68.
    const int left = x + kCardWidth * (k % 4), top = y + kCardHeight * (k / 4);
    return {left, top, left + kCardWidth, top + kCardHeight};
}

// An empty slot is hit like a filled one, so the caller must check that the slot holds a unit.
int UnitCardAt(int x, int y, TPoint p) {
    for (int k = 0; k < kUnitSlots; ++k)
        if (UnitCardRect(x, y, k).Contains(p)) return k;
    return -1;
}

void DrawUnitCardGrid(TDC& dc, int x, int y, int side, int mode) {
    // Set to 2 while side 1 is drawn and put to 1 afterwards, whatever it was before.
    if (side == 1) BattleMessageSide = 2;
    for (int k = 0; k < kUnitSlots; ++k) {
        const TRect r = UnitCardRect(x, y, k);
        DrawUnitCard(dc, r.left, r.top, side, k, mode);
    }
    BattleMessageSide = 1;
}
