/*
 * Declares a modal window that keeps its limit, count and texts itself but writes the picks
 * straight to the shared battle state.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/window.h"

class MButton;

// The defending player's choice of the garrison corps that leave before the siege; the states
// stay in BattleState.holdOrRetreat.
class Retreat : public TWindow {
  public:
    Retreat(TWindow* parent, const std::string& title);

    // Set this before the window is set up; the status line and closing button are not updated
    // afterwards.
    void SetRetreatLimit(int16_t n) { limit = n; }
    void ToggleSlot(int k);
    void UpdateSlot(int k);
    int Execute();

    const std::string& SlotText(int k) const { return slotTexts[k]; }
    const std::string& StatusLine() const { return status; }
    // Takes the control id, 100-104, not the array index.
    MButton* Button(int id) const { return buttons[id - 100]; }

    void SetupWindow() override;
    bool EvEraseBkgnd(TDC& dc) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvDrawItem(uint32_t ctrlId, const DRAWITEMSTRUCT& draw) override;
    void EvSysKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) override;
    void EvSysKeyUp(uint32_t key, uint32_t repeatCount, uint32_t flags) override;

  private:
    // The default of 0 allows no retreat.
    int16_t limit = 0;
    // How many corps ToggleSlot has set to state 1, kept at or below limit.
    int16_t marked = 0;
    std::string slotTexts[3];
    std::string status;
    MButton* buttons[5];
};
