/*
 * Takes raw input from the platform, turns it into window messages, and paints the top-level
 * windows into one desktop surface. HandleInput only queues mouse and key events; RouteInput picks
 * their target when they are taken from the queue, so focus, capture and modal state are those
 * left by earlier messages. Invalidation collects dirty rectangles per top-level window, and
 * Compose repaints them from bottom to top and copies the buffers to the desktop. Handlers called
 * on the way may close windows, so much of the code keeps a handle and looks it up again with Find
 * before going on.
 */
#include "platform/ui/window_manager.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"

namespace {
const TColor kDesktopColour(0, 96, 96);

// In the parent's client coordinates for a child, in desktop coordinates for a top-level window;
// compare it only with points and rectangles of the same space.
TRect WindowBounds(const TWindow* w) {
    return TRect::FromSize(w->Attr.X, w->Attr.Y, w->Attr.W, w->Attr.H);
}

// The child of `w` (in its client coordinates) under p, topmost first.
TWindow* ChildAt(const TWindow* w, TPoint clientPt) {
    // The list runs from bottom to top, so the reverse walk meets the uppermost child first.
    const auto& kids = w->GetChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        TWindow* c = *it;
        // Owned top-level windows share this list and are placed in desktop coordinates, so the
        // IsChild test must come before the bounds are compared.
        if (c->IsChild() && c->IsWindow() && c->IsShown() && WindowBounds(c).Contains(clientPt))
            return c;
    }
    return nullptr;
}
}  // namespace

// Where a window's rectangle starts in its top-level window's buffer.
TPoint OriginInTopLevel(const TWindow* w) {
    // Each step adds the position in the parent's client area and the parent's left and top
    // insets. A child at (10, 20) in a top-level window with insets 4 and 23 starts at (14, 43).
    // The top-level window's own desktop position is left out.
    TPoint o{};
    for (const TWindow* c = w; c->IsChild() && c->GetParent(); c = c->GetParent()) {
        const TRect in = c->GetParent()->NonClientInsets();
        o = o + TPoint{c->Attr.X + in.left, c->Attr.Y + in.top};
    }
    return o;
}

// The part of the window that its ancestors' client areas let through, in top-level coordinates.
// It is empty when the window is scrolled or moved fully outside one of them; overlapping siblings
// are not taken off.
TRect WindowAreaInTopLevel(TWindow* w) {
    TRect area = TRect::FromSize(0, 0, w->Attr.W, w->Attr.H).Offset(OriginInTopLevel(w));
    for (const TWindow* c = w; c->IsChild() && c->GetParent(); c = c->GetParent()) {
        const TWindow* p = c->GetParent();
        const TRect in = p->NonClientInsets();
        const TRect client = p->GetClientRect().Offset(OriginInTopLevel(p)).Offset(in.left, in.top);
        area = area.Intersect(client);
    }
    return area;
}

namespace {
// WM_KEYINPUT lParam.
constexpr int64_t kKeyInputDown = 1, kKeyInputAlt = 2;
}  // namespace

TWindowManager::TWindowManager(TSize desktopSize)
    : desktop(desktopSize.cx, desktopSize.cy, kDesktopColour) {}

// Also serves as the test for whether a window still exists: after Unregister its handle finds
// nothing.
TWindow* TWindowManager::Find(WindowId id) const {
    if (!id) return nullptr;
    auto it = windows.find(id);
    return it == windows.end() ? nullptr : it->second;
}

WindowId TWindowManager::Register(TWindow* w) {
    const WindowId id = nextHandle++;
    windows[id] = w;
    return id;
}

