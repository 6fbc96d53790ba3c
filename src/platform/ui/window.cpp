/*
 * Implements the base window: its place in the parent's list, creation and destruction, geometry,
 * painting requests, messages and closing. The object outlives its handle: Create obtains the
 * handle and Destroy gives it up, and many methods do nothing, or only update Attr, while there is
 * none. Sent and posted messages carry the same fields; WindowProc unpacks them for the Ev
 * handlers, and DefWindowProc takes what they decline. The manager keeps focus, capture and
 * top-level order, while pixels live in the top-level window's buffer, so children invalidate
 * through it.
 */
#include "platform/ui/window.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/ui/menu.h"

namespace {
TWindowManager& Wm() {
    return Platform::Get().Windows();
}
constexpr int64_t kAltDown = int64_t(1) << 29;  // key message lParam: Alt was held
}  // namespace

// Being in the parent's list means being created, destroyed and deleted with it, whether this is a
// child or an owned window.
TWindow::TWindow(TWindow* parent_, const std::string& title_) : parent(parent_), title(title_) {
    if (parent) parent->children.push_back(this);
}

// Virtual calls made by Destroy from here reach only this class's versions, because the derived
// part is already gone. A derived class whose own cleanup must run has to be destroyed before its
// destructor ends.
TWindow::~TWindow() {
    Destroy();
    if (Platform::Running()) Wm().CancelDelete(this);
    // Children are deleted with their parent; each removes itself from our list.
    while (!children.empty()) delete children.back();
    if (parent) parent->RemoveChild(this);
}

void TWindow::RemoveChild(TWindow* child) {
    std::erase(children, child);
}

// The parent can change only before creation, since handle, position and stacking depend on it
// afterwards.
void TWindow::SetParent(TWindow* p) {
    if (p == parent || IsWindow()) return;
    if (parent) parent->RemoveChild(this);
    parent = p;
    if (parent) parent->children.push_back(this);
}

// The climb stops at the first window that is not a child, so an owned popup is its own top level
// although it has a parent.
TWindow* TWindow::TopLevel() {
    TWindow* w = this;
    while (w->IsChild() && w->parent) w = w->parent;
    return w;
}

// Depth first: a match deep inside an earlier child wins over a later direct child with the same
// id. Owned popups are not searched.
TWindow* TWindow::ChildWithId(int id) const {
    for (TWindow* c : children) {
        if (c->Attr.Id == id && c->IsChild()) return c;
        if (TWindow* d = c->IsChild() ? c->ChildWithId(id) : nullptr) return d;
    }
    return nullptr;
}

// Calling it again is harmless and gives true. A child cannot be created before its parent has a
// window.
bool TWindow::Create() {
    if (IsWindow()) return true;
    if (IsChild() && (!parent || !parent->IsWindow())) return false;
    if (IsFlagSet(wfKeepOnDesktop)) {
        const TPoint at = PlaceOnDesktop({Attr.X, Attr.Y}, {Attr.W, Attr.H});
        Attr.X = at.x;
        Attr.Y = at.y;
    }
    // The handle must exist before SetupWindow, because the children created there check that
    // their parent is a window.
    handle = Wm().Register(this);
    UpdateClientSize();
    if (!IsChild()) Wm().AddTopLevel(this);
    SetupWindow();
    // A window shown at creation appears; a hidden one waits for Show.
    if (IsShown()) {
        if (IsChild())
            Wm().InvalidateUnder(parent, {Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H});
        else
            Wm().MarkDesktopChanged();
        Invalidate();
    }
    return true;
}

void TWindow::SetupWindow() {
    // Children constructed before their parent appeared are created with it.
    for (TWindow* c : std::vector<TWindow*>(children))
        if (!c->IsWindow()) c->Create();
}

