#pragma once

#include <cstdint>

#include "battle/battle_picture_window.h"

// The player's formation before the field battle, previewed on the board; it closes only with
// 決定 after a formation was chosen.
class SelZin : public BattlePictureWindow {
  public:
    SelZin(TWindow* parent, int side);

    void PreviewFormation(int formation);
    int32_t Formation() const { return formation; }

    bool Create() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;

  private:
    int32_t side;
    int32_t formation = -1;
};

// Empties the deployment cells (rows 1-5, columns 5-7) of the battle window's board.
void ClearDeploymentCells();
