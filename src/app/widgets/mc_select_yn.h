#pragma once

#include <string>

#include "platform/ui/window.h"

class MButton;

// The modal yes/no question with the 決定 and 中止 picture buttons: Execute
// returns 1 for 決定 and 2 for 中止.
class McSelectYN : public TWindow {
  public:
    McSelectYN(TWindow* parent, const std::string& title);

    // Up to three lines (split at newlines, each cut at 159 bytes) and the four button faces.
    void SetText(const std::string& text, int yesNormal, int yesPressed, int noNormal,
                 int noPressed);
    int Execute();

    bool EvEraseBkgnd(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;
    void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    void EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

    MButton* yesButton;
    MButton* noButton;
    int lineIndex = 0;
    std::string lines[3];
    int faces[4] = {};
};