// Needs the handle still set on the window, since the map entry, capture, focus and activation are
// all matched by it. The window leaves both lists before a successor is sought, so it cannot be
// chosen itself.
void TWindowManager::Unregister(TWindow* w) {
    const WindowId id = w->GetHandle();
    windows.erase(id);
    std::erase(topLevels, w);
    if (capture == id) capture = 0;
    if (focus == id) focus = 0;
    if (active == id) {
        active = 0;
        // The owner, or else the top visible window, becomes active.
        TWindow* next = w->GetParent() ? w->GetParent()->TopLevel() : nullptr;
        // An owner that is closed or hidden does not qualify; the stack is then searched from its
        // end, where the frontmost window is. If none is shown, `active` stays 0.
        if (!next || !next->IsWindow() || !next->IsShown()) {
            next = nullptr;
            for (auto it = topLevels.rbegin(); it != topLevels.rend(); ++it)
                if ((*it)->IsShown()) {
                    next = *it;
                    break;
                }
        }
        if (next && next->IsWindow()) Activate(next);
    }
}

void TWindowManager::AddTopLevel(TWindow* w) {
    // The buffer waits for the first paint: a window never shown (a battle nobody watches)
    // never has one.
    topLevels.push_back(w);
    // The whole window starts dirty, in its own coordinates, so the first paint covers all of it.
    w->dirty.Clear();
    w->dirty.Add({0, 0, w->Attr.W, w->Attr.H});
}

// Accepts a child window too and raises the top-level window it is drawn in. A window that is not
// in the stack is left alone.
void TWindowManager::BringToTop(TWindow* w) {
    w = w->TopLevel();
    auto it = std::find(topLevels.begin(), topLevels.end(), w);
    if (it == topLevels.end()) return;
    topLevels.erase(it);
    // Found only after the erase, which invalidates iterators from the erased place on.
    auto at = topLevels.end();
    // Topmost windows form the end of the stack, and an ordinary window goes in just before the
    // first of them: raising A in [A, B, T], with T topmost, gives [B, A, T].
    if (!(w->Attr.ExStyle & WS_EX_TOPMOST))
        at = std::find_if(topLevels.begin(), topLevels.end(),
                          [](const TWindow* t) { return (t->Attr.ExStyle & WS_EX_TOPMOST) != 0; });
    topLevels.insert(at, w);
    RaiseOwnedWindows(w);
    desktopChanged = true;
}

// Owned windows stay above their owner, also those owned by one of its child windows.
void TWindowManager::RaiseOwnedWindows(TWindow* w) {
    // BringToTop calls back into this method, so windows owned by owned windows rise as well, each
    // after its owner.
    for (TWindow* c : std::vector<TWindow*>(w->GetChildren())) {
        if (!c->IsWindow()) continue;
        if (c->IsChild())
            RaiseOwnedWindows(c);
        else
            BringToTop(c);
    }
}

// Unlike BringToTop, this does not look up the top-level window of a child, and owned windows keep
// their places.
void TWindowManager::SendToBottom(TWindow* w) {
    auto it = std::find(topLevels.begin(), topLevels.end(), w);
    if (it == topLevels.end()) return;
    topLevels.erase(it);
    topLevels.insert(topLevels.begin(), w);
    desktopChanged = true;
}

// Queues the object once only, as a second entry would delete it twice.
void TWindowManager::DeleteLater(TWindow* w) {
    if (std::any_of(pendingDeletes.begin(), pendingDeletes.end(),
                    [w](const PendingDelete& p) { return p.window == w; }))
        return;
    // The entry is due when the dispatch depth falls below the recorded one. Queued at depth 2, in
    // a nested loop, it goes when the depth returns to 1. Queued at depth 0 it is recorded as 1
    // and waits for the end of the next outermost dispatch.
    pendingDeletes.push_back({w, std::max(dispatchDepth, 1)});
}

// Needed when a queued object is deleted some other way; otherwise LeaveDispatch would delete it
// again.
void TWindowManager::CancelDelete(TWindow* w) {
    std::erase_if(pendingDeletes, [w](const PendingDelete& p) { return p.window == w; });
}

