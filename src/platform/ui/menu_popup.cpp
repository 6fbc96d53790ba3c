/*
 * Runs popup menus without a modal loop. One shared record, track, holds the owner and the stack
 * of open popups, outermost first; an empty stack means no menu is open. The deepest popup holds
 * the mouse capture and the focus, so its handlers serve the whole stack by turning points into
 * desktop coordinates and finding the popup beneath. TrackPopupMenu starts the first level,
 * OpenSubmenu adds deeper ones, and Choose closes everything before posting the command to the
 * owner.
 */
#include "platform/ui/menu_popup.h"

#include <algorithm>
#include <vector>

#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_text.h"
#include "platform/ui/ui_colors.h"
#include "platform/ui/window.h"

namespace {

constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 8;
constexpr int kCheckMargin = 18;
constexpr int kEdge = 3;

class TMenuPopup;

// State of the one menu that can be open at a time. Windows that may vanish while messages run are
// also kept by id: ownerId shows whether owner still exists, and previousFocus is looked up again
// before it is used.
struct MenuTrack {
    TWindow* owner = nullptr;
    WindowId ownerId = 0;
    bool sysMenu = false;
    TFrameWindow* bar = nullptr;
    int barIndex = -1;
    WindowId previousFocus = 0;
    std::vector<TMenuPopup*> levels;
};
MenuTrack track;

TWindowManager& Wm() {
    return Platform::Get().Windows();
}

// One open popup of the menu being tracked.
class TMenuPopup : public TWindow {
  public:
    // Measures the items to size the popup, so their texts must be final by now. Labels and key
    // texts form two columns, each as wide as its widest entry. Widths of 80 and 40 give 6 + 18 +
    // 80 + 64 + 20 = 188, or 124 when no item has a key text. Two items and a separator are 6 + 18
    // + 18 + 8 = 50 high.
    TMenuPopup(TWindow* owner, TMenu& menu_, TPoint at) : TWindow(owner), menu(menu_) {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.ExStyle = WS_EX_TOPMOST;
        SetFlag(wfDeleteOnClose);
        int textW = 0, keyW = 0, h = 2 * kEdge;
        for (const TMenu::Item& i : menu.Items()) {
            h += i.separator ? kSeparatorHeight : kItemHeight;
            const MenuText t = SplitMenuText(i.text);
            textW = std::max(textW, MenuTextWidth(t.label));
            keyW = std::max(keyW, MenuTextWidth(t.key));
        }
        const TSize d = Wm().DesktopSize();
        Attr.W = 2 * kEdge + kCheckMargin + textW + (keyW ? keyW + 24 : 0) + 20;
        Attr.H = h;
        // Shifts the popup to stay on the desktop: 188 wide at x 600 on a 640 desktop moves to
        // 452. The inner max keeps the upper bound from falling below 0, which clamp requires, so
        // an oversized popup starts at 0.
        Attr.X = std::clamp(at.x, 0, std::max(0, d.cx - Attr.W));
        Attr.Y = std::clamp(at.y, 0, std::max(0, d.cy - Attr.H));
    }

    TMenu& menu;
    int highlighted = -1;

    // Heights differ between items and separators, so the top is found by adding up the rows
    // above. The index must be a valid item position.
    TRect ItemRect(int index) const {
        int y = kEdge;
        for (int i = 0; i < index; ++i)
            y += menu.Items()[i].separator ? kSeparatorHeight : kItemHeight;
        const int h = menu.Items()[index].separator ? kSeparatorHeight : kItemHeight;
        return {kEdge, y, Attr.W - kEdge, y + h};
    }
    // Separators and the border give -1, so neither can be highlighted or chosen with the mouse.
    int ItemAt(TPoint client) const {
        for (int i = 0; i < menu.GetItemCount(); ++i)
            if (!menu.Items()[i].separator && ItemRect(i).Contains(client)) return i;
        return -1;
    }
    void Highlight(int index) {
        if (index == highlighted) return;
        highlighted = index;
        Invalidate();
    }

