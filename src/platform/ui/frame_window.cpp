/*
 * Puts a frame with an optional menu bar around one client window and divides input between the
 * two. The bar lies in the non-client area: FrameInsets reserves its strip, and hit testing,
 * painting and popup placement all work from the same item rectangles. While barItem is 0 or more
 * the frame itself holds the keyboard and the arrow keys walk the bar; at -1 focus is handed on to
 * the client. Popups run through TrackPopupMenu, and its tracking state tells the frame which item
 * to paint as open.
 */
#include "platform/ui/frame_window.h"

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/ui/menu_popup.h"
#include "platform/ui/menu_text.h"
#include "platform/ui/ui_colors.h"

namespace {
constexpr int kMenuBarHeight = 19;
constexpr int kMenuBarPad = 6;
}  // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const std::string& title, TWindow* client_, bool shrink)
    : TWindow(parent, title), shrinkToClient(shrink) {
    Attr.Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
    Attr.W = 400;
    Attr.H = 300;
    if (client_) SetClientWindow(client_);
}

TFrameWindow::~TFrameWindow() = default;

// Before the frame has a window this only links the two and fixes the client's style and origin.
// On a live frame it also places and creates the client at once. A null client just clears the
// link.
void TFrameWindow::SetClientWindow(TWindow* c) {
    client = c;
    if (!c) return;
    c->SetParent(this);
    c->Attr.Style |= WS_CHILD | WS_VISIBLE;
    c->Attr.Style &= ~WS_POPUP;
    c->Attr.X = c->Attr.Y = 0;
    if (IsWindow()) {
        if (!shrinkToClient) c->MoveWindow(GetClientRect());
        c->Create();
    }
}

bool TFrameWindow::Create() {
    // The outer size must be known before the window is made, so it is built from the client's
    // requested size: a 200x100 client with insets of 4 left, 4 right, 42 top and 4 bottom gives a
    // 208x146 frame.
    if (shrinkToClient && client && !IsWindow()) {
        const TRect in = NonClientInsets();
        Attr.W = client->Attr.W + in.left + in.right;
        Attr.H = client->Attr.H + in.top + in.bottom;
    }
    if (!TWindow::Create()) return false;
    if (client && !shrinkToClient) client->MoveWindow(GetClientRect());
    return true;
}

void TFrameWindow::AssignMenu(std::unique_ptr<TMenu> m) {
    menu = std::move(m);
    if (!IsWindow()) return;
    // Gaining or losing a menu changes FrameInsets, so the client size is updated before
    // GetClientRect is used to place the client.
    UpdateClientSize();
    if (client) client->MoveWindow(GetClientRect());
    InvalidateMenuBar();
}

TRect TFrameWindow::FrameInsets() const {
    TRect in = TWindow::FrameInsets();
    if (menu) in.top += kMenuBarHeight;
    return in;
}

TRect TFrameWindow::MenuBarRect() const {
    if (!menu) return {};
    // The base insets are used because this class's FrameInsets already includes the bar, which
    // would put the bar one bar height too low.
    const TRect f = TWindow::FrameInsets();
    return {f.left, f.top, Attr.W - f.right, f.top + kMenuBarHeight};
}

// Items are laid side by side from 2 pixels inside the bar, each as wide as its text plus padding
// on both sides. Texts 30 and 40 pixels wide span 2 to 44 and 44 to 96 from the bar's left edge.
// An index that matches no item, or a frame with no menu, gives an empty rectangle.
TRect TFrameWindow::MenuBarItemRect(int index) const {
    const TRect bar = MenuBarRect();
    int x = bar.left + 2;
    for (int i = 0; menu && i < menu->GetItemCount(); ++i) {
        const int w = MenuTextWidth(menu->Items()[i].text) + 2 * kMenuBarPad;
        if (i == index) return {x, bar.top + 1, x + w, bar.bottom - 1};
        x += w;
    }
    return {};
}