void TWindowManager::LeaveDispatch() {
    --dispatchDepth;
    for (;;) {
        // The search starts afresh after each delete, because a destructor may change the queue
        // and invalidate the iterator. For the same reason the entry is removed before its window
        // is deleted.
        auto it = std::find_if(pendingDeletes.begin(), pendingDeletes.end(),
                               [this](const PendingDelete& p) { return p.depth > dispatchDepth; });
        if (it == pendingDeletes.end()) return;
        TWindow* w = it->window;
        pendingDeletes.erase(it);
        delete w;  // its destructor may close and queue others
    }
}

void TWindowManager::Activate(TWindow* top) {
    top = top ? top->TopLevel() : nullptr;
    if (!top || !top->IsWindow()) return;
    // Done even when the window is already active, so that activating it again still raises it.
    BringToTop(top);
    if (active == top->GetHandle()) return;
    TWindow* old = Find(active);
    // Set before the messages go out, so handlers already see the new active window.
    active = top->GetHandle();
    if (old) {
        old->SendMessage(WM_ACTIVATE, 0);
        if (old->IsWindow()) InvalidateArea(old, old->CaptionRect());
    }
    // The old window's handler may have closed the new one or activated another; that later
    // activation stands and this one stops.
    if (Find(active) != top) return;
    top->SendMessage(WM_ACTIVATE, 1);
    if (!top->IsWindow()) return;
    InvalidateArea(top, top->CaptionRect());
    // A window coming forward may realise its palette.
    top->SendMessage(WM_QUERYNEWPALETTE);
    // A focus already inside the window is kept, such as one that its WM_ACTIVATE handler gave to
    // a child.
    TWindow* f = Focus();
    if (!f || f->TopLevel() != top) SetFocus(top);
}

void TWindowManager::SetFocus(TWindow* w) {
    const WindowId to = w ? w->GetHandle() : 0;
    if (to == focus) return;
    TWindow* old = Find(focus);
    // Changed before the messages are sent, so a handler that sets the focus to the same window
    // again returns at once instead of recursing.
    focus = to;
    if (old) old->SendMessage(WM_KILLFOCUS, to);
    if (w) w->SendMessage(WM_SETFOCUS, old ? old->GetHandle() : 0);
}

TWindow* TWindowManager::WindowFromPoint(TPoint p) const {
    for (auto it = topLevels.rbegin(); it != topLevels.rend(); ++it) {
        TWindow* w = *it;
        // A disabled top-level window is still found here; RouteMouse then drops the event, so it
        // does not reach the windows below.
        if (!w->IsShown() || w->IsFlagSet(wfMouseTransparent) || !WindowBounds(w).Contains(p))
            continue;
        // Descend into the child under the point, through client areas only. A disabled child
        // is passed over: its parent hears the mouse in its place.
        for (;;) {
            const TPoint c = w->ScreenToClient(p);
            // A point on the frame or a window scroll bar ends the descent, and the window itself
            // gets the message as a non-client one.
            if (!w->GetClientRect().Contains(c)) return w;
            TWindow* child = ChildAt(w, c);
            if (!child || !child->IsWindowEnabled()) return w;
            w = child;
        }
    }
    return nullptr;
}

// Only the innermost modal run counts. Walking up through GetParent crosses from owned windows to
// their owners, so a message box owned by a modal dialog takes input while the dialog's own owner
// does not.
bool TWindowManager::InModalScope(const TWindow* w) const {
    if (modalStack.empty() || !w) return true;
    const TWindow* modal = Find(modalStack.back());
    if (!modal) return true;
    // The modal window, its children and the windows it owns take input.
    for (const TWindow* x = w; x; x = x->GetParent())
        if (x == modal) return true;
    return false;
}

