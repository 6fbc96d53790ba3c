/*
 * Builds and runs a modal message box. The constructor splits the text into lines, derives the
 * window size from text, icon and button row, and adds the buttons. Execute then creates the
 * window and stays in BeginModal until a button command, a key or a close request calls EndModal.
 * Button codes serve both as command ids and as results, so the button list decides which answers
 * are possible.
 */
#include "platform/ui/message_box_window.h"

#include <algorithm>

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/ui/button.h"
#include "platform/ui/menu_text.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_colors.h"

namespace {
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonW = 72, kButtonH = 22, kButtonGap = 8;

const char* ButtonText(int code) {
    switch (code) {
        case IDOK:
            return "OK";
        case IDCANCEL:
            return "キャンセル";
        case IDYES:
            return "はい(&Y)";
        case IDNO:
            return "いいえ(&N)";
        default:
            return "?";
    }
}
}  // namespace

std::vector<int> MessageBoxButtons(unsigned type) {
    // The low four bits choose the buttons and the icon bits lie above them: 0x44 gives 4, which
    // is Yes and No. A set not listed here gets a single OK.
    switch (type & 0xF) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        default:
            return {IDOK};
    }
}

TMessageBoxWindow::TMessageBoxWindow(TWindow* owner, const std::string& text,
                                     const std::string& caption, unsigned type)
    : TWindow(owner, caption),
      buttons(MessageBoxButtons(type)),
      icon((type & 0xF0) == MB_ICONINFORMATION) {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    Attr.ExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;
    // A box that cannot be cancelled, such as Yes and No, gets no system menu.
    if (CancelResult()) Attr.Style |= WS_SYSMENU;
    size_t start = 0;
    for (;;) {
        // A text with two line breaks gives three lines, and an empty text gives one empty line,
        // so there is at least one.
        const size_t nl = text.find('\n', start);
        lines.push_back(
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const int lineH = TFont::Default().Height() + 2;
    int textW = 0;
    for (const std::string& l : lines) textW = std::max(textW, MenuTextWidth(l));
    const int textH = int(lines.size()) * lineH;
    const int rowW = int(buttons.size()) * kButtonW + (int(buttons.size()) - 1) * kButtonGap;
    const int contentW = (icon ? kIconSize + kMargin : 0) + textW;
    const int cw = std::max(contentW, rowW) + 2 * kMargin;
    // This is also the y position of the button row. With the icon and three lines of 14 pixels it
    // is 42 + 24 = 66, and the client height becomes 66 + 22 + 12 = 100.
    const int top = std::max(textH, icon ? kIconSize : 0) + 2 * kMargin;
    const int ch = top + kButtonH + kMargin;
    const TRect in = NonClientInsets();
    Attr.W = std::max(cw + in.left + in.right, 160);
    Attr.H = ch + in.top + in.bottom;
    const TRect over = owner && owner->IsWindow()
                           ? owner->GetWindowRect()
                           : TRect{0, 0, Platform::Get().Windows().DesktopSize().cx,
                                   Platform::Get().Windows().DesktopSize().cy};
    Attr.X = over.left + (over.Width() - Attr.W) / 2;
    Attr.Y = over.top + (over.Height() - Attr.H) / 2;
    // Taken from the final width, since the minimum of 160 may have widened the box and the
    // buttons must still be centred.
    const int clientW = Attr.W - in.left - in.right;
    int x = (clientW - rowW) / 2;
    for (size_t i = 0; i < buttons.size(); ++i, x += kButtonW + kButtonGap)
        new TButton(this, buttons[i], ButtonText(buttons[i]), x, top, kButtonW, kButtonH, i == 0);
}

// Cancel is preferred, and a box with only OK is dismissed as OK. The result 0 means that the box
// must be answered with a button.
int TMessageBoxWindow::CancelResult() const {
    if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end()) return IDCANCEL;
    return buttons.size() == 1 && buttons[0] == IDOK ? IDOK : 0;
}

int TMessageBoxWindow::Execute() {
    // No button has the code 0, so it tells the caller that the box could not be created.
    if (!Create()) return 0;
    Platform::Get().Windows().Activate(this);
    const int result = BeginModal();
    Destroy();
    return result;
}

void TMessageBoxWindow::Paint(TDC& dc, bool, TRect&) {
    int x = kMargin;
    if (icon) {
        // The information sign: a blue disc with a white "i".
        const int r = kIconSize / 2, cx = kMargin + r, cy = kMargin + r;
        // Pixels nearer to the centre than 16 are painted: offset (11, 11) gives 242, below 256,
        // and is inside; (12, 11) gives 265 and is not.
        for (int dy = -r; dy < r; ++dy)
            for (int dx = -r; dx < r; ++dx)
                if (dx * dx + dy * dy < r * r) dc.SetPixel(cx + dx, cy + dy, TColor(0, 0, 192));
        dc.FillRect({cx - 2, cy - 10, cx + 2, cy - 6}, kUiLight);
        dc.FillRect({cx - 2, cy - 3, cx + 2, cy + 10}, kUiLight);
        x += kIconSize + kMargin;
    }
    dc.SelectFont(TFont::Default());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kUiText);
    // Must equal the line height used in the constructor, or the text no longer fits the space
    // measured for it.
    const int lineH = TFont::Default().Height() + 2;
    for (size_t i = 0; i < lines.size(); ++i) dc.TextOut(x, kMargin + int(i) * lineH, lines[i]);
}

bool TMessageBoxWindow::EvCommand(uint32_t id, WindowId, uint32_t) {
    // An id that is not one of the buttons leaves the box open, but is still reported as handled.
    if (std::find(buttons.begin(), buttons.end(), int(id)) != buttons.end()) EndModal(int(id));
    return true;
}

void TMessageBoxWindow::EvClose() {
    if (const int r = CancelResult()) EndModal(r);
}

bool TMessageBoxWindow::PreProcessMsg(Message& m) {
    if (m.code != WM_KEYDOWN) return false;
    if (m.wParam == VK_ESCAPE) {
        // In a Yes and No box this has no effect, yet the key is still used up.
        EvClose();
        return true;
    }
    if (m.wParam == VK_RETURN) {
        // Enter gives the first button's code, whichever button has the focus.
        EndModal(buttons.front());
        return true;
    }
    return false;
}
