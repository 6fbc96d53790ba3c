#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_dialog.h"

// The defending player marks which of his garrison corps leave the castle before the siege,
// up to the retreat limit; the choice is kept in Battle.holdOrRetreat.
class Retreat : public BattleDialog {
  public:
    Retreat(TWindow* parent, const std::string& title);

    void SetRetreatLimit(int n);
    // Hold and retreat swap while the limit allows; a slot without will (state 2) stays.
    void ToggleSlot(int k);
    void UpdateSlot(int k);

    const std::string& SlotText(int k) const { return slotTexts[k]; }
    const std::string& StatusLine() const { return statusLine; }
    int MarkedCount() const { return marked; }

    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;
    void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    void EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

    MButton* slotButtons[3];
    MButton* decideButton;
    MButton* confirmButton;

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    uint16_t limit = 0;
    uint16_t marked = 0;
    std::string slotTexts[3];
    std::string statusLine;
};
