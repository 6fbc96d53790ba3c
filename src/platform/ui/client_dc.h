#pragma once

#include "platform/gfx/dc.h"

class TWindow;

// Draws into a window's client area outside its Paint. What is waiting to be
// painted in its top-level window is painted before the first drawing, so the
// drawing lands on the picture the player sees; windows above it in the same
// top-level window repaint over what it drew when it goes.
class TClientDC : public TDC {
  public:
    explicit TClientDC(TWindow& window);
    ~TClientDC() override;

  protected:
    void TargetFill(const TRect& r, TColor c) override;
    void TargetPlot(int x, int y, TColor c) override;
    void TargetCopy(const TRect& to, const TDib& src, const TRect& from,
                    const std::vector<TColor>& table) override;

  private:
    void BeforeDrawing();

    TWindow& window;
    bool drew = false;
};
