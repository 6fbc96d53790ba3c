#pragma once

#include <string>

#include "battle/battle_dialog.h"

// The field-battle question put to the defending player: はい 1, いいえ 2, or, when nobody can
// come out, only 確認 0.
class Phase840Win : public BattleDialog {
  public:
    enum Mode { NobodyCanFight = 0, Ask = 1 };

    Phase840Win(TWindow* parent, const std::string& title);

    void SetMode(int mode);
    // Lines 0-3; a text of 160 bytes or more is not taken.
    void SetLine(int n, const std::string& text);
    const std::string& Line(int n) const { return lines[n]; }

    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;

    MButton* yesButton;
    MButton* noButton;
    MButton* confirmButton;

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    int mode = NobodyCanFight;
    std::string lines[4];
};