// Ends the window but not the object, which keeps its Attr values. The destroying flag stops a
// second entry from the callbacks below.
void TWindow::Destroy(int) {
    if (!IsWindow() || destroying) return;
    destroying = true;
    TWindowManager& wm = Wm();
    // Taken now because without a handle IsWindowVisible gives false, and the uncovered area must
    // still be repainted at the end.
    const bool wasVisible = IsWindowVisible();
    const TRect area{Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H};
    // Lets a modal run finish with the result already stored, whatever closed the window.
    if (modalRunning) EndModal(modalResult);
    CleanupWindow();
    EvDestroy();
    // Owned windows and children go with their parent.
    for (TWindow* c : std::vector<TWindow*>(children)) c->Destroy();
    // Timers and queued messages are found by handle, so they are dropped while it is still known.
    Platform::Get().Timers().KillAll(handle);
    Platform::Get().Queue().DropFor(handle);
    // The parent's notice below is sent after the handle has been cleared.
    const WindowId oldHandle = handle;
    wm.Unregister(this);
    handle = 0;
    destroying = false;
    if (wasVisible) {
        if (IsChild())
            wm.InvalidateUnder(parent, area);
        else
            wm.MarkDesktopChanged();
    }
    // A parent that stays is told its child went (a frame closes when its client does).
    if (IsChild() && parent && parent->IsWindow() && !parent->destroying)
        parent->SendMessage(WM_PARENTNOTIFY, WM_DESTROY, int64_t(oldHandle));
    // The application quits with its main window.
    if (TApplication* app = TApplication::Current(); app && app->GetMainWindow() == this)
        app->PostQuit(0);
}

// A child's Attr position is relative to its parent's client area, so the sum runs up through
// every parent. A child at 10, 10 in a top-level window at 100, 50 with insets of 4 left and 24
// top is at 114, 84 on the screen.
TRect TWindow::GetWindowRect() const {
    TRect r = TRect::FromSize(Attr.X, Attr.Y, Attr.W, Attr.H);
    if (IsChild() && parent) {
        const TPoint o = parent->ClientToScreen({0, 0});
        r = r.Offset(o);
    }
    return r;
}

TPoint TWindow::ClientToScreen(TPoint p) const {
    const TRect w = GetWindowRect();
    const TRect in = NonClientInsets();
    return {p.x + w.left + in.left, p.y + w.top + in.top};
}

TPoint TWindow::ScreenToClient(TPoint p) const {
    const TPoint o = ClientToScreen({0, 0});
    return {p.x - o.x, p.y - o.y};
}

// Has to follow each change of Attr.W or Attr.H in a live window. A window smaller than its frame
// gets an empty client area, not a negative one.
void TWindow::UpdateClientSize() {
    const TRect in = NonClientInsets();
    clientSize = {std::max(0, Attr.W - in.left - in.right),
                  std::max(0, Attr.H - in.top - in.bottom)};
}

void TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
    WINDOWPOS wp{handle, HWND_TOP, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE};
    // The handler gets a pointer to wp and may change the place, size or flags, so everything
    // after this reads wp and not the arguments. Clearing SWP_NOZORDER there makes the move
    // restack as well.
    if (IsWindow()) SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<int64_t>(&wp));
    ApplyPosition(wp.x, wp.y, wp.cx, wp.cy, repaint);
    if (!(wp.flags & SWP_NOZORDER)) Restack(wp.hwndInsertAfter);
}

void TWindow::SetWindowPos(WindowId insertAfter, int x, int y, int w, int h, uint32_t flags) {
    WINDOWPOS wp{handle, insertAfter, x, y, w, h, flags | SWP_NOACTIVATE};
    if (IsWindow()) SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<int64_t>(&wp));
    // The flags are tested after the message, so values a handler wrote for a part marked as
    // unchanged are replaced by the current ones.
    if (wp.flags & SWP_NOMOVE) {
        wp.x = Attr.X;
        wp.y = Attr.Y;
    }
    if (wp.flags & SWP_NOSIZE) {
        wp.cx = Attr.W;
        wp.cy = Attr.H;
    }
    ApplyPosition(wp.x, wp.y, wp.cx, wp.cy, true);
    if (!(wp.flags & SWP_NOZORDER)) Restack(wp.hwndInsertAfter);
}

// Only HWND_BOTTOM is told apart: any other value, even a sibling's handle, means the top. For
// children the order of the parent's list is the stacking order, with the topmost at the back.
void TWindow::Restack(WindowId insertAfter) {
    if (!IsWindow()) return;
    if (!IsChild()) {
        if (insertAfter == HWND_BOTTOM)
            Wm().SendToBottom(this);
        else
            Wm().BringToTop(this);
        return;
    }
    if (!parent) return;
    auto& sib = parent->children;
    const auto it = std::find(sib.begin(), sib.end(), this);
    const bool toBottom = insertAfter == HWND_BOTTOM;
    // Already at the wanted end: no change and no repaint.
    if (it == sib.end() || (toBottom ? it == sib.begin() : it + 1 == sib.end())) return;
    sib.erase(it);
    if (toBottom)
        sib.insert(sib.begin(), this);
    else
        sib.push_back(this);
    if (IsWindowVisible())
        Wm().InvalidateUnder(parent, {Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H});
}

