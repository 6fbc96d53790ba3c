/*
 * Shows one help section at a time as wrapped text under a title bar. Showing a section or
 * resizing the window runs the layout, which wraps the text again and sets up the scroll bar;
 * painting then draws only the rows from the first shown line on. Keys are translated to scroll
 * codes, so keyboard and scroll bar share one path. The scroll bar holds the position that counts:
 * the first line is read back from it after each change.
 */
#include "platform/help/help_viewer.h"

#include <algorithm>
#include <utility>

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/help/help_wrap.h"

namespace {

// The viewer constructed last; Current() hands it out without owning it.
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
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VSCROLL | WS_VISIBLE;
    Attr.W = std::min(kWidth, desk.cx);
    Attr.H = std::min(kHeight, desk.cy);
    Attr.X = (desk.cx - Attr.W) / 2;
    Attr.Y = (desk.cy - Attr.H) / 2;
    BkgndColor = kPaper;
    current = this;
}

THelpViewer::~THelpViewer() {
    // A later viewer may have taken the slot, and its entry must survive this one's end.
    if (current == this) current = nullptr;
}

THelpViewer* THelpViewer::Current() {
    return current;
}

void THelpViewer::SetupWindow() {
    TWindow::SetupWindow();
    Layout();
}

void THelpViewer::ShowSection(const HelpSection& s) {
    section = s;
    // Reset before the layout, which passes this value on to the scroll bar.
    firstLine = 0;
    SetCaption(s.title);
    Layout();
    Invalidate();
}

int THelpViewer::TextWidth() const {
    return GetClientRect().Width() - 2 * kMargin;
}

// Counts whole rows only: a client height of 400 gives (400 - 22 - 8) / 18 = 20. At least 1, so
// that paging moves even in a tiny window.
int THelpViewer::VisibleLines() const {
    return std::max(1, (GetClientRect().Height() - kTitle - kMargin) / kLine);
}

// Wraps the text to the window's width and sets the scroll bar to it.
void THelpViewer::Layout() {
    // Measuring text needs a device context but no picture, so one pixel serves every layout.
    static Surface scratch(1, 1);
    TDC measure(scratch, {}, scratch.Bounds());
    measure.SelectFont(font);
    lines = WrapLines(section.lines, std::max(1, TextWidth()),
                      [&](std::string_view s) { return measure.GetTextExtent(s).cx; });
    // The last position puts the last line at the top; empty text gives the range 0 to 0.
    SetScrollRange(SB_VERT, 0, std::max(0, int(lines.size()) - 1), false);
    SetScrollPage(SB_VERT, VisibleLines(), false);
    SetScrollPos(SB_VERT, firstLine, false);
    firstLine = GetScrollPos(SB_VERT);
    if (IsWindow()) Invalidate();
}

void THelpViewer::ScrollTo(int line) {
    const int before = firstLine;
    SetScrollPos(SB_VERT, line);
    firstLine = GetScrollPos(SB_VERT);
    if (firstLine != before) Invalidate();
}

void THelpViewer::Paint(TDC& dc, bool, TRect&) {
    dc.SelectFont(font);
    dc.SetBkMode(TRANSPARENT);
    const int w = GetClientRect().Width();
    dc.FillRect({0, 0, w, kTitle}, kTitleBack);
    dc.SetTextColor(TColor::White());
    dc.TextOut(kMargin, (kTitle - font.Height()) / 2, section.title);
    dc.SetTextColor(TColor::Black());
    // Stops at the end of the text, or at the last row that fits whole.
    const int last = std::min(int(lines.size()), firstLine + VisibleLines());
    for (int i = firstLine; i < last; ++i)
        dc.TextOut(kMargin, kTitle + kMargin / 2 + (i - firstLine) * kLine, lines[size_t(i)]);
}

// The keys scroll as the scroll bar does; Esc closes.
void THelpViewer::EvKeyDown(uint32_t key, uint32_t, uint32_t) {
    static constexpr std::pair<uint32_t, uint32_t> kKeys[] = {
        {VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
        {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM},
    };
    if (key == VK_ESCAPE) {
        CloseWindow();
        return;
    }
    for (const auto& [vk, code] : kKeys)
        if (vk == key) EvVScroll(code, 0, 0);
}

void THelpViewer::EvVScroll(uint32_t code, int thumbPos, WindowId) {
    switch (code) {
        case SB_LINEUP:
            ScrollTo(firstLine - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(firstLine + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(firstLine - VisibleLines());
            break;
        case SB_PAGEDOWN:
            ScrollTo(firstLine + VisibleLines());
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            ScrollTo(thumbPos);
            break;
        case SB_TOP:
            ScrollTo(0);
            break;
        case SB_BOTTOM:
            // One past the end of the range; ScrollTo keeps the position the bar reports back.
            ScrollTo(int(lines.size()));
            break;
        default:
            break;
    }
}

void THelpViewer::EvSize(uint32_t, TSize) {
    Layout();
}
