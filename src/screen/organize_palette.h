#pragma once

#include <cstdint>
#include <string>

#include "app/widgets/zm_palette.h"
#include "platform/ui/frame_window.h"

// The army organisation window 軍団編成: the twelve places of the up to three corps of one
// castle; a general is picked and moved into a free place, swapped with another or made the
// commander of a new corps. The records are restored unless the player leaves with 終了.
class OrganizeClient : public ZmClient {
  public:
    enum { IdFinish = 100, IdAbort = 101 };
    static constexpr int kRows = 12;

    explicit OrganizeClient(TWindow* parent);
    ~OrganizeClient() override;

    void SetCastle(uint16_t c) { castle = c; }
    uint16_t Castle() const { return castle; }
    void LoadCastleCorps(uint16_t castle);
    static TRect GetRowRect(int row);
    static int HitTestRow(TPoint p);
    // The text of a row as drawn.
    std::string RowText(int row) const;
    int PickState() const { return pickState; }
    int HoverRow() const { return hoverRow; }

    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvMouseMove(uint32_t modKeys, TPoint p) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvRButtonUp(uint32_t modKeys, TPoint p) override;

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    void PickGeneral(int row);
    void PickDestination(int row);
    void BackToChoosing();

    uint16_t castle = 0;
    int32_t hoverRow = -1;
    int32_t previousHoverRow = -1;
    int32_t pickState = 0;
    uint8_t committed = 0;
    uint8_t changed = 0;
    int sourceRow = -1;
    uint16_t pickedGeneral = 0xFFFF;
};

// Its frame, centred on the parent; stored in SlotOrganize while it exists.
class OrganizePalette : public TFloatingFrame {
  public:
    OrganizePalette(TWindow* parent, const std::string& title);
    ~OrganizePalette() override;
    bool Create() override;
    OrganizeClient* Client() const { return client; }

  private:
    OrganizeClient* client;
};