TWindow* TWindowManager::InputTarget() const {
    // The innermost modal window that still exists takes input; handles of closed ones are passed
    // over.
    for (auto it = modalStack.rbegin(); it != modalStack.rend(); ++it)
        if (TWindow* m = Find(*it)) return m;
    for (auto it = topLevels.rbegin(); it != topLevels.rend(); ++it)
        if ((*it)->IsShown() && (*it)->IsWindowEnabled()) return *it;
    return nullptr;
}

// Fills in the message for the target: client coordinates inside its client area, desktop
// coordinates and a WM_NC code on its frame. Returns false when the frame has no matching code, as
// for the middle button, and the message is then to be dropped.
bool TWindowManager::MouseMessage(Message& m, uint32_t code, TWindow* target, TPoint desktopPt,
                                  bool ignoreCapture) const {
    m.target = target->GetHandle();
    m.pt = desktopPt;
    // RouteMouse has already updated `buttons`, so a press includes its own button and a release
    // does not.
    uint32_t keys = buttons;
    if (keyDown[VK_SHIFT]) keys |= MK_SHIFT;
    if (keyDown[VK_CONTROL]) keys |= MK_CONTROL;
    const TPoint c = target->ScreenToClient(desktopPt);
    // A captured window hears the mouse as client messages even outside its client area, so
    // coordinates may be negative: with the client origin at (100, 50), a pointer at (90, 60)
    // gives (-10, 10).
    const bool inClient =
        target->GetClientRect().Contains(c) || (!ignoreCapture && Find(capture) == target);
    if (inClient) {
        m.code = code;
        m.wParam = keys;
        m.lParam = MakePointParam(c);
    } else {
        // Outside the client: the frame's own parts (caption, borders).
        switch (code) {
            case WM_MOUSEMOVE:
                m.code = WM_NCMOUSEMOVE;
                break;
            case WM_LBUTTONDOWN:
                m.code = WM_NCLBUTTONDOWN;
                break;
            case WM_LBUTTONUP:
                m.code = WM_NCLBUTTONUP;
                break;
            case WM_RBUTTONDOWN:
                m.code = WM_NCRBUTTONDOWN;
                break;
            case WM_RBUTTONUP:
                m.code = WM_NCRBUTTONUP;
                break;
            default:
                return false;
        }
        m.lParam = MakePointParam(desktopPt);
    }
    return true;
}

// Rewrites a queued input message in place; other messages pass unchanged. False means that no
// window takes the mouse event.
bool TWindowManager::RouteInput(Message& m) {
    if (m.code == WM_MOUSEINPUT) return RouteMouse(m);
    if (m.code == WM_KEYINPUT) RouteKey(m);
    return true;
}

void TWindowManager::RouteKey(Message& m) {
    // Both flags must be read before lParam is overwritten below.
    const bool down = (m.lParam & kKeyInputDown) != 0, alt = (m.lParam & kKeyInputAlt) != 0;
    // The key state changes when the program takes the key's message (NoteKey).
    TWindow* target = Focus();
    if (!target) target = Active();
    // A focus outside the modal scope gives way to the modal window, so typing cannot reach a
    // blocked window.
    if (target && !InModalScope(target)) target = InputTarget();
    if (!target) target = InputTarget();
    // With no window shown the key still reaches the application (its help key).
    m.target = target ? target->GetHandle() : 0;
    const bool sys = alt || m.wParam == VK_MENU || m.wParam == VK_F10;
    m.code = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // Windows layout: repeat count 1 in the low bits and the Alt state in bit 29, so a key with
    // Alt held gives 0x20000001.
    m.lParam = 1 | (alt ? (int64_t(1) << 29) : 0);
    m.pt = cursor;
}