    bool EvEraseBkgnd(TDC& dc) override {
        DrawRaisedBox(dc, GetClientRect());
        return true;
    }
    void Paint(TDC& dc, bool, TRect&) override {
        for (int i = 0; i < menu.GetItemCount(); ++i) {
            const TMenu::Item& item = menu.Items()[i];
            const TRect r = ItemRect(i);
            if (item.separator) {
                // The groove is two lines in the middle of the 8-pixel row, a dark one at offset 3
                // and a light one at offset 4.
                const int y = r.top + kSeparatorHeight / 2 - 1;
                dc.FillRect({r.left + 1, y, r.right - 1, y + 1}, kUiShadow);
                dc.FillRect({r.left + 1, y + 1, r.right - 1, y + 2}, kUiLight);
                continue;
            }
            const bool hot = i == highlighted;
            if (hot) dc.FillRect(r, kUiHighlight);
            const TColor ink = item.grayed ? kUiGrayText : hot ? kUiHighlightText : kUiText;
            const MenuText t = SplitMenuText(item.text);
            const int ty = r.top + (kItemHeight - TFont::Default().Height()) / 2;
            DrawMenuText(dc, r.left + kCheckMargin, ty, t.label, ink);
            if (!t.key.empty())
                DrawMenuText(dc, r.right - 12 - MenuTextWidth(t.key), ty, t.key, ink);
            if (item.checked) DrawCheckMark(dc, {r.left + 4, r.top + 5}, ink);
            if (item.popup) DrawSubmenuArrow(dc, {r.right - 10, r.top + kItemHeight / 2}, ink);
        }
    }

    void EvMouseMove(uint32_t, TPoint) override;
    void EvLButtonDown(uint32_t, TPoint) override;
    void EvLButtonUp(uint32_t, TPoint) override;
    void EvRButtonUp(uint32_t, TPoint) override;
    void EvKeyDown(uint32_t key, uint32_t, uint32_t) override { MenuKey(key); }
    void EvSysKeyDown(uint32_t key, uint32_t, uint32_t) override {
        if (key == VK_MENU || key == VK_F10)
            CloseMenus();
        else
            MenuKey(key);  // Alt+letter picks as the letter does
    }
    bool IdleAction(long idleCount) override {
        // The owner hears once per quiet spell that a menu is waiting (help mode relies on it).
        if (idleCount == 0 && this == track.levels.front() && track.owner->IsWindow())
            track.owner->TopLevel()->PostMessage(WM_ENTERIDLE, MSGF_MENU, GetHandle());
        return false;
    }
};

// Lets the owner set the grey and check state of each command item just before it is shown. Items
// nobody answers for keep their state. An answer sets both: a handler that only calls SetCheck
// also enables the item, and one that only calls Enable also unchecks it.
void AskEnablers(TMenu& menu) {
    TWindow* owner = track.owner;
    for (int i = 0; i < menu.GetItemCount(); ++i) {
        TMenu::Item& item = *menu.GetItem(i);
        if (item.separator || item.popup) continue;
        TCommandEnabler ce(item.id);
        owner->EvCommandEnable(ce);
        if (!ce.GetHandled()) continue;
        item.grayed = !ce.IsEnabled();
        item.checked = ce.IsChecked();
    }
}

void CloseLevelsAbove(size_t keep) {
    while (track.levels.size() > keep) {
        TMenuPopup* p = track.levels.back();
        // Taken off the stack before Destroy, so code run by the destruction no longer sees this
        // popup as open.
        track.levels.pop_back();
        p->Destroy();
        // Deletion is put off because the popup being closed may be the one whose handler is still
        // running, as when a click chooses an item.
        Wm().DeleteLater(p);
    }
    // The capture and the focus go back to the deepest popup left. With none left, CloseMenus
    // restores the earlier focus.
    if (!track.levels.empty()) {
        track.levels.back()->SetCapture();
        track.levels.back()->SetFocus();
    }
}

void OpenLevel(TMenu& menu, TPoint at, uint32_t index) {
    TWindow* owner = track.owner;
    const WindowId ownerId = track.ownerId;
    // The owner may change the menu's items here, so this comes before the enablers and before the
    // popup is measured. The low part of the last argument is the item's position, and bit 16
    // marks a system menu.
    owner->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<uint64_t>(&menu),
                       int64_t(index) | (track.sysMenu ? int64_t(1) << 16 : 0));
    // The message handler may have destroyed the owner or started a menu for another one; in
    // either case this popup must not open.
    if (Wm().Find(ownerId) != owner || track.owner != owner) return;
    if (!track.sysMenu) AskEnablers(menu);
    auto* p = new TMenuPopup(owner, menu, at);
    p->Create();
    Wm().BringToTop(p);
    track.levels.push_back(p);
    p->SetCapture();
    p->SetFocus();
}

