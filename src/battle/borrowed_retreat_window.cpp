/*
 * Runs a modal choice in which at most `limit` of the three defending corps are switched from
 * state 0 to state 1. SetRetreatLimit has to come before Execute, because SetupWindow turns the
 * limit into the status text and picks the closing button. A slot click passes through EvCommand
 * to ToggleSlot, which writes the shared Battle.holdOrRetreat at once; UpdateSlot then rebuilds
 * the text that EvDrawItem paints.
 */
#include "battle/borrowed_retreat_window.h"

#include <cstdio>

#include "app/widgets/mbutton.h"
#include "app/window_settings.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/siege.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "media/bitmap8.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/gfx/palette.h"

namespace {

constexpr int kWidth = 248;
constexpr int kHeight = 128;
constexpr int kDecide = 103;
constexpr int kConfirm = 104;

}  // namespace

Retreat::Retreat(TWindow* parent, const std::string& title) : TWindow(parent, title) {
    Attr.Style = WS_POPUP | WS_CAPTION;
    // The frame insets are added so that the client area stays exactly 248 by 128, the size the
    // fixed coordinates below rely on.
    const TRect in = FrameInsets();
    Attr.W = kWidth + in.left + in.right;
    Attr.H = kHeight + in.top + in.bottom;
    const TRect over = parent->GetWindowRect();
    Attr.X = (over.left + over.right) / 2 - Attr.W / 2;
    Attr.Y = (over.top + over.bottom) / 2 - Attr.H / 2;
    const char* const texts[5] = {"ｽﾛｯﾄ1", "ｽﾛｯﾄ2", "ｽﾛｯﾄ3", "決定", "確認"};
    for (int i = 0; i < 5; ++i) {
        // Index i always matches control id 100 + i. The last two buttons share one rectangle, so
        // SetupWindow must hide one of them.
        buttons[i] = i < 3 ? new MButton(this, 100 + i, texts[i], 24, 24 + 24 * i, 200, 24)
                           : new MButton(this, 100 + i, texts[i], 156, 100, 88, 24);
        // Windows sends WM_DRAWITEM only for owner-drawn buttons; without this bit EvDrawItem
        // would not paint them.
        buttons[i]->Attr.Style |= BS_OWNERDRAW;
    }
}

void Retreat::SetupWindow() {
    TWindow::SetupWindow();
    for (int k = 0; k < 3; ++k) UpdateSlot(k);
    const bool any = limit > 0;
    status =
        any ? ToFullWidthDigits(std::to_string(limit)) + "軍団退却できます" : "  退却できません";
    buttons[kDecide - 100]->Show(any ? SW_SHOW : SW_HIDE);
    buttons[kConfirm - 100]->Show(any ? SW_HIDE : SW_SHOW);
}

int Retreat::Execute() {
    // -1 reports that the window could not be created; otherwise the modal result is returned.
    if (!Create()) return -1;
    Show(SW_SHOW);
    return BeginModal();
}

void Retreat::UpdateSlot(int k) {
    // Units 0, 4 and 8 of the defending side stand for corps 0, 1 and 2.
    const BattleUnit& commander = Battle.units[Battle.defenderSide][4 * k];
    if (commander.general == -1) {
        slotTexts[k] = "－－－－－－－－－  －－";
        buttons[k]->EnableWindow(false);
    } else {
        char text[160];
        // The state picks from a table of three words, so it must be 0, 1 or 2 here. The widths
        // pad by bytes, not by characters.
        std::snprintf(text, sizeof text, "%12s軍団  %4s",
                      BattleGeneralName(commander.general).c_str(),
                      HoldStateWords[Battle.holdOrRetreat[k]]);
        slotTexts[k] = text;
        buttons[k]->EnableWindow(true);
    }
    buttons[k]->Invalidate(false);
    Invalidate(false);
}

void Retreat::ToggleSlot(int k) {
    // A reference, so the change reaches the battle state immediately and no later step has to
    // commit it.
    int16_t& state = Battle.holdOrRetreat[k];
    // With a limit of 1 and corps 0 marked, a click on corps 1 does nothing until corps 0 is
    // clicked back to 0. State 2 matches neither branch. The count starts at 0, so it is right
    // only if no corps is in state 1 on opening.
    if (state == 1) {
        state = 0;
        --marked;
    } else if (state == 0 && marked < limit) {
        state = 1;
        ++marked;
    }
    UpdateSlot(k);
}

bool Retreat::EvEraseBkgnd(TDC& dc) {
    if (BitMap8* bg = Settings.CommonBackground) {
        // On a palette display the colours must be selected and realized before the bitmap is
        // drawn.
        if (Display.GamePalette) {
            dc.SelectPalette(*Display.GamePalette);
            dc.RealizePalette();
        }
        bg->DrawRect(dc, GetClientRect());
    }
    return true;
}

void Retreat::Paint(TDC& dc, bool, TRect&) {
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor::White());
    const std::string heading = "退却軍団を決めて下さい";
    // Centres by counting 8 pixels for each byte: a heading of 22 bytes starts at 124 - 88 = 36.
    dc.TextOut(kWidth / 2 - int(heading.size()) * 8 / 2, 4, heading);
    dc.TextOut(8, 104, status);
}

bool Retreat::EvCommand(uint32_t id, WindowId, uint32_t) {
    if (id >= 100 && id <= 102)
        ToggleSlot(int(id) - 100);
    else if (id == kDecide || id == kConfirm)
        EndModal(0);
    else
        return false;
    return true;
}

void Retreat::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    if (ctrlId == kDecide || ctrlId == kConfirm) {
        if (!(draw.itemState & ODS_DISABLED))
            DrawBitmapButton(draw, ctrlId == kDecide ? 309 : 437, ctrlId == kDecide ? 310 : 438);
        return;
    }
    DrawBitmapButton(draw, 431, 432, 431);
    if (!draw.hDC) return;
    TDC& dc = *draw.hDC;
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor::White());
    const int fontHeight = Display.FontNormal ? Display.FontNormal->Height() : 16;
    // A font 16 high in a button 24 high starts 4 pixels down. The index is valid because ids 103
    // and 104 have already returned.
    dc.TextOut(draw.rcItem.left + 2, draw.rcItem.top + (draw.rcItem.Height() - fontHeight) / 2,
               slotTexts[ctrlId - 100]);
}

void Retreat::EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    // Default handling of Alt+F4 asks the window to close, so the key is dropped before it gets
    // there.
    if (key != VK_F4) TWindow::EvSysKeyDown(key, repeatCount, flags);
}

void Retreat::EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) TWindow::EvSysKeyUp(key, repeatCount, flags);
}