bool TWindowManager::RouteMouse(Message& m) {
    // Unpacked first, because MouseMessage reuses the same message for its result.
    const InputEvent e{InputEvent::Kind(m.wParam), m.pt, int(m.lParam)};
    cursor = e.pt;
    static const uint32_t kFlag[3] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
    static const uint32_t kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    static const uint32_t kUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
    static const uint32_t kVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    // The button number indexes the tables above, so it is kept between 0 and 2.
    const int b = std::clamp(e.button, 0, 2);
    bool freshCapture = false;
    TWindow* target = Find(capture);
    if (!target) target = WindowFromPoint(e.pt);
    uint32_t code = WM_MOUSEMOVE;
    if (e.kind == InputEvent::ButtonDown) {
        // A click while Alt is held means that Alt was not pressed alone. The button state is
        // updated before the target is checked, so it stays right even for events that are
        // dropped.
        altAlone = false;
        buttons |= kFlag[b];
        keyDown[kVk[b]] = true;
        code = kDown[b];
    } else if (e.kind == InputEvent::ButtonUp) {
        buttons &= ~kFlag[b];
        keyDown[kVk[b]] = false;
        code = kUp[b];
    }
    if (!target || !InModalScope(target) || !target->IsWindowEnabled()) {
        if (e.kind == InputEvent::ButtonUp && implicitCapture && !buttons) capture = 0;
        return false;
    }
    // The nearest window with a cursor of its own decides, searching from the target up to its
    // top-level window; none leaves null, the arrow. During a capture the shape stays as it was.
    if (e.kind == InputEvent::MouseMove && !capture) {
        const TCursor* shape = nullptr;
        for (const TWindow* w = target; w && !shape; w = w->IsChild() ? w->GetParent() : nullptr)
            shape = w->GetCursor();
        cursorShape = shape;
    }
    if (e.kind == InputEvent::ButtonDown) {
        // Activation and restacking run handlers that may close the pressed window, so it is kept
        // by handle and looked up again.
        const WindowId pressed = target->GetHandle();
        Activate(target);
        // A child frame (an MDI child) pressed comes to the top of its siblings, as its
        // position policy allows.
        for (TWindow* w = Find(pressed); w && w->IsChild(); w = w->GetParent())
            if ((w->Attr.Style & WS_CAPTION) == WS_CAPTION)
                w->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        target = Find(pressed);
        if (!target) return false;
        // The window pressed keeps the mouse until the last button is released.
        if (!capture) {
            capture = target->GetHandle();
            implicitCapture = true;
            // Passed on as ignoreCapture. Without it, a press on the caption would count as a
            // client press, since its window has just taken the capture, and the frame would not
            // get WM_NCLBUTTONDOWN.
            freshCapture = true;
        }
    }
    // The press that starts an implicit capture still tells client from frame.
    const bool sent = MouseMessage(m, code, target, e.pt, freshCapture);
    // Done after MouseMessage, so the release itself still goes out under the capture. With left
    // and right both held, releasing one leaves the other in `buttons` and the capture goes on.
    if (e.kind == InputEvent::ButtonUp && implicitCapture && !buttons) {
        capture = 0;
        implicitCapture = false;
    }
    return sent;
}

void TWindowManager::HandleInput(const InputEvent& e) {
    MessageQueue& q = Platform::Get().Queue();
    switch (e.kind) {
        case InputEvent::MouseMove:
        case InputEvent::ButtonDown:
        case InputEvent::ButtonUp: {
            // Routed when taken (RouteMouse), after the messages queued before it.
            Message m;
            m.code = WM_MOUSEINPUT;
            m.wParam = uint64_t(e.kind);
            m.lParam = e.button;
            m.pt = e.pt;
            m.time = GetTickCount();
            q.Post(m);
            return;
        }
        case InputEvent::KeyDown:
        case InputEvent::KeyUp: {
            // Routed when taken (RouteKey), to the focus the messages before it left.
            Message m;
            m.code = WM_KEYINPUT;
            m.wParam = e.vk;
            m.lParam =
                (e.kind == InputEvent::KeyDown ? kKeyInputDown : 0) | (e.alt ? kKeyInputAlt : 0);
            m.time = GetTickCount();
            q.Post(m);
            return;
        }
        case InputEvent::Activate:
        case InputEvent::Deactivate: {
            const bool on = e.kind == InputEvent::Activate;
            // A repeated notice of the same state is ignored, so the application and windows hear
            // only real changes.
            if (on == appActive) return;
            appActive = on;
            if (!on) {
                // Key releases that go to another program are not seen here; without this, a Shift
                // held while switching away would seem to stay down.
                keyDown.fill(false);
                altAlone = false;
            }
            if (TApplication* app = TApplication::Current()) app->EvActivateApp(on);
            for (TWindow* w : std::vector<TWindow*>(topLevels))
                if (w->IsWindow()) w->PostMessage(WM_ACTIVATEAPP, on ? 1 : 0);
            return;
        }
        case InputEvent::QuitRequest: {
            // Closing the real window is the main window's close box.
            if (TApplication* app = TApplication::Current();
                app && app->GetMainWindow() && app->GetMainWindow()->IsWindow())
                app->GetMainWindow()->PostMessage(WM_CLOSE);
            return;
        }
    }
}

