#pragma once

#include <string>
#include <vector>

#include "platform/ui/window.h"

// Our own message box: caption, text lines, an optional information icon and
// a row of buttons whose ids are the result codes. Run modally; Esc and the
// close box (shown when the box can be cancelled) give IDCANCEL, or IDOK in a
// box with the OK button alone.
class TMessageBoxWindow : public TWindow {
  public:
    TMessageBoxWindow(TWindow* owner, const std::string& text, const std::string& caption,
                      unsigned type);
    int Execute();

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvClose() override;
    bool PreProcessMsg(Message& msg) override;

  private:
    int CancelResult() const;  // 0 = the box cannot be cancelled

    std::vector<std::string> lines;
    std::vector<int> buttons;
    bool icon;
};

// The buttons of a box type, in order.
std::vector<int> MessageBoxButtons(unsigned type);
