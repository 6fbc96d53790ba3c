#pragma once

#include <string>

#include "battle/battle_picture_window.h"

// 戦力一覧: the enemy's twelve unit cards above, the player's below.
class ForceClient : public TWindow {
  public:
    explicit ForceClient(TWindow* parent);

    void Paint(TDC& dc, bool erase, TRect& rect) override;
};

class ForcePalette : public BattleChooserFrame {
  public:
    ForcePalette(TWindow* parent, const std::string& title);
};