void TWindow::KeepOnDesktop() {
    const TPoint at = PlaceOnDesktop({Attr.X, Attr.Y}, {Attr.W, Attr.H});
    ApplyPosition(at.x, at.y, Attr.W, Attr.H, true);
}

// Works in the coordinates of Attr: the desktop for a top-level window, the visible part of the
// parent's client area for a child. In an area 800 wide, a window 300 wide is held to x from 0 to
// 500, and one 1000 wide to x from -200 to 0.
TPoint TWindow::PlaceOnDesktop(TPoint at, TSize size) const {
    const TSize desk = Wm().DesktopSize();
    TRect area{0, 0, desk.cx, desk.cy};
    if (IsChild() && parent) {
        const TPoint origin = parent->ClientToScreen({0, 0});
        area = area.Offset(-origin.x, -origin.y).Intersect(parent->GetClientRect());
    }
    if (area.IsEmpty()) return at;
    // Too wide: it spans the whole width; too high: its caption is at the top.
    const int x = size.cx <= area.Width() ? std::clamp(at.x, area.left, area.right - size.cx)
                                          : std::clamp(at.x, area.right - size.cx, area.left);
    const int y =
        size.cy <= area.Height() ? std::clamp(at.y, area.top, area.bottom - size.cy) : area.top;
    return {x, y};
}

// Single place where the geometry of an existing object is changed after creation. Without a
// window it only stores the values for Create to use.
void TWindow::ApplyPosition(int x, int y, int w, int h, bool repaint) {
    // Only a change of size pulls the window back; a plain move may leave the desktop until
    // KeepOnDesktop is called.
    if (IsFlagSet(wfKeepOnDesktop) && IsWindow() && (w != Attr.W || h != Attr.H)) {
        const TPoint at = PlaceOnDesktop({x, y}, {w, h});
        x = at.x;
        y = at.y;
    }
    const TRect old{Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H};
    const bool moved = x != Attr.X || y != Attr.Y;
    const bool sized = w != Attr.W || h != Attr.H;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    if (!IsWindow() || (!moved && !sized)) return;
    UpdateClientSize();
    if (IsWindowVisible() || (IsChild() && parent && parent->IsWindowVisible() && IsShown())) {
        if (IsChild()) {
            // The parent must repaint what the child used to cover. Without repaint, the new place
            // is not marked.
            Wm().InvalidateUnder(parent, old);
            if (repaint) Wm().InvalidateArea(this, {0, 0, Attr.W, Attr.H});
        } else {
            Wm().MarkDesktopChanged();
            // A top-level window that only moved keeps its picture in its buffer, so the desktop
            // alone changes.
            if (sized) Wm().InvalidateArea(this, {0, 0, Attr.W, Attr.H});
        }
    }
    // Both messages go out after Attr and clientSize are updated, so handlers see the new
    // geometry. WM_MOVE carries the client area's screen origin, not Attr.X and Attr.Y.
    if (moved) SendMessage(WM_MOVE, 0, MakePointParam(ClientToScreen({0, 0})));
    // Height goes in the high word and width in the low: 640 by 480 becomes 0x01E00280.
    if (sized) SendMessage(WM_SIZE, 0, (int64_t(clientSize.cy) << 16) | uint16_t(clientSize.cx));
}

void TWindow::Show(int cmd) {
    const bool show = cmd != SW_HIDE;
    if (show == IsShown()) return;
    if (show)
        Attr.Style |= WS_VISIBLE;
    else
        Attr.Style &= ~WS_VISIBLE;
    // Before creation only the style bit changes, and Create acts on it.
    if (!IsWindow()) return;
    SendMessage(WM_SHOWWINDOW, show ? 1 : 0);
    if (IsChild()) {
        Wm().InvalidateUnder(parent, {Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H});
    } else {
        Wm().MarkDesktopChanged();
        // SW_SHOWNA shows the window without taking activation from another.
        if (show && cmd != SW_SHOWNA) Wm().Activate(this);
    }
    if (show)
        Invalidate();
    else if (TWindow* f = Wm().Focus(); f && (f == this || f->TopLevel() == this))
        Wm().SetFocus(nullptr);
}

