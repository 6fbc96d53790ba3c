/*
 * Shows one help section in a centred popup and scrolls it by whole lines. The constructor
 * registers the object as the current viewer and fills in the window attributes, so it must run
 * before Create. ShowSection replaces the text, and EvKeyDown moves firstLine, from which Paint
 * draws.
 */
#include "platform/help/help_viewer.h"

#include <algorithm>

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"

namespace {

// Set by the constructor and cleared by the destructor of the same object.
THelpViewer* current = nullptr;

constexpr int kWidth = 560;
constexpr int kHeight = 400;
constexpr int kLine = 18;   // text line pitch
constexpr int kTitle = 22;  // height of the title line
constexpr int kMargin = 8;
constexpr TColor kTitleBack(0, 0, 128);
constexpr TColor kPaper(255, 255, 240);

}  // namespace

THelpViewer::THelpViewer(TWindow* owner)
    : TWindow(owner, "ヘルプ"), font("ＭＳ ゴシック", 16, 400, true) {
    const TSize desk = Platform::Get().Windows().DesktopSize();
    Attr.Style = WS_POPUP | WS_VISIBLE;
    // On a 1024 by 768 desktop this gives X = 232 and Y = 184.
    Attr.X = (desk.cx - kWidth) / 2;
    Attr.Y = (desk.cy - kHeight) / 2;
    Attr.W = kWidth;
    Attr.H = kHeight;
    BkgndColor = kPaper;
    current = this;
}

THelpViewer::~THelpViewer() {
    // If a newer viewer has already registered itself, it stays current.
    if (current == this) current = nullptr;
}

THelpViewer* THelpViewer::Current() {
    return current;
}

void THelpViewer::ShowSection(const HelpSection& s) {
    // The section is copied, so the caller's parsed list may go away afterwards.
    section = s;
    // A position from the previous section could lie beyond the end of this one.
    firstLine = 0;
    SetCaption(s.title);
    Invalidate();
}

int THelpViewer::VisibleLines() const {
    // Whole lines only: (400 - 22 - 8) / 18 = 20.
    return (Attr.H - kTitle - kMargin) / kLine;
}

void THelpViewer::Paint(TDC& dc, bool, TRect&) {
    dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    dc.FillRect({0, 0, Attr.W, kTitle}, kTitleBack);
    dc.SetTextColor(TColor::White());
    dc.TextOut(kMargin, (kTitle - font.Height()) / 2, section.title);
    dc.FrameRect(GetClientRect(), kTitleBack);
    dc.SetTextColor(TColor::Black());
    const int last = std::min(int(section.lines.size()), firstLine + VisibleLines());
    for (int i = firstLine; i < last; ++i)
        dc.TextOut(kMargin, kTitle + kMargin / 2 + (i - firstLine) * kLine,
                   section.lines[size_t(i)]);
}

void THelpViewer::EvKeyDown(uint32_t key, uint32_t, uint32_t) {
    // The last scroll position still fills the page: 50 lines with 20 visible give 30. Text that
    // fits gives 0 and cannot scroll.
    const int maxFirst = std::max(0, int(section.lines.size()) - VisibleLines());
    int next = firstLine;
    switch (key) {
        case VK_ESCAPE:
            Destroy();
            return;
        case VK_UP:
            --next;
            break;
        case VK_DOWN:
            ++next;
            break;
        case VK_PRIOR:
            next -= VisibleLines();
            break;
        case VK_NEXT:
            next += VisibleLines();
            break;
        default:
            return;
    }
    // Page down from 20 asks for 40 and is held at 30. Further presses change nothing and cause no
    // repaint.
    next = std::clamp(next, 0, maxFirst);
    if (next == firstLine) return;
    firstLine = next;
    Invalidate();
}
