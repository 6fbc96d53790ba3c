/*
 * Shows a fixed two-line notice whose single button ends the modal loop with 0.
 */
#include "battle/phase850_win.h"

#include "app/widgets/mbutton.h"

namespace {

constexpr int kWidth = 320, kHeight = 68;
constexpr int kConfirmId = 100;

}  // namespace

Phase850Win::Phase850Win(TWindow* parent, const std::string& title)
    : BattleDialog(parent, title, kWidth, kHeight) {
    // Centred: the button covers x 116-204 of a width of 320.
    confirmButton = AddPictureButton(kConfirmId, kWidth / 2 - 44, 40, 88, 24);
}

void Phase850Win::PaintTexts(TDC& dc) {
    TextCentred(dc, 4, "兵が少なすぎて野戦が行えません");
    TextCentred(dc, 20, "退却します");
}

bool Phase850Win::EvCommand(uint32_t id, WindowId, uint32_t) {
    // Other commands are reported as not handled.
    if (id != kConfirmId) return false;
    EndModal(0);
    return true;
}

// The control id can be ignored because the dialog adds just one button.
void Phase850Win::EvDrawItem(uint32_t, const DRAWITEMSTRUCT& draw) {
    DrawBitmapButton(draw, 437, 438);
}
