#pragma once

#include "platform/gfx/dc.h"

class TWindow;

// Draws into a window's client area outside its Paint. Windows above it in
// the same top-level window repaint over what it drew when it goes.
class TClientDC : public TDC {
  public:
    explicit TClientDC(TWindow& window);
    ~TClientDC() override;

  private:
    TWindow& window;
};
