#pragma once

#include <memory>
#include <string>

#include "platform/ui/accelerators.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"

enum : uint32_t { CM_EXIT = 24310 };  // the frame's own close command

// A frame around one client window: caption, borders, an optional menu bar and
// accelerators. The client fills the frame's client area; with shrinkToClient
// the frame is sized around the client's size instead. Menu commands go to the
// client first, then to the frame; the frame closes when its client window is
// destroyed.
class TFrameWindow : public TWindow {
  public:
    TFrameWindow(TWindow* parent, const std::string& title, TWindow* client = nullptr,
                 bool shrinkToClient = false);
    ~TFrameWindow() override;

    bool Create() override;
    TWindow* GetClientWindow() const { return client; }
    void SetClientWindow(TWindow* client);

    // The menu bar (null: none). Set before Create, or call later to replace it.
    void AssignMenu(std::unique_ptr<TMenu> menu);
    TMenu* GetMenu() const { return menu.get(); }
    void SetAcceleratorTable(const TAccelTable& table) { accelerators = table; }
    void SetIcon(int resourceId) { iconId = resourceId; }
    int GetIcon() const { return iconId; }

    // The menu bar item under a desktop point, or -1; opening one of its popups.
    int MenuBarItemAt(TPoint screen) const;
    void OpenMenuBarPopup(int index);
    void InvalidateMenuBar();

    TRect FrameInsets() const override;
    NcPart NcHitTest(TPoint windowPt) const override;
    void PaintNonClient(TDC& dc) override;
    int64_t WindowProc(const Message& msg) override;
    bool PreProcessMsg(Message& msg) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvCommandEnable(TCommandEnabler& ce) override;
    void EvSize(uint32_t sizeType, TSize size) override;
    void EvSetFocus(WindowId lost) override;
    void EvKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    void EvKillFocus(WindowId gained) override;
    bool EvKeyMenu(uint32_t key) override;
    // The bar item chosen from the keyboard with no popup open (after Alt or F10), or -1.
    int KeyboardBarItem() const { return barItem; }

  protected:
    bool EvNcLButtonDown(NcPart part, TPoint screenPt) override;

  private:
    TRect MenuBarRect() const;  // window coordinates
    TRect MenuBarItemRect(int index) const;
    void LeaveMenuBar();
    void OpenMenuBarPopupByKey(int index);

    TWindow* client = nullptr;
    bool shrinkToClient;
    std::unique_ptr<TMenu> menu;
    TAccelTable accelerators;
    int iconId = 0;
    int barItem = -1;
    WindowId focusBeforeBar = 0;
};

// A palette frame: the small caption, and sized around its fixed client.
class TFloatingFrame : public TFrameWindow {
  public:
    TFloatingFrame(TWindow* parent, const std::string& title, TWindow* client = nullptr,
                   bool shrinkToClient = true);
};
