/*
 * Shows four lines from the caller with either a yes-or-no question or a notice, and returns the
 * answer as the modal result. SetMode belongs before the window is set up: SetupWindow hides
 * buttons by the mode, and PaintTexts picks the closing sentence by it.
 */
#include "battle/phase840_win.h"

#include "app/widgets/mbutton.h"
#include "platform/gfx/dc.h"

namespace {

constexpr int kWidth = 320, kHeight = 144;
constexpr int kYesId = 100, kNoId = 101, kConfirmId = 102;
constexpr size_t kLineBytes = 160;

}  // namespace

Phase840Win::Phase840Win(TWindow* parent, const std::string& title)
    : BattleDialog(parent, title, kWidth, kHeight) {
    yesButton = AddPictureButton(kYesId, kWidth / 2 - 104, 116, 88, 24);
    noButton = AddPictureButton(kNoId, kWidth / 2 + 16, 116, 88, 24);
    // This button spans x 116-204 and overlaps the other two, at 56-144 and 176-264, so the two
    // groups must not show together.
    confirmButton = AddPictureButton(kConfirmId, kWidth / 2 - 44, 116, 88, 24);
}

// Does not touch the buttons; after setup it would change the sentence alone.
void Phase840Win::SetMode(int newMode) {
    mode = newMode;
}

void Phase840Win::SetLine(int n, const std::string& text) {
    // A refused text leaves the line's earlier content in place.
    if (n < 0 || n >= 4 || text.size() >= kLineBytes) return;
    lines[n] = text;
}

void Phase840Win::SetupWindow() {
    BattleDialog::SetupWindow();
    if (mode == NobodyCanFight) {
        yesButton->Show(SW_HIDE);
        noButton->Show(SW_HIDE);
    } else if (mode == Ask) {
        confirmButton->Show(SW_HIDE);
    }
}

void Phase840Win::PaintTexts(TDC& dc) {
    TextCentred(dc, 4, lines[0]);
    dc.TextOut(4, 24, lines[1]);
    dc.TextOut(20, 40, lines[2]);
    dc.TextOut(4, 60, "我が軍の戦力");
    dc.TextOut(20, 76, lines[3]);
    TextCentred(dc, 96, mode == NobodyCanFight ? "野戦可能な武将がいません" : "野戦をしますか？");
}

bool Phase840Win::EvCommand(uint32_t id, WindowId, uint32_t) {
    if (id == kYesId)
        EndModal(1);
    else if (id == kNoId)
        EndModal(2);
    else if (id == kConfirmId)
        EndModal(0);
    else
        return false;
    return true;
}

void Phase840Win::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    // Each button uses two consecutive bitmaps: 433 and 434, 435 and 436, or 437 and 438.
    const int first = ctrlId == kYesId ? 433 : ctrlId == kNoId ? 435 : 437;
    DrawBitmapButton(draw, first, first + 1);
}
