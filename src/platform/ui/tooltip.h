#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"

enum : uint32_t { TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3 };

// A tool: a rectangle of a window's client area, or a whole control window.
struct TToolInfo {
    TToolInfo(TWindow& window, uint32_t id, const TRect& rect, const std::string& text);
    TToolInfo(TWindow& window, TWindow& control,
              const std::string& text);  // id = the control's handle
    WindowId window;
    uint32_t id;
    bool isControl;
    TRect rect;
    std::string text;  // CP932
};

// A tooltip control: shows a tool's text near the pointer once the pointer has
// rested on the tool for the initial delay. It learns of the pointer from the
// mouse messages relayed to it; it shows only while its owner's window is
// active, unless made with alwaysTip.
class TTooltip : public TWindow {
  public:
    explicit TTooltip(TWindow* owner, bool alwaysTip = false);

    bool AddTool(const TToolInfo& tool);  // replaces a tool of the same window and id
    void DeleteTool(const TToolInfo& tool);
    int GetToolCount() const { return int(tools.size()); }
    // TTDT_AUTOMATIC sets all three delays from the initial one.
    void SetDelayTime(uint32_t which, int ms);
    void RelayEvent(const Message& msg);

    bool IsTipShown() const { return IsWindowVisible(); }
    const std::string& TipText() const { return shownText; }

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvTimer(uint32_t timerId) override;

  private:
    int ToolAt(WindowId target, TPoint clientPt) const;
    bool PointerOnTool(int tool) const;
    void Hide();
    void ShowTip();

    std::vector<TToolInfo> tools;
    bool alwaysTip;
    int initialDelay = 500, autoPop = 5000, reshowDelay = 100;
    int current = -1;         // the tool under the pointer
    bool suppressed = false;  // a click on the tool hides its tip until the pointer leaves
    std::string shownText;
};
