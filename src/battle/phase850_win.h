#pragma once

#include <string>

#include "battle/battle_dialog.h"

// Tells the attacking player that his side is too weak for a field battle and withdraws.
class Phase850Win : public BattleDialog {
  public:
    Phase850Win(TWindow* parent, const std::string& title);

    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;

    MButton* confirmButton;

  protected:
    void PaintTexts(TDC& dc) override;
};