// The rectangle is in window coordinates, frame included. For a window starting at (14, 43), {0,
// 0, 50, 20} becomes {14, 43, 64, 63}, cut to what its ancestors show. Nothing is painted yet; the
// area is only noted in the top-level window.
void TWindowManager::InvalidateArea(TWindow* w, const TRect& windowRect) {
    if (!w->IsWindowVisible()) return;
    TWindow* top = w->TopLevel();
    const TRect r = windowRect.Offset(OriginInTopLevel(w)).Intersect(WindowAreaInTopLevel(w));
    if (r.IsEmpty()) return;
    top->dirty.Add(r);
    desktopChanged = true;
}

// Takes a rectangle in the parent's client coordinates, for instance one that a child has left,
// and keeps it off the parent's frame. With no parent only the desktop has to be composed again,
// as the window buffers still hold their pictures.
void TWindowManager::InvalidateUnder(TWindow* p, const TRect& r) {
    if (!p) {
        desktopChanged = true;
        return;
    }
    const TRect in = p->NonClientInsets();
    InvalidateArea(p,
                   r.Offset(in.left, in.top)
                       .Intersect({in.left, in.top, p->Attr.W - in.right, p->Attr.H - in.bottom}));
}

void TWindowManager::NoteKey(const Message& m) {
    const bool down = m.code == WM_KEYDOWN || m.code == WM_SYSKEYDOWN;
    const bool up = m.code == WM_KEYUP || m.code == WM_SYSKEYUP;
    if ((down || up) && m.wParam < keyDown.size()) keyDown[m.wParam] = down;
    // A press of another key after Alt clears the flag, while releases leave it alone, so it can
    // still be read when Alt comes up.
    if (down) altAlone = m.wParam == VK_MENU;
}

// A change of size makes the whole window dirty, replacing rectangles that were noted for the old
// size.
Surface& TWindowManager::SizedBuffer(TWindow* top) {
    if (top->buffer.Width() != top->Attr.W || top->buffer.Height() != top->Attr.H) {
        top->buffer.Resize(top->Attr.W, top->Attr.H);
        top->dirty.Clear();
        top->dirty.Add({0, 0, top->Attr.W, top->Attr.H});
    }
    return top->buffer;
}

void TWindowManager::PaintTopLevel(TWindow* top) {
    // A buffer of the wrong size calls for painting even when nothing is marked dirty.
    const bool sized = top->buffer.Width() == top->Attr.W && top->buffer.Height() == top->Attr.H;
    if (!top->IsWindow() || (top->dirty.IsEmpty() && sized)) return;
    PaintDirty(top, {});
    desktopChanged = true;  // the buffer changed, the desktop not yet
}