// Each parent up to the top level must be shown too. An owned popup does not depend on its owner
// here, as the walk ends at the first window that is not a child.
bool TWindow::IsWindowVisible() const {
    if (!IsWindow()) return false;
    for (const TWindow* w = this; w; w = w->IsChild() ? w->parent : nullptr)
        if (!w->IsShown()) return false;
    return true;
}

// Returns whether the window was disabled before the call, not whether the call succeeded.
bool TWindow::EnableWindow(bool enable) {
    const bool wasDisabled = (Attr.Style & WS_DISABLED) != 0;
    if (enable)
        Attr.Style &= ~WS_DISABLED;
    else
        Attr.Style |= WS_DISABLED;
    // Equal values mean the state really flipped: disabled before and enabled now, or the reverse.
    // Repeating a state sends nothing.
    if (IsWindow() && wasDisabled == enable) {
        SendMessage(WM_ENABLE, enable ? 1 : 0);
        Invalidate();
    }
    return wasDisabled;
}

bool TWindow::IsWindowEnabled() const {
    for (const TWindow* w = this; w; w = w->IsChild() ? w->parent : nullptr)
        if (w->Attr.Style & WS_DISABLED) return false;
    return true;
}

void TWindow::SetCaption(const std::string& cp932) {
    title = cp932;
    // The caption lies outside the client area, so the whole window is marked and not just what
    // Invalidate covers.
    if (IsWindow() && !IsChild()) Wm().InvalidateArea(this, {0, 0, Attr.W, Attr.H});
}

void TWindow::Invalidate(bool erase) {
    InvalidateRect(GetClientRect(), erase);
}

void TWindow::InvalidateRect(const TRect& r, bool) {
    // Every repaint erases first, so the erase flag needs no record.
    if (!IsWindow()) return;
    const TRect in = NonClientInsets();
    // Cut to the client area first, then shifted by the insets into whole-window coordinates, so
    // the frame is never marked from here.
    Wm().InvalidateArea(this, r.Intersect(GetClientRect()).Offset(in.left, in.top));
}

void TWindow::UpdateWindow() {
    if (IsWindow()) Wm().PaintTopLevel(TopLevel());
}

// Moves the pixels already in the top-level buffer and marks only the uncovered strips. Scrolling
// a 100 high client by dy = -10 copies rows 10 to 100 up to 0 to 90 and marks 90 to 100.
void TWindow::ScrollWindow(int dx, int dy) {
    if (!IsWindowVisible() || (!dx && !dy)) return;
    const TRect client = GetClientRect();
    bool hasChildren = false;
    for (const TWindow* c : children) hasChildren |= c->IsChild() && c->IsWindow() && c->IsShown();
    TWindow* top = TopLevel();
    const TRect area = WindowAreaInTopLevel(this);
    const TPoint origin = ClientToScreen({0, 0}) - top->ClientToScreen({0, 0});
    const TRect in = top->NonClientInsets();
    // Client area in buffer coordinates: the origin relative to the top level's client area, plus
    // that window's own insets, cut to the area this window may show.
    const TRect shown = client.Offset(origin).Offset(in.left, in.top).Intersect(area);
    const TRect kept = shown.Offset(dx, dy).Intersect(shown);
    // Children would move with the picture; they are painted afresh instead.
    if (hasChildren || kept.IsEmpty() || !top->dirty.IsEmpty()) {
        Invalidate();
        return;
    }
    // Source and target overlap, so copying within one surface could read pixels already
    // overwritten.
    const Surface copy = top->buffer;
    top->buffer.Blit(copy, kept.Offset(-dx, -dy), kept.TopLeft());
    Wm().MarkDesktopChanged();
    // The strips the picture left.
    const TRect keptClient = client.Offset(dx, dy).Intersect(client);
    if (dy > 0) InvalidateRect({client.left, client.top, client.right, keptClient.top});
    if (dy < 0) InvalidateRect({client.left, keptClient.bottom, client.right, client.bottom});
    if (dx > 0) InvalidateRect({client.left, client.top, keptClient.left, client.bottom});
    if (dx < 0) InvalidateRect({keptClient.right, client.top, client.right, client.bottom});
}

// Runs the handler before returning and bypasses the queue. That is why lParam may point to a
// caller's local, as WM_WINDOWPOSCHANGING does.
int64_t TWindow::SendMessage(uint32_t code, uint64_t wParam, int64_t lParam) {
    Message m;
    m.target = handle;
    m.code = code;
    m.wParam = wParam;
    m.lParam = lParam;
    m.pt = Wm().CursorPos();
    m.time = GetTickCount();
    return WindowProc(m);
}

