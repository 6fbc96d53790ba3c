#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_picture_window.h"

// Picks one fit reserve unit of side 0 from its cards into PickResultCell (-1 when none).
class SelBClient : public BattlePictureWindow {
  public:
    explicit SelBClient(TWindow* parent);

    // 0-4 ask for unit 壱-伍, 5 for the detached force, 6 for the general to swap in.
    void SetCardPickMode(int mode);
    int32_t CardPickMode() const { return mode; }
    static int HitTestPickCard(int x, int y);
    static TRect GetPickCardRect(int k);

    void EvLButtonUp(uint32_t modKeys, TPoint p) override;

  protected:
    void PaintOver(TDC& dc) override;

  private:
    int32_t mode = 0;
};

class SelBPalette : public BattleChooserFrame {
  public:
    SelBPalette(TWindow* parent, const std::string& title);
    SelBClient* Client() const { return client; }

  private:
    SelBClient* client;
};
