#pragma once

#include "platform/ui/scroll_bar.h"

// A scroll bar that never takes the keyboard focus: every scroll bar of the
// game's own windows is one.
class MScrollBar : public TScrollBar {
  public:
    using TScrollBar::TScrollBar;
    void EvSetFocus(WindowId) override {}
    void EvKillFocus(WindowId) override {}
};
