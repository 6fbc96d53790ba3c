#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/message.h"
#include "platform/gfx/color.h"
#include "platform/gfx/surface.h"
#include "platform/ui/dirty_area.h"
#include "platform/ui/scroll_bar_model.h"

class TCommandEnabler;
class TCursor;
class TDC;
class TMenu;

// Style flags, with the Windows bit values.
enum : uint32_t {
    WS_OVERLAPPED = 0x00000000,
    WS_POPUP = 0x80000000,
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000,
    WS_CLIPSIBLINGS = 0x04000000,
    WS_CLIPCHILDREN = 0x02000000,
    WS_CAPTION = 0x00C00000,
    WS_BORDER = 0x00800000,
    WS_DLGFRAME = 0x00400000,
    WS_VSCROLL = 0x00200000,
    WS_HSCROLL = 0x00100000,
    WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_MAXIMIZEBOX = 0x00010000,
};

// Extended styles.
enum : uint32_t {
    WS_EX_DLGMODALFRAME = 0x00000001,
    WS_EX_TOPMOST = 0x00000008,
    WS_EX_TOOLWINDOW = 0x00000080,  // small caption
};

// Framework attributes of a window object (not styles).
enum : uint32_t {
    wfDeleteOnClose =
        0x0001,  // closing the window also deletes the object, after the current message
    wfMouseTransparent = 0x0002,  // the mouse passes through (tooltips)
    wfKeepOnDesktop = 0x0004,  // opening and changing size keep it on the desktop (KeepOnDesktop)
};

// System commands (WM_SYSCOMMAND wParam; the low four bits are the system's own).
enum : uint32_t {
    SC_SIZE = 0xF000,
    SC_MOVE = 0xF010,
    SC_MINIMIZE = 0xF020,
    SC_MAXIMIZE = 0xF030,
    SC_CLOSE = 0xF060,
    SC_RESTORE = 0xF120,
};

// Position changes (WM_WINDOWPOSCHANGING).
enum : uint32_t {
    SWP_NOSIZE = 0x0001,
    SWP_NOMOVE = 0x0002,
    SWP_NOZORDER = 0x0004,
    SWP_NOACTIVATE = 0x0010,
};
enum : WindowId { HWND_TOP = 0, HWND_BOTTOM = 1 };
struct WINDOWPOS {
    WindowId hwnd = 0;
    WindowId hwndInsertAfter = HWND_TOP;
    int x = 0, y = 0, cx = 0, cy = 0;
    uint32_t flags = 0;
};

// Tracking limits asked of a window before the player sizes it.
struct MINMAXINFO {
    TPoint ptMinTrackSize{};
    TPoint ptMaxTrackSize{};
};

// Owner drawing (WM_DRAWITEM, lParam points at the structure).
enum : uint32_t { ODT_BUTTON = 4 };
enum : uint32_t { ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4 };
enum : uint32_t { ODS_SELECTED = 0x1, ODS_DISABLED = 0x4, ODS_FOCUS = 0x10 };
struct DRAWITEMSTRUCT {
    uint32_t CtlType = ODT_BUTTON;
    uint32_t CtlID = 0;
    uint32_t itemAction = ODA_DRAWENTIRE;
    uint32_t itemState = 0;
    WindowId hwndItem = 0;
    TDC* hDC = nullptr;  // clipped to the item
    TRect rcItem{};      // the item's client rectangle
};

// Non-client parts of a window.
enum class NcPart {
    Nowhere,
    Client,
    Border,
    Caption,
    SysMenu,
    CloseBox,
    MenuBar,
    SizeRight,
    SizeBottom,
    SizeCorner,
    HScroll,
    VScroll
};

// Show commands.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5, SW_SHOWNA = 8 };

// Non-client hit messages.
enum : uint32_t {
    WM_NCLBUTTONDOWN = 0x00A1,
    WM_NCLBUTTONUP = 0x00A2,
    WM_NCRBUTTONDOWN = 0x00A4,
    WM_NCRBUTTONUP = 0x00A5
};

// A window of the framework. The C++ object and the on-screen window have
// separate lives, as in the framework the game was written for: the object is
// constructed with its parent, Create() makes it appear, Destroy() takes the
// window away and leaves the object, which its creator deletes.
//
// Children: windows with WS_CHILD live inside their parent's client area;
// windows without it are top-level windows owned by their parent. Both are
// in the parent's child list, which the parent's destructor deletes.
class TWindow {
  public:
    struct TWindowAttr {
        uint32_t Style = WS_CHILD | WS_VISIBLE;
        int X = 0, Y = 0, W = 0,
            H = 0;   // window rectangle, in the parent's client (or desktop) coordinates
        int Id = 0;  // control id
        uint32_t ExStyle = 0;
    };

    explicit TWindow(TWindow* parent, const std::string& title = {});
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    TWindowAttr Attr;

