#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/widgets/zm_palette.h"
#include "platform/gfx/color.h"

class BitMap8;
class MButton;

inline constexpr int kDaimListCells = 61;

struct DaimListCell {
    std::string text = "－－－－－ －－ －";  // under 160 bytes
    TColor colour = TColor(255, 255, 255);
    bool hovered = false;
};

// The hovered cell of every daimyo list; -1 none.
extern int32_t HotDaimListCell;

// The 61 houses in a grid of four columns, one cell per house, with six buttons that
// highlight one house level in red. A click on a cell goes to OnPickHouse.
class DaimListClient : public ZmClient {
  public:
    explicit DaimListClient(TWindow* parent);
    ~DaimListClient() override;

    void SetDaimListCell(int cell, const std::string& text, uint8_t colourCode);
    // Hides the class buttons; before the window is created.
    void LockDaimListFilter(bool on) { filterLocked = on; }
    // Cells 0-60, right and bottom edges included; -1 none.
    int HitTestDaimListCell(TPoint p) const;
    // Cells above 60 count as 60; a negative cell gives the whole grid.
    static TRect GetDaimListCellRect(int cell);

    const DaimListCell& Cell(int h) const { return cells[h]; }
    int32_t FilterClass() const { return filterClass; }
    MButton& ClassButton(int k) { return *classButtons[k]; }

    void SetupWindow() override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvMouseMove(uint32_t modKeys, TPoint p) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;

  protected:
    virtual void OnPickHouse(int /*house*/) {}
    void Paint(TDC& dc, bool erase, TRect& rect) override;

  private:
    void PressClassButton(int k);

    std::unique_ptr<BitMap8> hotPicture;
    DaimListCell cells[kDaimListCells];
    MButton* classButtons[6];
    bool filterLocked = false;
    bool created = false;
    bool pickGuard = false;
    int32_t filterClass = 0;
};

// The daimyo list's frame: its open flag and saved position; closing it ends the command unless
// it hands back to a command list that stays open.
class DaimListPalette : public ZmPalette {
  public:
    DaimListPalette(TWindow* parent, const std::string& title, DaimListClient* client = nullptr);
    ~DaimListPalette() override;
    DaimListClient* Client() const { return client; }

  private:
    DaimListClient* client;
};

// The client of the open daimyo list (SlotDaimList), or null.
DaimListClient* DaimyoListClient();