// Handled later, so lParam must not point to anything that ends with the caller.
void TWindow::PostMessage(uint32_t code, uint64_t wParam, int64_t lParam) {
    if (!IsWindow()) return;
    Message m;
    m.target = handle;
    m.code = code;
    m.wParam = wParam;
    m.lParam = lParam;
    m.pt = Wm().CursorPos();
    m.time = GetTickCount();
    Platform::Get().Queue().Post(m);
}

bool TWindow::PreProcessMsg(Message&) {
    return false;
}

int64_t TWindow::WindowProc(const Message& m) {
    // Unpacked for every message, but meaningful only in the cases that use them; elsewhere lParam
    // may be a handle or a pointer.
    const TPoint p = PointFromParam(m.lParam);
    const uint32_t keys = static_cast<uint32_t>(m.wParam);
    const uint32_t repeat = static_cast<uint32_t>(m.lParam & 0xFFFF);
    const uint32_t flags = static_cast<uint32_t>((m.lParam >> 16) & 0xFFFF);
    // Comes before the switch: when it takes the message, no mouse handler sees it.
    if (TrackMouse(m)) return 0;
    switch (m.code) {
        case WM_MOUSEMOVE:
            EvMouseMove(keys, p);
            return 0;
        case WM_LBUTTONDOWN:
            EvLButtonDown(keys, p);
            return 0;
        case WM_LBUTTONUP:
            EvLButtonUp(keys, p);
            return 0;
        case WM_RBUTTONDOWN:
            EvRButtonDown(keys, p);
            return 0;
        case WM_RBUTTONUP:
            EvRButtonUp(keys, p);
            return 0;
        case WM_MBUTTONDOWN:
            EvMButtonDown(keys, p);
            return 0;
        case WM_MBUTTONUP:
            EvMButtonUp(keys, p);
            return 0;
        case WM_KEYDOWN:
            EvKeyDown(keys, repeat, flags);
            return 0;
        case WM_KEYUP:
            EvKeyUp(keys, repeat, flags);
            return 0;
        case WM_SYSKEYDOWN:
            EvSysKeyDown(keys, repeat, flags);
            return 0;
        case WM_SYSKEYUP:
            EvSysKeyUp(keys, repeat, flags);
            return 0;
        case WM_COMMAND:
            // The low word of wParam is the command id and the rest the notification code:
            // 0x00010064 is id 100 with code 1. A command that EvCommand declines goes to
            // DefWindowProc.
            return EvCommand(static_cast<uint32_t>(m.wParam & 0xFFFF),
                             static_cast<WindowId>(m.lParam), static_cast<uint32_t>(m.wParam >> 16))
                       ? 0
                       : DefWindowProc(m);
        case WM_TIMER:
            EvTimer(static_cast<uint32_t>(m.wParam));
            return 0;
        case WM_MOVE:
            EvMove(p);
            return 0;
        case WM_SIZE:
            // The masks keep sizes of 32768 and more from being read as negative.
            EvSize(keys, {p.x & 0xFFFF, (p.y & 0xFFFF)});
            return 0;
        case WM_CLOSE:
            EvClose();
            return 0;
        case WM_ACTIVATE:
            EvActivate(m.wParam != 0);
            return 0;
        case WM_ACTIVATEAPP:
            EvActivateApp(m.wParam != 0);
            return 0;
        case WM_SETFOCUS:
            EvSetFocus(static_cast<WindowId>(m.wParam));
            return 0;
        case WM_KILLFOCUS:
            EvKillFocus(static_cast<WindowId>(m.wParam));
            return 0;
        case WM_SYSCOMMAND:
            EvSysCommand(static_cast<uint32_t>(m.wParam), p);
            return 0;
        case WM_DRAWITEM:
            EvDrawItem(static_cast<uint32_t>(m.wParam),
                       *reinterpret_cast<const DRAWITEMSTRUCT*>(m.lParam));
            return 1;
        case WM_HSCROLL:
        case WM_VSCROLL: {
            const uint32_t code = static_cast<uint32_t>(m.wParam & 0xFFFF);
            // The position has 32 bits above the code, so 100000 passes whole; the casts bring
            // back its sign.
            const int pos = static_cast<int32_t>(static_cast<uint32_t>(m.wParam >> 16));
            if (m.code == WM_HSCROLL)
                EvHScroll(code, pos, static_cast<WindowId>(m.lParam));
            else
                EvVScroll(code, pos, static_cast<WindowId>(m.lParam));
            return 0;
        }
        case WM_GETMINMAXINFO:
            EvGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(m.lParam));
            return 0;
        case WM_WINDOWPOSCHANGING:
            EvWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(m.lParam));
            return 0;
        case WM_QUERYNEWPALETTE:
            return EvQueryNewPalette() ? 1 : 0;
        case WM_PALETTECHANGED:
            EvPaletteChanged(static_cast<WindowId>(m.wParam));
            return 0;
        case WM_INITMENUPOPUP:
            EvInitMenuPopup(reinterpret_cast<TMenu*>(m.wParam),
                            static_cast<uint32_t>(m.lParam & 0xFFFF), (m.lParam >> 16) != 0);
            return 0;
        case WM_NCLBUTTONDOWN: {
            // The point is in screen coordinates, while the hit test wants it relative to the
            // window's corner.
            const TRect wr = GetWindowRect();
            if (!EvNcLButtonDown(NcHitTest({p.x - wr.left, p.y - wr.top}), p))
                return DefWindowProc(m);
            return 0;
        }
        default:
            return DefWindowProc(m);
    }
}