    // Life cycle.
    virtual bool Create();
    virtual void Destroy(int retVal = 0);
    bool IsWindow() const { return handle != 0; }
    WindowId GetHandle() const { return handle; }

    // Tree.
    TWindow* GetParent() const { return parent; }
    // Moves the object under another parent; only before its window exists.
    void SetParent(TWindow* newParent);
    const std::vector<TWindow*>& GetChildren() const { return children; }
    bool IsChild() const { return (Attr.Style & WS_CHILD) != 0; }
    TWindow* TopLevel();                 // the top-level window this one is drawn in
    TWindow* ChildWithId(int id) const;  // a descendant with that control id
    int GetId() const { return Attr.Id; }
    void SetFlag(uint32_t f) { flags |= f; }
    void ClearFlag(uint32_t f) { flags &= ~f; }
    bool IsFlagSet(uint32_t f) const { return (flags & f) != 0; }

    // Geometry.
    TRect GetWindowRect() const;  // desktop coordinates
    TRect GetClientRect() const { return {0, 0, clientSize.cx, clientSize.cy}; }
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    void MoveWindow(int x, int y, int w, int h, bool repaint = true);
    void MoveWindow(const TRect& r, bool repaint = true) {
        MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint);
    }
    // Moves, sizes and restacks among siblings as `flags` allow, after asking the window
    // (WM_WINDOWPOSCHANGING). Never activates.
    void SetWindowPos(WindowId insertAfter, int x, int y, int w, int h, uint32_t flags);
    // Moves the window, in its own coordinates, so that all of it is on the desktop where it fits
    // and at least its caption where it does not; a child window keeps to the part of its
    // parent's client area that is on the desktop.
    void KeepOnDesktop();
    // Margins of the frame around the client: left, top (caption, menu), right, bottom.
    virtual TRect FrameInsets() const;
    // The frame's margins and the window scroll bars.
    TRect NonClientInsets() const;
    // Where a point in window coordinates falls.
    virtual NcPart NcHitTest(TPoint windowPt) const;
    TRect CaptionRect() const;  // window coordinates; empty without a caption
    TRect CloseBoxRect() const;
    TRect SysMenuRect() const;
    TRect ScrollBarRect(int bar) const;
    bool HasSmallCaption() const { return (Attr.ExStyle & WS_EX_TOOLWINDOW) != 0; }
    // Recomputes the client size after the non-client insets changed.
    void UpdateClientSize();

    // State.
    virtual void Show(int cmd);
    bool IsWindowVisible() const;  // this window and all its ancestors shown
    bool IsShown() const { return (Attr.Style & WS_VISIBLE) != 0; }
    bool EnableWindow(bool enable);  // returns whether it was disabled
    bool IsWindowEnabled() const;    // this window and all its ancestors enabled
    void SetCaption(const std::string& cp932);
    const std::string& GetCaption() const { return title; }
    TColor BkgndColor = TColor(192, 192, 192);

    // Painting.
    void Invalidate(bool erase = true);
    void InvalidateRect(const TRect& clientRect, bool erase = true);
    void UpdateWindow();
    // Moves the client picture by (dx, dy) and invalidates what was uncovered.
    void ScrollWindow(int dx, int dy);

    // Window scroll bars (WS_HSCROLL / WS_VSCROLL); bar is SB_HORZ or SB_VERT. The window
    // sets the position itself when told of a scroll.
    void SetScrollRange(int bar, int min, int max, bool redraw = true);
    void GetScrollRange(int bar, int& min, int& max) const;
    int SetScrollPos(int bar, int pos, bool redraw = true);  // returns the old position
    int GetScrollPos(int bar) const;
    void SetScrollPage(int bar, int page, bool redraw = true);
    int GetScrollPage(int bar) const;

    // The system menu (Restore, Move, Size, Minimise, Maximise, separator, Close).
    TMenu* GetSystemMenu();
    // The cursor shown over this window; null = the arrow.
    void SetCursor(const TCursor* cursor) { cursor_ = cursor; }
    const TCursor* GetCursor() const { return cursor_; }

    // Messages.
    int64_t SendMessage(uint32_t code, uint64_t wParam = 0, int64_t lParam = 0);
    void PostMessage(uint32_t code, uint64_t wParam = 0, int64_t lParam = 0);
    virtual int64_t WindowProc(const Message& msg);
    int64_t DefWindowProc(const Message& msg);
    // Looks at a message before it is dispatched (accelerators); true = handled.
    virtual bool PreProcessMsg(Message& msg);

    // Timers, capture, focus.
    bool SetTimer(uint32_t id, uint32_t periodMs);
    bool KillTimer(uint32_t id);
    void SetCapture();
    void ReleaseCapture();
    void SetFocus();

    // Modal runs: the caller's loop nests until EndModal. The object must
    // outlive its run.
    int BeginModal();
    void EndModal(int result);
    bool IsModalRunning() const { return modalRunning; }

    // Closing.
    virtual bool CanClose();  // asks the children
    virtual void CloseWindow(int retVal = 0);

    // Called by the message loop when no message is waiting; true asks for more.
    virtual bool IdleAction(long idleCount);

    // Handlers.
    virtual void SetupWindow();
    virtual void CleanupWindow() {}
    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    virtual void PaintNonClient(TDC& dc);  // window coordinates
    virtual bool EvEraseBkgnd(TDC& dc);    // true when the background was erased
    virtual void EvMouseMove(uint32_t modKeys, TPoint p);
    virtual void EvLButtonDown(uint32_t modKeys, TPoint p);
    virtual void EvLButtonUp(uint32_t modKeys, TPoint p);
    virtual void EvRButtonDown(uint32_t modKeys, TPoint p);
    virtual void EvRButtonUp(uint32_t modKeys, TPoint p);
    virtual void EvMButtonDown(uint32_t modKeys, TPoint p);
    virtual void EvMButtonUp(uint32_t modKeys, TPoint p);
    virtual void EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags);
    virtual void EvKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags);
    virtual void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags);
    virtual void EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags);
    // Control notifications and menu commands; true when handled.
    virtual bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode);
    virtual void EvTimer(uint32_t timerId);
    virtual void EvMove(TPoint clientOrigin);
    virtual void EvSize(uint32_t sizeType, TSize size);
    virtual void EvClose();
    virtual void EvDestroy() {}
    virtual void EvActivate(bool active);
    virtual void EvActivateApp(bool active);
    virtual void EvSetFocus(WindowId lost);
    virtual void EvKillFocus(WindowId gained);
    virtual void EvSysCommand(uint32_t cmdType, TPoint p);  // SC_CLOSE asks to close
    virtual void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw);
    virtual void EvHScroll(uint32_t scrollCode, int thumbPos, WindowId bar);
    virtual void EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar);
    virtual void EvGetMinMaxInfo(MINMAXINFO& info);
    virtual void EvWindowPosChanging(WINDOWPOS& pos);
    // Palettes: realising one changes nothing on our 32-bit desktop.
    virtual bool EvQueryNewPalette();  // true when colours changed
    virtual void EvPaletteChanged(WindowId changer);
    // Asks whether a command (menu item) is enabled or checked.
    virtual void EvCommandEnable(TCommandEnabler& ce);
    // The menu keys: Alt alone or F10 (key 0) and Alt+letter, passed up from the window that had
    // the keyboard through the owners to the first with a menu bar; true when taken.
    virtual bool EvKeyMenu(uint32_t key);
    // A popup menu of this window is about to open.
    virtual void EvInitMenuPopup(TMenu* popup, uint32_t index, bool sysMenu);

  protected:
    // A press on the frame's own parts; true when handled.
    virtual bool EvNcLButtonDown(NcPart part, TPoint screenPt);

    // The parent whose client area holds this window (children) or the owner (top-level).
    TWindow* parent = nullptr;
    std::string title;

  private:
    friend class TWindowManager;
    friend class TApplication;
    friend class TClientDC;
    void RemoveChild(TWindow* child);
    void ApplyPosition(int x, int y, int w, int h, bool repaint);
    void Restack(WindowId insertAfter);
    void PassKeyMenu(uint32_t key);
    TPoint PlaceOnDesktop(TPoint at, TSize size) const;
    void DefKeyProc(uint32_t code, uint32_t key, uint32_t repeat, uint32_t flags);
    ScrollBarModel& Bar(int bar) { return bar == SB_HORZ ? hScroll : vScroll; }
    const ScrollBarModel& Bar(int bar) const { return bar == SB_HORZ ? hScroll : vScroll; }
    bool TrackMouse(const Message& msg);  // caption drags, sizing, close box, window scroll bars

    enum class Tracking { None, Move, Size, CloseBox, HScroll, VScroll };
    Tracking tracking = Tracking::None;
    NcPart sizingEdge = NcPart::Nowhere;
    TPoint trackStart{};  // screen point where the drag began
    TRect trackRect{};    // window rectangle (parent coordinates) when it began
    TPoint trackPoint{};  // the pointer in window coordinates
    ScrollBarModel hScroll{true}, vScroll{false};
    std::unique_ptr<TMenu> systemMenu;
    const TCursor* cursor_ = nullptr;
    uint32_t flags = 0;

    WindowId handle = 0;
    std::vector<TWindow*> children;  // bottom to top
    TSize clientSize{};
    Surface buffer;  // back buffer of a top-level window
    DirtyArea dirty;  // parts of the buffer to repaint, in window coordinates
    bool modalRunning = false;
    bool modalEnded = false;
    int modalResult = 0;
    bool destroying = false;
};
