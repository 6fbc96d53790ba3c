#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/ui/window.h"

// The windows on the desktop: handles, z-order, input routing (capture,
// focus, the modal scope), invalidation and composing the desktop picture.
// Input not yet routed to a window.
enum : uint32_t { WM_MOUSEINPUT = 0x00FF, WM_KEYINPUT = 0x00FE };

class TWindowManager {
  public:
    explicit TWindowManager(TSize desktopSize);

    TWindow* Find(WindowId id) const;
    const std::vector<TWindow*>& TopLevels() const { return topLevels; }  // bottom to top
    Surface& Desktop() { return desktop; }
    TSize DesktopSize() const { return {desktop.Width(), desktop.Height()}; }

    // Input from the backend becomes window messages on the queue.
    void HandleInput(const InputEvent& e);
    // Input is routed as it is taken from the queue, so that it meets the capture, focus,
    // windows and modal scope the messages before it left: WM_MOUSEINPUT and WM_KEYINPUT become
    // the window's mouse or key message in place (other messages pass); false when it goes
    // nowhere.
    bool RouteInput(Message& m);
    // The key state as of the message being handled, like the system's GetKeyState.
    bool IsKeyDown(uint32_t vk) const { return vk < keyDown.size() && keyDown[vk]; }
    void NoteKey(const Message& m);
    // Alt is down and neither a key nor a button has been pressed since (its release works the
    // menu bar).
    bool AltAlone() const { return altAlone; }
    TPoint CursorPos() const { return cursor; }
    bool AppActive() const { return appActive; }

    // The window a desktop point falls in (top-level or child), or null.
    TWindow* WindowFromPoint(TPoint p) const;
    // Whether input may reach this window while the innermost modal run lasts.
    bool InModalScope(const TWindow* w) const;
    // The window that takes input now: the innermost modal window, else the top visible one.
    TWindow* InputTarget() const;
    const std::vector<WindowId>& ModalStack() const { return modalStack; }

    TWindow* Capture() const { return Find(capture); }
    TWindow* Focus() const { return Find(focus); }
    TWindow* Active() const { return Find(active); }
    void SetFocus(TWindow* w);
    void Activate(TWindow* top);
    void BringToTop(TWindow* w);  // topmost windows stay above the others
    void SendToBottom(TWindow* w);

    // Windows closed with wfDeleteOnClose are deleted once the message that
    // closed them has been handled (the outermost handler of it returned).
    void DeleteLater(TWindow* w);
    void CancelDelete(TWindow* w);
    void EnterDispatch() { ++dispatchDepth; }
    void LeaveDispatch();

    // The cursor shape shown now (null = arrow): the one of the window under the pointer.
    void SetCursorShape(const TCursor* c) { cursorShape = c; }
    const TCursor* CursorShape() const { return cursorShape; }

    // Marks a rectangle of w for repainting, in w's window coordinates (the frame included).
    void InvalidateArea(TWindow* w, const TRect& windowRect);
    // Painting: windows paint into their top-level's buffer, what is dirty of it when the
    // desktop is composed from those buffers (or when a window asks to be drawn at once).
    void PaintTopLevel(TWindow* top);
    void Compose();
    bool TakeDesktopChanged();  // true once after anything visible changed

  private:
    void RaiseOwnedWindows(TWindow* w);
    friend class TWindow;
    friend class TApplication;
    friend class TClientDC;
    WindowId Register(TWindow* w);
    void Unregister(TWindow* w);
    void AddTopLevel(TWindow* w);
    void InvalidateUnder(TWindow* parentOrNull,
                         const TRect& r);  // area of a parent's client, or of the desktop
    void PaintWindow(TWindow* w, TPoint windowOrigin, TRect clip);
    // Paints the dirty parts of a top-level window outside `covered` (window coordinates).
    void PaintDirty(TWindow* top, const std::vector<TRect>& covered);
    // The top-level window's buffer at its size; a new or resized one is dirty all over.
    Surface& SizedBuffer(TWindow* top);
    bool RouteMouse(Message& m);
    void RouteKey(Message& m);
    bool MouseMessage(Message& m, uint32_t code, TWindow* target, TPoint desktopPt,
                      bool ignoreCapture) const;
    void MarkDesktopChanged() { desktopChanged = true; }
    void PushModal(TWindow* w) { modalStack.push_back(w->GetHandle()); }
    void PopModal() { modalStack.pop_back(); }

    std::unordered_map<WindowId, TWindow*> windows;
    WindowId nextHandle = 1;
    std::vector<TWindow*> topLevels;
    std::vector<WindowId> modalStack;
    Surface desktop;
    bool desktopChanged = true;
    WindowId capture = 0;
    bool implicitCapture = false;
    WindowId focus = 0;
    WindowId active = 0;
    TPoint cursor{};
    uint32_t buttons = 0;  // MK_ flags of the buttons held
    std::array<bool, 256> keyDown{};
    bool altAlone = false;
    bool appActive = true;
    struct PendingDelete {
        TWindow* window;
        int depth;
    };
    std::vector<PendingDelete> pendingDeletes;
    int dispatchDepth = 0;
    const TCursor* cursorShape = nullptr;
};

// The window's area in its top-level window's coordinates.
TRect WindowAreaInTopLevel(TWindow* w);
// Where a window's rectangle starts in its top-level window's buffer.
TPoint OriginInTopLevel(const TWindow* w);