int64_t TWindow::DefWindowProc(const Message& m) {
    switch (m.code) {
        case WM_SYSKEYDOWN:
            // Alt+F4 is the top-level window's close command.
            if (m.wParam == VK_F4) {
                // Posted, not sent, so the window closes only after this key message has been
                // dealt with.
                if (TopLevel()->IsWindow()) TopLevel()->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
            } else if (m.wParam == VK_F10) {
                PassKeyMenu(0);
            } else if (m.wParam != VK_MENU && (m.lParam & kAltDown)) {
                // Any other key held with Alt is offered to the menus; a key of 0 stands for the
                // menu bar itself, with no letter chosen.
                PassKeyMenu(uint32_t(m.wParam));
            }
            return 0;
        case WM_SYSKEYUP:
            // Alt pressed and released with no other key between works the menu bar.
            if (m.wParam == VK_MENU && Wm().AltAlone()) PassKeyMenu(0);
            return 0;
        case WM_CLOSE:
            CloseWindow();
            return 0;
        default:
            return 0;
    }
}

bool TWindow::SetTimer(uint32_t id, uint32_t periodMs) {
    if (!IsWindow()) return false;
    Platform::Get().Timers().Set(handle, id, periodMs, Platform::Get().Now());
    return true;
}

bool TWindow::KillTimer(uint32_t id) {
    return IsWindow() && Platform::Get().Timers().Kill(handle, id);
}

void TWindow::SetCapture() {
    if (!IsWindow()) return;
    Wm().capture = handle;
    // Marks the capture as asked for by a window.
    Wm().implicitCapture = false;
}

void TWindow::ReleaseCapture() {
    // Only the holder can let go, so a late release does not take the capture from another window.
    if (Wm().capture == handle) Wm().capture = 0;
}

void TWindow::SetFocus() {
    Wm().SetFocus(this);
}

// Gives -1 when there is no window or no application to run the loop.
int TWindow::BeginModal() {
    TApplication* app = TApplication::Current();
    if (!IsWindow() || !app) return -1;
    return app->RunModal(*this);
}

// Only records the result and raises the flag; the window stays until it is destroyed.
void TWindow::EndModal(int result) {
    modalResult = result;
    modalEnded = true;
}

// One refusal anywhere below is enough, and it stops the asking. Owned windows are asked as well
// as children.
bool TWindow::CanClose() {
    for (TWindow* c : children)
        if (c->IsWindow() && !c->CanClose()) return false;
    return true;
}

void TWindow::CloseWindow(int retVal) {
    // Asked before anything is torn down, so a refusal leaves the window as it was.
    if (!CanClose()) return;
    // A window running modally lives on its caller's stack.
    const bool deleteIt = IsFlagSet(wfDeleteOnClose) && !modalRunning;
    Destroy(retVal);
    // Deletion is put off because the close often comes from one of this object's own handlers,
    // which still has to return.
    if (deleteIt) Wm().DeleteLater(this);
}

