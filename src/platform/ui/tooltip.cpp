/*
 * Shows a short text near the pointer, driven by relayed mouse messages and three timers.
 * RelayEvent finds the tool under the pointer and starts the show timer; when that fires, ShowTip
 * places the window and starts a watch timer and a pop timer. Hide stops all three, so no timer
 * outlives the state that started it. The index of the current tool links these steps and has to
 * stay in line with the tool list.
 */
#include "platform/ui/tooltip.h"

#include <algorithm>

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/ui/menu_text.h"
#include "platform/ui/ui_colors.h"

namespace {
enum : uint32_t { kShowTimer = 1, kWatchTimer = 2, kPopTimer = 3 };
constexpr int kWatchMs = 100;
constexpr int kPad = 3;
TWindowManager& Wm() {
    return Platform::Get().Windows();
}
}  // namespace

// The handle is read once, here, so the window should already be created; the tool does not follow
// a later change of handle.
TToolInfo::TToolInfo(TWindow& w, uint32_t id_, const TRect& r, const std::string& t)
    : window(w.GetHandle()), id(id_), isControl(false), rect(r), text(t) {}

TToolInfo::TToolInfo(TWindow& w, TWindow& control, const std::string& t)
    : window(w.GetHandle()), id(control.GetHandle()), isControl(true), text(t) {}

TTooltip::TTooltip(TWindow* owner, bool always) : TWindow(owner), alwaysTip(always) {
    Attr.Style = WS_POPUP | WS_BORDER;
    Attr.ExStyle = WS_EX_TOPMOST;
    SetFlag(wfMouseTransparent);
    BkgndColor = kUiTipBack;
}

bool TTooltip::AddTool(const TToolInfo& tool) {
    if (!tool.window) return false;
    // A replaced tool moves to the end of the list, which matters where rectangles overlap, as
    // ToolAt takes the first match.
    DeleteTool(tool);
    tools.push_back(tool);
    return true;
}

void TTooltip::DeleteTool(const TToolInfo& tool) {
    for (size_t i = 0; i < tools.size(); ++i) {
        if (tools[i].window != tool.window || tools[i].id != tool.id) continue;
        if (current == int(i)) Hide();
        // Erasing shifts the later tools down by one, so current must move too: with current 2,
        // deleting tool 0 makes it 1.
        if (current > int(i))
            --current;
        else if (current == int(i))
            current = -1;
        tools.erase(tools.begin() + i);
        return;
    }
}

void TTooltip::SetDelayTime(uint32_t which, int ms) {
    switch (which) {
        case TTDT_AUTOMATIC:
            // 500 ms gives 5000 ms until the tip goes and 100 ms for moving on to another tool.
            initialDelay = ms;
            autoPop = ms * 10;
            reshowDelay = ms / 5;
            break;
        case TTDT_INITIAL:
            initialDelay = ms;
            break;
        case TTDT_AUTOPOP:
            autoPop = ms;
            break;
        case TTDT_RESHOW:
            reshowDelay = ms;
            break;
        default:
            break;
    }
}

int TTooltip::ToolAt(WindowId target, TPoint p) const {
    for (size_t i = 0; i < tools.size(); ++i) {
        const TToolInfo& t = tools[i];
        if (t.isControl ? t.id == target : t.window == target && t.rect.Contains(p)) return int(i);
    }
    return -1;
}

bool TTooltip::PointerOnTool(int tool) const {
    if (tool < 0 || tool >= int(tools.size())) return false;
    // The timers have no mouse message to go by, so the real cursor position is looked up. A
    // window covering the tool makes this false.
    const TPoint cursor = Wm().CursorPos();
    const TWindow* under = Wm().WindowFromPoint(cursor);
    return under && ToolAt(under->GetHandle(), under->ScreenToClient(cursor)) == tool;
}

void TTooltip::RelayEvent(const Message& m) {
    if (!IsWindow()) return;
    switch (m.code) {
        case WM_MOUSEMOVE: {
            const int hit = ToolAt(m.target, PointFromParam(m.lParam));
            if (hit == current) {
                // Each move within the tool sets the delay again, so the tip waits for the pointer
                // to rest. This also lets a tip that timed out come back after another move.
                if (hit >= 0 && !suppressed && !IsTipShown()) SetTimer(kShowTimer, initialDelay);
                return;
            }
            // Read before Hide, which would make it false. Going from a tool with a visible tip to
            // another one uses the shorter delay.
            const bool wasShown = IsTipShown();
            Hide();
            current = hit;
            suppressed = false;
            if (hit >= 0) SetTimer(kShowTimer, wasShown ? reshowDelay : initialDelay);
            return;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            Hide();
            // The clicked tool becomes current so that further moves on it match and stay
            // suppressed; reaching a different tool, or none, clears that.
            current = ToolAt(m.target, PointFromParam(m.lParam));
            suppressed = true;
            return;
        default:
            return;
    }
}

void TTooltip::Hide() {
    KillTimer(kShowTimer);
    KillTimer(kWatchTimer);
    KillTimer(kPopTimer);
    if (IsShown()) Show(SW_HIDE);
}

// Needs a valid current index, which EvTimer makes sure of through PointerOnTool.
void TTooltip::ShowTip() {
    const TToolInfo& t = tools[current];
    TWindow* owner = Wm().Find(t.window);
    if (!owner || (!alwaysTip && Wm().Active() != owner->TopLevel())) return;
    // Paint uses this copy, so the visible text does not depend on the tool list.
    shownText = t.text;
    const int w = MenuTextWidth(t.text) + 2 * kPad + 2, h = TFont::Default().Height() + 2 * kPad;
    const TSize d = Wm().DesktopSize();
    const TPoint c = Wm().CursorPos();
    // Keeps the tip on the desktop: 100 wide with the pointer at 600 of 640, it starts at 540. The
    // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    MoveWindow(std::clamp(c.x, 0, std::max(0, d.cx - w)),
               std::clamp(c.y + 20, 0, std::max(0, d.cy - h)), w, h);
    // SW_SHOWNA leaves the active window as it is.
    Show(SW_SHOWNA);
    Wm().BringToTop(this);
    Invalidate();
    SetTimer(kWatchTimer, kWatchMs);
    SetTimer(kPopTimer, autoPop);
}

void TTooltip::EvTimer(uint32_t id) {
    switch (id) {
        case kShowTimer:
            KillTimer(kShowTimer);
            if (PointerOnTool(current)) ShowTip();
            return;
        case kWatchTimer:
            // The pointer left the tool without a message relayed to us.
            if (!PointerOnTool(current)) {
                Hide();
                // Forgetting the tool makes the next move onto it count as a fresh arrival.
                current = -1;
            }
            return;
        case kPopTimer:
            Hide();
            return;
        default:
            return;
    }
}

void TTooltip::Paint(TDC& dc, bool, TRect&) {
    dc.SelectFont(TFont::Default());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kUiText);
    dc.TextOut(kPad, kPad, shownText);
}
