#pragma once

#include <string>

#include "battle/battle_picture_window.h"

class MButton;

// Sends a reserve unit of side 0 into a free position: the position here, the unit in the
// general chooser.
class SelUnitClient : public BattlePictureWindow {
  public:
    explicit SelUnitClient(TWindow* parent);

    void PlacePickedUnit(int position);
    MButton* PositionButton(int p) const { return buttons[p]; }

    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;

  protected:
    void PaintOver(TDC& dc) override;

  private:
    MButton* buttons[6];
};

class SelUnit : public BattleChooserFrame {
  public:
    SelUnit(TWindow* parent, const std::string& title);
    SelUnitClient* Client() const { return client; }

  private:
    SelUnitClient* client;
};
