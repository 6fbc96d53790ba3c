#include "platform/ui/window.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"

namespace {
TWindowManager& Wm() {
    return Platform::Get().Windows();
}
}  // namespace

TWindow::TWindow(TWindow* parent_, const std::string& title_) : parent(parent_), title(title_) {
    if (parent) parent->children.push_back(this);
}

TWindow::~TWindow() {
    Destroy();
    // Children are deleted with their parent; each removes itself from our list.
    while (!children.empty()) delete children.back();
    if (parent) parent->RemoveChild(this);
}

void TWindow::RemoveChild(TWindow* child) {
    std::erase(children, child);
}

TWindow* TWindow::TopLevel() {
    TWindow* w = this;
    while (w->IsChild() && w->parent) w = w->parent;
    return w;
}

TWindow* TWindow::ChildWithId(int id) const {
    for (TWindow* c : children) {
        if (c->Attr.Id == id && c->IsChild()) return c;
        if (TWindow* d = c->IsChild() ? c->ChildWithId(id) : nullptr) return d;
    }
    return nullptr;
}

bool TWindow::Create() {
    if (IsWindow()) return true;
    if (IsChild() && (!parent || !parent->IsWindow())) return false;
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

void TWindow::Destroy(int) {
    if (!IsWindow() || destroying) return;
    destroying = true;
    TWindowManager& wm = Wm();
    const bool wasVisible = IsWindowVisible();
    const TRect area{Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H};
    if (modalRunning) EndModal(modalResult);
    CleanupWindow();
    EvDestroy();
    // Owned windows and children go with their parent.
    for (TWindow* c : std::vector<TWindow*>(children)) c->Destroy();
    Platform::Get().Timers().KillAll(handle);
    Platform::Get().Queue().DropFor(handle);
    wm.Unregister(this);
    handle = 0;
    destroying = false;
    if (wasVisible) {
        if (IsChild())
            wm.InvalidateUnder(parent, area);
        else
            wm.MarkDesktopChanged();
    }
    if (TApplication* app = TApplication::Current(); app && app->GetMainWindow() == this)
        app->PostQuit(0);
}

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

void TWindow::UpdateClientSize() {
    const TRect in = NonClientInsets();
    clientSize = {std::max(0, Attr.W - in.left - in.right),
                  std::max(0, Attr.H - in.top - in.bottom)};
}

void TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
    const TRect old{Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H};
    const bool moved = x != Attr.X || y != Attr.Y;
    const bool sized = w != Attr.W || h != Attr.H;
    Attr.X = x;
    Attr.Y = y;
    Attr.W = w;
    Attr.H = h;
    if (!IsWindow()) return;
    UpdateClientSize();
    if (IsWindowVisible() || (IsChild() && parent && parent->IsWindowVisible() && IsShown())) {
        if (IsChild()) {
            Wm().InvalidateUnder(parent, old);
            if (repaint) Invalidate();
        } else {
            Wm().MarkDesktopChanged();
            if (sized) Invalidate();
        }
    }
    if (moved) SendMessage(WM_MOVE, 0, MakePointParam(ClientToScreen({0, 0})));
    if (sized) SendMessage(WM_SIZE, 0, (int64_t(clientSize.cy) << 16) | uint16_t(clientSize.cx));
}

void TWindow::Show(int cmd) {
    const bool show = cmd != SW_HIDE;
    if (show == IsShown()) return;
    if (show)
        Attr.Style |= WS_VISIBLE;
    else
        Attr.Style &= ~WS_VISIBLE;
    if (!IsWindow()) return;
    SendMessage(WM_SHOWWINDOW, show ? 1 : 0);
    if (IsChild()) {
        Wm().InvalidateUnder(parent, {Attr.X, Attr.Y, Attr.X + Attr.W, Attr.Y + Attr.H});
    } else {
        Wm().MarkDesktopChanged();
        if (show && cmd != SW_SHOWNA) Wm().Activate(this);
    }
    if (show)
        Invalidate();
    else if (TWindow* f = Wm().Focus(); f && (f == this || f->TopLevel() == this))
        Wm().SetFocus(nullptr);
}