void OpenSubmenu(size_t level, int index) {
    TMenuPopup* p = track.levels[level];
    // Deeper popups close even if the item turns out to be greyed or to have no submenu.
    CloseLevelsAbove(level + 1);
    const TMenu::Item& item = p->menu.Items()[index];
    if (!item.popup || item.grayed) return;
    const TRect r = p->ItemRect(index);
    // The submenu overlaps its parent's right border by kEdge. Starting kEdge above the item
    // cancels the new popup's own top border, so its first row lines up with the item.
    OpenLevel(*item.popup, p->ClientToScreen({p->Attr.W - kEdge, r.top - kEdge}), uint32_t(index));
}

void Choose(TMenuPopup* p, int index) {
    const TMenu::Item& item = p->menu.Items()[index];
    // A greyed item does nothing, and the menu stays open.
    if (item.grayed || item.separator) return;
    const size_t level =
        size_t(std::find(track.levels.begin(), track.levels.end(), p) - track.levels.begin());
    if (item.popup) {
        OpenSubmenu(level, index);
        // The level count shows whether a submenu really opened; a highlight goes only to a new
        // one.
        if (track.levels.size() > level + 1) track.levels.back()->Highlight(0);
        return;
    }
    // What the command needs is copied out first, since CloseMenus destroys the popups and moves
    // the focus.
    TWindow* owner = track.owner;
    const bool sys = track.sysMenu;
    const uint32_t id = item.id;
    CloseMenus();
    owner->PostMessage(sys ? WM_SYSCOMMAND : WM_COMMAND, id);
}

// The open popup under a desktop point, deepest first.
TMenuPopup* LevelAt(TPoint screen, size_t& level) {
    // Submenus overlap their parents, so the search runs from the deepest down. The test before
    // the decrement lets an unsigned index reach 0 and stop.
    for (size_t i = track.levels.size(); i-- > 0;)
        if (track.levels[i]->GetWindowRect().Contains(screen)) {
            level = i;
            return track.levels[i];
        }
    return nullptr;
}

void TMenuPopup::EvMouseMove(uint32_t, TPoint p) {
    // With the capture held, the point is relative to this popup even when the mouse is over
    // another one.
    const TPoint screen = ClientToScreen(p);
    size_t level = 0;
    TMenuPopup* over = LevelAt(screen, level);
    if (!over) {
        // Sliding along the bar switches popups only while no submenu is open. The switch closes
        // this popup, so nothing may follow it but the return.
        if (track.bar && track.levels.size() == 1) {
            const int index = track.bar->MenuBarItemAt(screen);
            if (index >= 0 && index != track.barIndex) track.bar->OpenMenuBarPopup(index);
        }
        return;
    }
    const int index = over->ItemAt(over->ScreenToClient(screen));
    over->Highlight(index);
    if (index >= 0 && over->menu.Items()[index].popup) {
        // An already open submenu is recognised by its menu's address and left alone; otherwise
        // every small mouse move would close and reopen it.
        if (track.levels.size() <= level + 1 ||
            &track.levels[level + 1]->menu != over->menu.Items()[index].popup.get())
            OpenSubmenu(level, index);
    } else if (index >= 0) {
        CloseLevelsAbove(level + 1);
    }
}

// A press inside a popup does nothing yet; the item is chosen on release.
void TMenuPopup::EvLButtonDown(uint32_t, TPoint p) {
    size_t level = 0;
    if (!LevelAt(ClientToScreen(p), level))
        CloseMenus();  // a click elsewhere closes the menu and is spent
}

void TMenuPopup::EvLButtonUp(uint32_t, TPoint p) {
    const TPoint screen = ClientToScreen(p);
    size_t level = 0;
    TMenuPopup* over = LevelAt(screen, level);
    // A release outside the popups is ignored, so the release that follows a press on the menu bar
    // does not close the menu it opened.
    if (!over) return;
    const int index = over->ItemAt(over->ScreenToClient(screen));
    if (index >= 0) Choose(over, index);
}

void TMenuPopup::EvRButtonUp(uint32_t keys, TPoint p) {
    EvLButtonUp(keys, p);
}

}  // namespace