// `covered` is in the window's own coordinates; dirty parts beneath it are left for a later paint.
// The buffer must be sized first, since that may add to the dirty area.
void TWindowManager::PaintDirty(TWindow* top, const std::vector<TRect>& covered) {
    SizedBuffer(top);
    const WindowId id = top->GetHandle();
    for (const TRect& r : top->dirty.TakeUncovered(covered)) {
        if (Find(id) != top) return;  // closed by its own painting
        PaintWindow(top, {0, 0}, r);
    }
}

// `origin` and `clip` are in the top-level buffer's coordinates. The frame is drawn first, then
// background and content, then the children from bottom to top, so later ones cover earlier ones
// where they overlap.
void TWindowManager::PaintWindow(TWindow* w, TPoint origin, TRect clip) {
    const WindowId id = w->GetHandle();
    const TRect area = TRect::FromSize(origin.x, origin.y, w->Attr.W, w->Attr.H).Intersect(clip);
    if (area.IsEmpty()) return;
    Surface& buf = w->TopLevel()->buffer;
    const TRect in = w->NonClientInsets();
    if (in.left || in.top || in.right || in.bottom) {
        TDC dc(buf, origin, area);
        w->PaintNonClient(dc);
    }
    const TPoint co{origin.x + in.left, origin.y + in.top};
    const TRect clientArea =
        TRect::FromSize(co.x, co.y, w->clientSize.cx, w->clientSize.cy).Intersect(area);
    if (clientArea.IsEmpty()) return;
    {
        TDC dc(buf, co, clientArea);
        const bool erased = w->EvEraseBkgnd(dc);
        // Paint gets the area in client coordinates: with the client at (4, 23), {14, 43, 64, 63}
        // becomes {10, 20, 60, 40}.
        TRect rect = clientArea.Offset(-co.x, -co.y);
        if (Find(id) != w) return;  // the window went away while erasing
        // A fresh drawing context, so that settings made on the other one while erasing do not
        // carry over into Paint.
        TDC pdc(buf, co, clientArea);
        w->Paint(pdc, erased, rect);
    }
    if (Find(id) != w) return;
    // Iterates over a copy, because painting a child may change the list. Clipping to this client
    // area keeps children off the frame.
    for (TWindow* c : std::vector<TWindow*>(w->GetChildren()))
        if (c->IsChild() && c->IsWindow() && c->IsShown())
            PaintWindow(c, {co.x + c->Attr.X, co.y + c->Attr.Y}, clientArea);
}

void TWindowManager::Compose() {
    desktop.Fill(desktop.Bounds(), kDesktopColour);
    // Handles are noted up front because painting may close or restack windows while the loop
    // runs.
    std::vector<WindowId> order;
    for (const TWindow* w : topLevels) order.push_back(w->GetHandle());
    for (size_t i = 0; i < order.size(); ++i) {
        TWindow* w = Find(order[i]);
        if (!w || !w->IsShown()) continue;
        // What the windows above hide stays dirty until it shows.
        std::vector<TRect> covered;
        // For a 200 by 100 window at (100, 100) under a 100 by 100 one at (250, 150), the overlap
        // {250, 150, 300, 200} becomes {150, 50, 200, 100} in the lower window's coordinates.
        for (size_t j = i + 1; j < order.size(); ++j)
            if (const TWindow* a = Find(order[j]); a && a->IsShown())
                if (const TRect c = WindowBounds(a).Intersect(WindowBounds(w)); !c.IsEmpty())
                    covered.push_back(c.Offset(-w->Attr.X, -w->Attr.Y));
        PaintDirty(w, covered);
        // The window may have closed while painting, and then there is no buffer to copy.
        if (Find(order[i]) == w)
            desktop.Blit(w->buffer, w->buffer.Bounds(), {w->Attr.X, w->Attr.Y});
    }
}

// Reading clears the flag, so a change is reported to one caller only; a second call returns false
// until something changes again.
bool TWindowManager::TakeDesktopChanged() {
    const bool c = desktopChanged;
    desktopChanged = false;
    return c;
}
