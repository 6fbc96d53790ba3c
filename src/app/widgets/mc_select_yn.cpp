/*
 * Asks a question of up to three lines in a fixed-size box in the middle of the desktop and
 * returns which of two picture buttons was pressed. SetText stores the lines and faces that Paint
 * and EvDrawItem read later, so it belongs before Execute. A button command ends the modal loop
 * with the answer, but the window remains until the caller destroys it.
 */
#include "app/widgets/mc_select_yn.h"

#include "app/widgets/game_palette_window.h"
#include "app/widgets/mbutton.h"
#include "app/window_settings.h"
#include "data/game_records.h"
#include "data/name_text.h"
#include "media/bitmap8.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"

namespace {
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 100;
constexpr int kYesId = 100;
constexpr int kNoId = 101;
constexpr size_t kLineBytes = 159;
constexpr int kLineTop[3] = {26, 14, 4};  // by the number of lines
}  // namespace

McSelectYN::McSelectYN(TWindow* parent, const std::string& title) : TWindow(parent, title) {
    Attr.Style = WS_POPUP | WS_DLGFRAME | WS_VISIBLE;
    // The frame goes round the 320 x 100 client.
    const TRect in = FrameInsets();
    Attr.W = kClientWidth + in.left + in.right;
    Attr.H = kClientHeight + in.top + in.bottom;
    const TSize screen = Platform::Get().Windows().DesktopSize();
    Attr.X = screen.cx / 2 - Attr.W / 2;
    Attr.Y = screen.cy / 2 - Attr.H / 2;
    yesButton = new MButton(this, kYesId, "決定", 34, 70, 88, 24);
    noButton = new MButton(this, kNoId, "中止", 198, 70, 88, 24);
    // Owner drawing makes the button ask this window for its picture through EvDrawItem.
    yesButton->Attr.Style |= BS_OWNERDRAW;
    noButton->Attr.Style |= BS_OWNERDRAW;
    // Gives the box a line and button faces even when the caller sets none.
    SetText("確認", 309, 310, 311, 312);
}

// Replaces the earlier text completely. lineIndex ends as the index of the last line, not the
// count: "a\nb" gives 1. Text after a third newline is dropped, and a newline at the end adds an
// empty line that still moves the layout.
void McSelectYN::SetText(const std::string& text, int yesNormal, int yesPressed, int noNormal,
                         int noPressed) {
    lineIndex = 0;
    for (auto& l : lines) l.clear();
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t nl = text.find('\n', start);
        const std::string line =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        lines[i] = std::string(CutToBytes(line, kLineBytes));
        lineIndex = i;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    faces[0] = yesNormal;
    faces[1] = yesPressed;
    faces[2] = noNormal;
    faces[3] = noPressed;
}

// Returns -1 when the window cannot be created, so callers should compare with 1 for a yes.
int McSelectYN::Execute() {
    if (!Create()) return -1;
    Show(SW_SHOW);
    return BeginModal();
}

bool McSelectYN::EvEraseBkgnd(TDC& dc) {
    EraseWithCommonBackground(*this, dc);
    return true;
}

void McSelectYN::Paint(TDC& dc, bool, TRect&) {
    if (Display.FontNormal) dc.SelectFont(*Display.FontNormal);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TColor::White());
    const int top = kLineTop[lineIndex];
    // Centres on x 160, half the client width, counting 8 pixels a byte: a 10-byte line starts at
    // 120. Two lines stand at y 14 and 34; three reach y 44, above the buttons at 70.
    for (int i = 0; i <= lineIndex; ++i)
        dc.TextOut(160 - int(lines[i].size()) * 8 / 2, top + 20 * i, lines[i]);
}

bool McSelectYN::EvCommand(uint32_t id, WindowId, uint32_t) {
    if (id == kYesId)
        EndModal(1);
    else if (id == kNoId)
        EndModal(2);
    else
        return false;
    return true;
}

void McSelectYN::EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) {
    // The faces lie in pairs, normal then pressed, with 決定 at 0 and 中止 at 2.
    const int first = ctrlId == kYesId ? 0 : 2;
    DrawBitmapButton(draw, faces[first], faces[first + 1]);
}

// Alt+F4 must not close the question: it has no answer but its two buttons.
void McSelectYN::EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) TWindow::EvSysKeyDown(key, repeatCount, flags);
}

void McSelectYN::EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) {
    if (key != VK_F4) TWindow::EvSysKeyUp(key, repeatCount, flags);
}