void TrackPopupMenu(TMenu& menu, TWindow& owner, TPoint screenPt, bool sysMenu, TFrameWindow* bar,
                    int barIndex) {
    // Must precede reading the focus below, or a popup of the old menu would be remembered as the
    // window to return to.
    CloseMenus();
    if (!owner.IsWindow() || menu.GetItemCount() == 0) return;
    track.owner = &owner;
    track.ownerId = owner.GetHandle();
    track.sysMenu = sysMenu;
    track.bar = bar;
    track.barIndex = barIndex;
    track.previousFocus = Wm().Focus() ? Wm().Focus()->GetHandle() : 0;
    if (!sysMenu) owner.SendMessage(WM_INITMENU);
    // The WM_INITMENU handler may have destroyed the owner. No level has been opened yet, so
    // returning here leaves no menu tracked.
    if (Wm().Find(track.ownerId) != &owner) return;
    OpenLevel(menu, screenPt, uint32_t(std::max(barIndex, 0)));
    if (bar) bar->InvalidateMenuBar();
}

void CloseMenus() {
    if (track.levels.empty()) return;
    // Saved first, because destroying the popups can run other code. The stack is empty before the
    // focus moves, so focus handlers already see the menu as closed, and the bar is then redrawn
    // without its lit item.
    TFrameWindow* bar = track.bar;
    const WindowId focus = track.previousFocus;
    CloseLevelsAbove(0);
    track.bar = nullptr;
    track.barIndex = -1;
    if (TWindow* f = Wm().Find(focus)) f->SetFocus();
    if (bar && bar->IsWindow()) bar->InvalidateMenuBar();
}

bool MenuTracking() {
    return !track.levels.empty();
}

// Also -1 for an open popup that was not started from a menu bar.
int TrackedBarIndex() {
    return track.levels.empty() ? -1 : track.barIndex;
}

void MenuKey(uint32_t vk) {
    if (track.levels.empty()) return;
    TMenuPopup* p = track.levels.back();
    const int n = p->menu.GetItemCount();
    // Moves the highlight one way, skipping separators and wrapping: with 5 items, down from 4
    // gives 0 and up from 0 gives 4. Down with nothing highlighted (-1) gives 0. The count of
    // tries ends the loop even if no item qualifies.
    auto step = [&](int dir) {
        int i = p->highlighted;
        for (int tries = 0; tries < n; ++tries) {
            i = (i + dir + n) % n;
            if (!p->menu.Items()[i].separator) break;
        }
        p->Highlight(i);
    };
    switch (vk) {
        case VK_DOWN:
            step(1);
            break;
        case VK_UP:
            step(-1);
            break;
        case VK_RIGHT:
            // Right enters a submenu if the highlighted item has one. Otherwise, with only the
            // first level open, it moves to the next popup of the bar, wrapping at the end.
            if (p->highlighted >= 0 && p->menu.Items()[p->highlighted].popup)
                Choose(p, p->highlighted);
            else if (track.bar && track.levels.size() == 1)
                track.bar->OpenMenuBarPopup((track.barIndex + 1) %
                                            track.bar->GetMenu()->GetItemCount());
            break;
        case VK_LEFT:
            if (track.levels.size() > 1)
                CloseLevelsAbove(track.levels.size() - 1);
            else if (track.bar) {
                const int count = track.bar->GetMenu()->GetItemCount();
                // Adding count - 1 steps back without going negative: from 0 with 4 items it gives
                // 3.
                track.bar->OpenMenuBarPopup((track.barIndex + count - 1) % count);
            }
            break;
        case VK_RETURN:
            if (p->highlighted >= 0) Choose(p, p->highlighted);
            break;
        case VK_ESCAPE:
            if (track.levels.size() > 1)
                CloseLevelsAbove(track.levels.size() - 1);
            else
                CloseMenus();
            break;
        default:
            if (const int i = MnemonicItem(p->menu, vk); i >= 0) {
                // Highlighted first, so a greyed item, which Choose refuses, still shows that the
                // key found it.
                p->Highlight(i);
                Choose(p, i);
            }
            break;
    }
}

// The first match wins when items share a mnemonic. Key 0 is refused because MenuMnemonic gives 0
// for a text without one, and the two would match.
int MnemonicItem(const TMenu& menu, uint32_t vk) {
    for (int i = 0; vk && i < menu.GetItemCount(); ++i)
        if (!menu.Items()[i].separator && MenuMnemonic(menu.Items()[i].text) == vk) return i;
    return -1;
}
