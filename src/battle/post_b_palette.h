#pragma once

#include <cstdint>

#include "battle/battle_picture_window.h"

// Gives each unit row of the chosen formation a general from the side's cards; the palette
// closes when the last row has its unit.
class PostBClient : public BattlePictureWindow {
  public:
    PostBClient(TWindow* parent, int side, int formation);

    // The card under a client point, -1 outside every card.
    static int HitTestPlacementCard(int x, int y);
    static TRect GetPlacementCardRect(int k);
    void AssignCardToUnitRow(TPoint p);
    int32_t CurrentRow() const { return row; }

    void EvLButtonUp(uint32_t modKeys, TPoint p) override;

  protected:
    void PaintOver(TDC& dc) override;

  private:
    // The first row from `from` on whose slots hold a unit, -1 none.
    static int NextUnitRow(int from);

    int32_t side;
    int32_t formation;
    int32_t row;
};

class PostBPalette : public BattleChooserFrame {
  public:
    PostBPalette(TWindow* parent, int side, int formation);
    PostBClient* Client() const { return client; }

  private:
    PostBClient* client;
};
