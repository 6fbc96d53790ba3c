/*
 * Does the scroll arithmetic for one direction at a time: one function turns a scroll-bar action
 * into a target position and another moves the client to it. The position belongs to the caller
 * and is changed through a reference.
 */
#include "screen/map_view.h"

#include <algorithm>

#include "platform/core/message.h"
#include "platform/ui/window.h"

int MapScrollTarget(uint32_t code, int pos, int client, int picture, int thumbPos) {
    // Negative when the client is larger than the picture: 640 - 700 gives -60, and the outer max
    // in the paging cases then answers 0.
    const int last = picture - client;
    switch (code) {
        case SB_LINEUP:
            return pos > 0 ? pos - 1 : pos;
        case SB_LINEDOWN:
            return pos < last ? pos + 1 : pos;
        case SB_PAGEUP:
            return std::max(0, pos - client);
        case SB_PAGEDOWN:
            return std::max(0, std::min(last, pos + client));
        case SB_THUMBPOSITION:
            return thumbPos <= last ? thumbPos : pos;
        default:
            return pos;
    }
}

int MapClientExtent(const TWindow& w, int bar) {
    const TRect r = w.GetClientRect();
    return bar == SB_HORZ ? r.Width() : r.Height();
}

void FitMapScroll(TWindow& w, int bar, int picture, int32_t& pos) {
    const int client = MapClientExtent(w, bar);
    if (client >= picture) pos = 0;
    w.SetScrollPage(bar, client >= picture ? picture : client, false);
    pos = std::max(0, std::min(pos, picture - client));
    w.SetScrollPos(bar, pos);
}

void ApplyMapScroll(TWindow& w, int bar, int32_t& pos, int next) {
    // Taken before pos is overwritten. The contents move against the position, so going from 20 to
    // 30 shifts the picture by -10.
    const int delta = next - pos;
    pos = next;
    if (bar == SB_HORZ)
        w.ScrollWindow(-delta, 0);
    else
        w.ScrollWindow(0, -delta);
    w.SetScrollPos(bar, pos);
    if (bar == SB_HORZ) w.UpdateWindow();
}

int LimitMapScroll(int pos, int last) {
    // The inner max on last stops a negative limit from winning: last = -60 gives 0.
    return std::min(std::max(pos, 0), std::max(last, 0));
}

bool IsTooltipMouseMessage(uint32_t code) {
    switch (code) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return true;
        default:
            return false;
    }
}