bool TWindow::IsWindowVisible() const {
    if (!IsWindow()) return false;
    for (const TWindow* w = this; w; w = w->IsChild() ? w->parent : nullptr)
        if (!w->IsShown()) return false;
    return true;
}

bool TWindow::EnableWindow(bool enable) {
    const bool wasDisabled = (Attr.Style & WS_DISABLED) != 0;
    if (enable)
        Attr.Style &= ~WS_DISABLED;
    else
        Attr.Style |= WS_DISABLED;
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
    if (IsWindow() && !IsChild()) Wm().InvalidateArea(this, {0, 0, Attr.W, Attr.H});
}

void TWindow::Invalidate(bool erase) {
    InvalidateRect(GetClientRect(), erase);
}

void TWindow::InvalidateRect(const TRect& r, bool) {
    // Every repaint erases first, so the erase flag needs no record.
    if (!IsWindow()) return;
    const TRect in = NonClientInsets();
    Wm().InvalidateArea(this, r.Intersect(GetClientRect()).Offset(in.left, in.top));
}

void TWindow::UpdateWindow() {
    if (IsWindow()) Wm().PaintTopLevel(TopLevel());
}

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
    const TPoint p = PointFromParam(m.lParam);
    const uint32_t keys = static_cast<uint32_t>(m.wParam);
    const uint32_t repeat = static_cast<uint32_t>(m.lParam & 0xFFFF);
    const uint32_t flags = static_cast<uint32_t>((m.lParam >> 16) & 0xFFFF);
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
        default:
            return DefWindowProc(m);
    }
}

int64_t TWindow::DefWindowProc(const Message& m) {
    switch (m.code) {
        case WM_SYSKEYDOWN:
            // Alt+F4 asks the top-level window to close.
            if (m.wParam == VK_F4 && TopLevel()->IsWindow()) TopLevel()->PostMessage(WM_CLOSE);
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
    Wm().implicitCapture = false;
}

void TWindow::ReleaseCapture() {
    if (Wm().capture == handle) Wm().capture = 0;
}

void TWindow::SetFocus() {
    Wm().SetFocus(this);
}

int TWindow::BeginModal() {
    TApplication* app = TApplication::Current();
    if (!IsWindow() || !app) return -1;
    return app->RunModal(*this);
}

void TWindow::EndModal(int result) {
    modalResult = result;
    modalEnded = true;
}

bool TWindow::CanClose() {
    for (TWindow* c : children)
        if (c->IsWindow() && !c->CanClose()) return false;
    return true;
}

void TWindow::CloseWindow(int retVal) {
    if (CanClose()) Destroy(retVal);
}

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

void TWindow::EvMouseMove(uint32_t, TPoint) {}
void TWindow::EvLButtonDown(uint32_t, TPoint) {}
void TWindow::EvLButtonUp(uint32_t, TPoint) {}
void TWindow::EvRButtonDown(uint32_t, TPoint) {}
void TWindow::EvRButtonUp(uint32_t, TPoint) {}
void TWindow::EvMButtonDown(uint32_t, TPoint) {}
void TWindow::EvMButtonUp(uint32_t, TPoint) {}
void TWindow::EvKeyDown(uint32_t, uint32_t, uint32_t) {}
void TWindow::EvKeyUp(uint32_t, uint32_t, uint32_t) {}

void TWindow::EvSysKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) {
    Message m;
    m.target = handle;
    m.code = WM_SYSKEYDOWN;
    m.wParam = key;
    m.lParam = int64_t(repeat) | (int64_t(flags) << 16);
    DefWindowProc(m);
}

void TWindow::EvSysKeyUp(uint32_t, uint32_t, uint32_t) {}
bool TWindow::EvCommand(uint32_t, WindowId, uint32_t) {
    return false;
}
void TWindow::EvTimer(uint32_t) {}
void TWindow::EvMove(TPoint) {}
void TWindow::EvSize(uint32_t, TSize) {}
void TWindow::EvClose() {
    CloseWindow();
}
void TWindow::EvActivate(bool) {}
void TWindow::EvActivateApp(bool) {}
void TWindow::EvSetFocus(WindowId) {}
void TWindow::EvKillFocus(WindowId) {}
