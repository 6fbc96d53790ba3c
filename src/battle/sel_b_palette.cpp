/*
 * Shows the reserve unit cards of side 0 with a prompt chosen by the mode, and lets the player
 * click one. A click on a fit card stores its slot in the shared Settings.PickResultCell and ends
 * the frame's modal run. The caller reads the result from there, so it outlives the window.
 */
#include "battle/sel_b_palette.h"

#include <cstdio>

#include "app/window_settings.h"
#include "battle/battle_state.h"
#include "battle/battle_unit_cards.h"
#include "data/game_records.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

namespace {

constexpr int kWidth = 524, kHeight = 242;
constexpr int kDetachedMode = 5, kSwapMode = 6;

}  // namespace

SelBClient::SelBClient(TWindow* parent)
    : BattlePictureWindow(parent, {".\\GF\\SelBBg.bmp", "GF\\SelBBg.bmp", "No file find!!"}, kWidth,
                          kHeight) {
    // Reset at construction, so closing without a pick leaves -1 and not an older choice.
    Settings.PickResultCell = -1;
}

void SelBClient::SetCardPickMode(int m) {
    // Out-of-range modes are ignored, which keeps the PositionLabels lookup in PaintOver to modes
    // 0-4.
    if (m >= 0 && m <= kSwapMode) mode = m;
}

// Two pixels above the cards as drawn.
TRect SelBClient::GetPickCardRect(int k) {
    return UnitCardRect(8, 32, k);
}

int SelBClient::HitTestPickCard(int x, int y) {
    return UnitCardAt(8, 32, {x, y});
}

void SelBClient::PaintOver(TDC& dc) {
    char prompt[64];
    if (mode == kDetachedMode)
        std::snprintf(prompt, sizeof prompt, "誰を別動隊にするか選んで下さい");
    else if (mode == kSwapMode)
        std::snprintf(prompt, sizeof prompt, "交替する武将を選んで下さい");
    else
        std::snprintf(prompt, sizeof prompt, "誰を第%2s部隊にするか選んで下さい",
                      PositionLabels[mode]);
    if (Display.FontLarge) dc.SelectFont(*Display.FontLarge);
    dc.SetTextColor(TColor::White());
    dc.TextOut(144, 8, prompt);
    DrawUnitCardGrid(dc, 8, 34, 0, 1);
}

void SelBClient::EvLButtonUp(uint32_t, TPoint p) {
    const int k = HitTestPickCard(p.x, p.y);
    if (k < 0) return;
    const BattleUnit& u = Battle.units[0][k];
    // A click on an empty, placed, spent or broken unit does nothing and the window stays open.
    if (u.general == -1 || u.position != kUnitReserve || u.acted || u.morale <= 0) return;
    Settings.PickResultCell = k;
    GetParent()->EndModal(0);
}

SelBPalette::SelBPalette(TWindow* parent, const std::string& title)
    : BattleChooserFrame(parent, title, nullptr, PlaceTopCentred, true),
      client(new SelBClient(this)) {
    SetClientWindow(client);
}
