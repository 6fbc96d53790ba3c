#pragma once

#include <cstdint>

#include "battle/battle_picture_window.h"

class MButton;

// The order panel beside a clicked unit of the player: the order picked goes to
// PickResultCell, 終了 leaves it as it was.
class McComWin : public BattlePictureWindow {
  public:
    // Indices 6 and above are ignored.
    void EnableCommand(int k, bool flag);
    MButton* OrderButton(int k) const { return buttons[k]; }

    bool Create() override;
    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;

  protected:
    McComWin(TWindow* parent, const PictureFile& file, int clientHeight);

  private:
    MButton* buttons[7];
    uint8_t enabled[6] = {1, 1, 1, 1, 1, 1};
};

// For a unit in front positions 0-4.
class McComWinT1 : public McComWin {
  public:
    explicit McComWinT1(TWindow* parent);
};

// For the detached force; shows its card.
class McComWinT2 : public McComWin {
  public:
    explicit McComWinT2(TWindow* parent);

  protected:
    void PaintOver(TDC& dc) override;
};