int TFrameWindow::MenuBarItemAt(TPoint screen) const {
    const TRect wr = GetWindowRect();
    // Item rectangles are relative to the window's outer corner, not to its client area.
    const TPoint p{screen.x - wr.left, screen.y - wr.top};
    for (int i = 0; menu && i < menu->GetItemCount(); ++i)
        if (MenuBarItemRect(i).Contains(p)) return i;
    return -1;
}

void TFrameWindow::OpenMenuBarPopup(int index) {
    TMenu::Item* item = menu ? menu->GetItem(index) : nullptr;
    // An item without a popup is ignored, and a popup already open stays open.
    if (!item || !item->popup) return;
    const TRect wr = GetWindowRect();
    const TRect r = MenuBarItemRect(index);
    TrackPopupMenu(*item->popup, *this, {wr.left + r.left, wr.top + r.bottom}, false, this, index);
}

void TFrameWindow::InvalidateMenuBar() {
    if (IsWindow()) Platform::Get().Windows().InvalidateArea(this, MenuBarRect());
}

NcPart TFrameWindow::NcHitTest(TPoint p) const {
    if (MenuBarRect().Contains(p)) return NcPart::MenuBar;
    return TWindow::NcHitTest(p);
}

void TFrameWindow::PaintNonClient(TDC& dc) {
    TWindow::PaintNonClient(dc);
    if (!menu) return;
    const TRect bar = MenuBarRect();
    dc.FillRect(bar, kUiFace);
    dc.FillRect({bar.left, bar.bottom - 1, bar.right, bar.bottom}, kUiShadow);
    const int open = TrackedBarIndex();
    for (int i = 0; i < menu->GetItemCount(); ++i) {
        const TMenu::Item& item = menu->Items()[i];
        const TRect r = MenuBarItemRect(i);
        // An item is lit either because its popup is open or because the keyboard has chosen it on
        // the bar.
        const bool hot = (i == open && MenuTracking()) || i == barItem;
        if (hot) dc.FillRect(r, kUiHighlight);
        const TColor ink = item.grayed ? kUiGrayText : hot ? kUiHighlightText : kUiText;
        DrawMenuText(dc, r.left + kMenuBarPad, r.top + (r.Height() - TFont::Default().Height()) / 2,
                     item.text, ink);
    }
}

bool TFrameWindow::EvNcLButtonDown(NcPart part, TPoint screen) {
    if (part == NcPart::MenuBar) {
        const int index = MenuBarItemAt(screen);
        // Pressing the item whose popup is already open closes it, as does pressing a part of the
        // bar that holds no item.
        if (index >= 0 && !(index == TrackedBarIndex() && MenuTracking()))
            OpenMenuBarPopup(index);
        else
            CloseMenus();
        return true;
    }
    return TWindow::EvNcLButtonDown(part, screen);
}

int64_t TFrameWindow::WindowProc(const Message& m) {
    // The frame goes when its client window goes.
    if (m.code == WM_PARENTNOTIFY && m.wParam == WM_DESTROY && client && WindowId(m.lParam) != 0 &&
        !client->IsWindow() && IsWindow()) {
        // Posted rather than sent, so the close is handled after the client's destruction has
        // finished unwinding.
        PostMessage(WM_CLOSE);
        return 0;
    }
    return TWindow::WindowProc(m);
}

bool TFrameWindow::PreProcessMsg(Message& m) {
    // An id of 0 means that no accelerator matched; a match is sent as a command and the key goes
    // no further.
    if (const uint32_t id = accelerators.Translate(m)) {
        SendMessage(WM_COMMAND, id);
        return true;
    }
    return TWindow::PreProcessMsg(m);
}

bool TFrameWindow::EvCommand(uint32_t id, WindowId control, uint32_t code) {
    if (client && client->IsWindow() && client->EvCommand(id, control, code)) return true;
    if (id == CM_EXIT) {
        PostMessage(WM_CLOSE);
        return true;
    }
    return false;
}

void TFrameWindow::EvCommandEnable(TCommandEnabler& ce) {
    if (client && client->IsWindow()) client->EvCommandEnable(ce);
}