// Every live child gets its turn even after one has asked for more. The list is copied since a
// child's work may change it.
bool TWindow::IdleAction(long idleCount) {
    bool more = false;
    for (TWindow* c : std::vector<TWindow*>(children))
        if (c->IsWindow() && c->IdleAction(idleCount)) more = true;
    return more;
}

void TWindow::Paint(TDC&, bool, TRect&) {}

bool TWindow::EvEraseBkgnd(TDC& dc) {
    dc.FillRect(GetClientRect(), BkgndColor);
    return true;
}

// Empty handlers, so a derived window overrides just the ones it needs; WindowProc still answers 0
// for them.
void TWindow::EvMouseMove(uint32_t, TPoint) {}
void TWindow::EvLButtonDown(uint32_t, TPoint) {}
void TWindow::EvLButtonUp(uint32_t, TPoint) {}
void TWindow::EvRButtonDown(uint32_t, TPoint) {}
void TWindow::EvRButtonUp(uint32_t, TPoint) {}
void TWindow::EvMButtonDown(uint32_t, TPoint) {}
void TWindow::EvMButtonUp(uint32_t, TPoint) {}
void TWindow::EvKeyDown(uint32_t, uint32_t, uint32_t) {}
void TWindow::EvKeyUp(uint32_t, uint32_t, uint32_t) {}

// An override that does not call this one also switches off Alt+F4 and the menu keys for the
// window.
void TWindow::EvSysKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) {
    DefKeyProc(WM_SYSKEYDOWN, key, repeat, flags);
}

void TWindow::EvSysKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) {
    DefKeyProc(WM_SYSKEYUP, key, repeat, flags);
}

// Packs repeat and flags back into one lParam: 1 and 0x2000 give 0x20000001, where kAltDown is set
// again. It calls DefWindowProc directly, as WindowProc would lead back to the handler without
// end.
void TWindow::DefKeyProc(uint32_t code, uint32_t key, uint32_t repeat, uint32_t flags) {
    Message m;
    m.target = handle;
    m.code = code;
    m.wParam = key;
    m.lParam = int64_t(repeat) | (int64_t(flags) << 16);
    DefWindowProc(m);
}

bool TWindow::EvKeyMenu(uint32_t) {
    return false;
}

void TWindow::PassKeyMenu(uint32_t key) {
    // Starts at the window's own top level and climbs from owner to owner until one takes the key.
    // It stops at the first window outside the modal scope, so a dialog cannot work the menus of
    // windows it blocks.
    for (TWindow* w = TopLevel(); w && w->IsWindow() && Wm().InModalScope(w);
         w = w->parent ? w->parent->TopLevel() : nullptr)
        if (w->EvKeyMenu(key)) return;
}

bool TWindow::EvCommand(uint32_t, WindowId, uint32_t) {
    return false;
}
void TWindow::EvTimer(uint32_t) {}
void TWindow::EvMove(TPoint) {}
void TWindow::EvSize(uint32_t, TSize) {}
// Override to react to the close box: CloseWindow still asks CanClose, so the default may leave
// the window open.
void TWindow::EvClose() {
    CloseWindow();
}
void TWindow::EvActivate(bool) {}
void TWindow::EvActivateApp(bool) {}
void TWindow::EvSetFocus(WindowId) {}
void TWindow::EvKillFocus(WindowId) {}

void TWindow::EvSysCommand(uint32_t cmd, TPoint) {
    // The low four bits are ignored, so 0xF061 counts as SC_CLOSE, 0xF060. WM_CLOSE then leads to
    // EvClose.
    if ((cmd & 0xFFF0) == SC_CLOSE) SendMessage(WM_CLOSE);
}

void TWindow::EvDrawItem(uint32_t, const DRAWITEMSTRUCT&) {}
void TWindow::EvHScroll(uint32_t, int, WindowId) {}
void TWindow::EvVScroll(uint32_t, int, WindowId) {}
void TWindow::EvGetMinMaxInfo(MINMAXINFO&) {}
void TWindow::EvWindowPosChanging(WINDOWPOS&) {}
// False makes WindowProc answer 0 to WM_QUERYNEWPALETTE.
bool TWindow::EvQueryNewPalette() {
    return false;
}
void TWindow::EvPaletteChanged(WindowId) {}
void TWindow::EvCommandEnable(TCommandEnabler&) {}
void TWindow::EvInitMenuPopup(TMenu*, uint32_t, bool) {}
