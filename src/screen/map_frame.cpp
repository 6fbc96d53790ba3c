/*
 * Keeps a map child window open and no larger than its picture needs. The limit adds the insets of
 * the frame and of the client window to the picture's size, so the client must be set before
 * FrameAround is called.
 */
#include "screen/map_frame.h"

#include "platform/ui/menu.h"

namespace {
constexpr int kCloseMenuPosition = 6;
}

// The picture size is held by reference: the caller's object must outlive the frame.
McMapFrame::McMapFrame(TMDIClient& parent, const std::string& title, TWindow* client,
                       const TSize& pictureSize)
    : TMDIChild(parent, title), pictureSize(pictureSize) {
    Attr.Style &= ~WS_MAXIMIZEBOX;
    SetFlag(wfKeepOnDesktop);
    SetClientWindow(client);
    SetIcon(1001);
}

TSize McMapFrame::FrameAround(TSize c) const {
    const TRect frame = NonClientInsets(), inner = GetClientWindow()->NonClientInsets();
    return {c.cx + frame.left + frame.right + inner.left + inner.right,
            c.cy + frame.top + frame.bottom + inner.top + inner.bottom};
}

bool McMapFrame::Create() {
    if (!TMDIChild::Create()) return false;
    // The system menu is fetched only after the base class has created the window.
    if (TMenu* sys = GetSystemMenu())
        sys->EnableMenuItem(kCloseMenuPosition, MF_BYPOSITION | MF_GRAYED);
    return true;
}

void McMapFrame::EvSysCommand(uint32_t cmdType, TPoint p) {
    // Windows uses the low four bits of the command internally, so they are masked off before
    // comparing.
    if ((cmdType & 0xFFF0) == SC_CLOSE) return;
    TMDIChild::EvSysCommand(cmdType, p);
}

void McMapFrame::EvGetMinMaxInfo(MINMAXINFO& info) {
    TMDIChild::EvGetMinMaxInfo(info);
    const TSize most = FrameAround(pictureSize);
    info.ptMaxTrackSize = {most.cx, most.cy};
}