void TFrameWindow::EvSize(uint32_t, TSize size) {
    // A frame with shrinkToClient leaves its client at the size the client asked for.
    if (client && client->IsWindow() && !shrinkToClient) client->MoveWindow(0, 0, size.cx, size.cy);
}

void TFrameWindow::EvSetFocus(WindowId) {
    // While a bar item is chosen the frame must keep the keyboard, or the arrow keys would go to
    // the client.
    if (barItem < 0 && client && client->IsWindow()) client->SetFocus();
}

void TFrameWindow::EvKeyDown(uint32_t key, uint32_t, uint32_t) {
    // Keys posted to the frame while a menu is open work the menu.
    if (MenuTracking()) {
        MenuKey(key);
        return;
    }
    if (barItem < 0) return;
    const int count = menu->GetItemCount();
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
            // Adding count - 1 steps left without going negative: with 4 items, left from 0 gives
            // 3, and right from 3 gives 0.
            barItem = (barItem + (key == VK_RIGHT ? 1 : count - 1)) % count;
            InvalidateMenuBar();
            break;
        case VK_UP:
        case VK_DOWN:
        case VK_RETURN:
            OpenMenuBarPopupByKey(barItem);
            break;
        case VK_ESCAPE:
            LeaveMenuBar();
            break;
        default:
            if (const int i = MnemonicItem(*menu, key); i >= 0) OpenMenuBarPopupByKey(i);
            break;
    }
}

// Losing the focus by any route ends keyboard choice on the bar. The focus is not moved again
// here, since another window is already taking it.
void TFrameWindow::EvKillFocus(WindowId) {
    if (barItem < 0) return;
    barItem = -1;
    InvalidateMenuBar();
}

// A nonzero key is looked up as a mnemonic and counts as handled even when no item matches. A zero
// key toggles keyboard choice on the bar.
bool TFrameWindow::EvKeyMenu(uint32_t key) {
    if (!menu || menu->GetItemCount() == 0 || !IsWindowVisible()) return false;
    if (key) {
        if (const int i = MnemonicItem(*menu, key); i >= 0) OpenMenuBarPopupByKey(i);
        return true;
    }
    if (barItem >= 0) {
        LeaveMenuBar();
        return true;
    }
    TWindow* focus = Platform::Get().Windows().Focus();
    // The handle is kept instead of the pointer, so that a window destroyed in the meantime is
    // looked up and not followed.
    focusBeforeBar = focus ? focus->GetHandle() : 0;
    // Set before SetFocus, because EvSetFocus would pass the focus to the client while barItem is
    // still -1.
    barItem = 0;
    SetFocus();
    InvalidateMenuBar();
    return true;
}

// Back to the window that had the keyboard before Alt or F10.
void TFrameWindow::LeaveMenuBar() {
    if (barItem < 0) return;
    // Cleared before the focus moves, so that EvKillFocus finds nothing to do and EvSetFocus is
    // free to pass the focus on.
    barItem = -1;
    InvalidateMenuBar();
    TWindow* before = Platform::Get().Windows().Find(focusBeforeBar);
    if (before && before != this)
        before->SetFocus();
    else if (client && client->IsWindow())
        client->SetFocus();
}

// A popup opened from the keyboard shows its first item chosen.
void TFrameWindow::OpenMenuBarPopupByKey(int index) {
    // Giving the focus back first lets TrackPopupMenu record the user's window, not the frame, as
    // the one to return to when the menu closes.
    LeaveMenuBar();
    OpenMenuBarPopup(index);
    // A fresh popup has nothing highlighted, so one Down lands on its first item that is not a
    // separator. The check covers a bar item that has no popup.
    if (MenuTracking()) MenuKey(VK_DOWN);
}

TFloatingFrame::TFloatingFrame(TWindow* parent, const std::string& title, TWindow* client,
                               bool shrinkToClient)
    : TFrameWindow(parent, title, client, shrinkToClient) {
    // Assigned, not merged, so the overlapped style set by the base constructor is replaced.
    Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
    Attr.ExStyle |= WS_EX_TOOLWINDOW;
}
