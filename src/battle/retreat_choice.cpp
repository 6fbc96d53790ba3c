/*
 * Lets the player mark up to `limit` of three corps for retreat, writing each change straight to
 * Battle.holdOrRetreat. The limit must be set before SetupWindow, which builds the status line and
 * leaves one closing button visible. Clicks run from EvCommand to ToggleSlot and on to UpdateSlot,
 * whose stored texts EvDrawItem paints on the slot buttons.
 */
#include "battle/retreat_choice.h"

#include <cstdio>

#include "app/widgets/mbutton.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/siege.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"

namespace {

constexpr int kWidth = 248, kHeight = 128;
constexpr int kFirstSlotId = 100, kDecideId = 103, kConfirmId = 104;
constexpr char kNoCorpsText[] = "－－－－－－－－－  －－";

}  // namespace

Retreat::Retreat(TWindow* parent, const std::string& title)
    : BattleDialog(parent, title, kWidth, kHeight) {
    for (int k = 0; k < 3; ++k)
        slotButtons[k] = AddPictureButton(kFirstSlotId + k, 24, 24 + 24 * k, 200, 24);
    decideButton = AddPictureButton(kDecideId, 156, 100, 88, 24);
    // Lies exactly over the decide button, so SetupWindow hides one of the two.
    confirmButton = AddPictureButton(kConfirmId, 156, 100, 88, 24);
}

void Retreat::SetRetreatLimit(int n) {
    // Only the low 16 bits are kept, so n has to lie in 0-65535 to arrive unchanged.
    limit = uint16_t(n);
}

void Retreat::SetupWindow() {
    BattleDialog::SetupWindow();
    for (int k = 0; k < 3; ++k) UpdateSlot(k);
    if (limit > 0) {
        char text[160];
        std::snprintf(text, sizeof text, "%2s軍団退却できます",
                      ToFullWidthDigits(std::to_string(limit)).c_str());
        statusLine = text;
        confirmButton->Show(SW_HIDE);
    } else {
        statusLine = "  退却できません";
        decideButton->Show(SW_HIDE);
    }
}

// Rebuilds the text and enabled state of one slot from the battle data; indices outside 0-2 are
// ignored.
void Retreat::UpdateSlot(int k) {
    if (k < 0 || k >= 3) return;
    // The commander of corps k is unit 4 * k: 0, 4 or 8.
    const int16_t commander = Battle.units[Battle.defenderSide][4 * k].general;
    const bool present = commander >= 0 && commander < kBusyoCount;
    if (present) {
        // A state outside 0-2 gives an empty word instead of indexing past the table.
        const int16_t state = Battle.holdOrRetreat[k];
        char text[160];
        std::snprintf(text, sizeof text, "%12s軍団  %4s", BattleGeneralName(commander).c_str(),
                      state >= 0 && state < 3 ? HoldStateWords[state] : "");
        slotTexts[k] = text;
    } else {
        slotTexts[k] = kNoCorpsText;
    }
    slotButtons[k]->EnableWindow(present);
    // The text and enabled state are set even without a window; only the repaint needs one.
    if (IsWindow()) {
        slotButtons[k]->Invalidate();
        Invalidate();
    }
}

void Retreat::ToggleSlot(int k) {
    if (k < 0 || k >= 3) return;
    int16_t& state = Battle.holdOrRetreat[k];
    // State 2 means there is no corps, so there is nothing to switch.
    if (state == 2) return;
    if (state == 1) {
        state = 0;
        --marked;
    } else if (state == 0 && marked < limit) {
        state = 1;
        ++marked;
    }
    UpdateSlot(k);
}

void Retreat::PaintTexts(TDC& dc) {
    TextCentred(dc, 4, "退却軍団を決めて下さい");
    dc.TextOut(8, 104, statusLine);
}

bool Retreat::EvCommand(uint32_t id, WindowId, uint32_t) {
    if (id >= kFirstSlotId && id < kFirstSlotId + 3)
        ToggleSlot(int(id) - kFirstSlotId);
    else if (id == kDecideId || id == kConfirmId)
        EndModal(0);
    else
        return false;
    return true;
}

void Retreat::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    if (ctrlId == kDecideId) return DrawBitmapButton(draw, 309, 310);
    if (ctrlId == kConfirmId) return DrawBitmapButton(draw, 437, 438);
    // A slot keeps its face when disabled and always shows its text.
    DrawBitmapButton(draw, 431, 432, 431);
    // Without a device context the text cannot be drawn.
    if (!draw.hDC) return;
    TDC& dc = *draw.hDC;
    const int fontHeight = Display.FontNormal ? Display.FontNormal->Height() : 16;
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor::White());
    // Id 101 shows text 1. The decide and confirm ids return earlier and so never index this
    // array.
    dc.TextOut(draw.rcItem.left + 2, draw.rcItem.top + (draw.rcItem.Height() - fontHeight) / 2,
               slotTexts[ctrlId - kFirstSlotId]);
}

// Alt+F4 must not close the choice.
void Retreat::EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) TWindow::EvSysKeyDown(key, repeatCount, flags);
}

void Retreat::EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    // The release of the key is dropped as well, so the base class sees neither half of the
    // stroke.
    if (key != VK_F4) TWindow::EvSysKeyUp(key, repeatCount, flags);
}
