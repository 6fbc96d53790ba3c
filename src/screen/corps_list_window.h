#pragma once

#include <memory>
#include <string>

#include "app/widgets/mscroll_bar.h"
#include "app/widgets/zm_palette.h"
#include "platform/gfx/color.h"

class BitMap8;

inline constexpr int kCorpsListRows = 8;

// The row hovered in the corps list; -1 none.
extern int32_t HoveredCorpsRow;

// The corps list of command 10: two lines per corps of the list buffer from ListTopIndex on; a
// row click shows where the corps stands and closes it.
class GunListClient : public ZmClient {
  public:
    explicit GunListClient(TWindow* parent);
    ~GunListClient() override;

    void Item(int row, int line, const std::string& text, int colourType);
    void SetCorpsListCount(int count);
    static TRect GetCorpsListRowRect(int row);
    static int HitTestCorpsListRow(int x, int y);
    void RefreshCorpsListPage();
    void RefreshCorpsListPageOnScroll() { RefreshCorpsListPage(); }
    void FormatCorpsListRow(int row, int colourType);

    const std::string& Line(int row, int line) const { return rows[row].line[line]; }
    TColor RowColour(int row) const { return rows[row].colour; }
    bool RowHovered(int row) const { return rows[row].hovered; }
    MScrollBar& ScrollBar() { return *scrollBar; }

    void SetupWindow() override;
    bool EvEraseBkgnd(TDC& dc) override;
    void EvMouseMove(uint32_t modKeys, TPoint p) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) override;

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    struct Row {
        std::string line[2];
        TColor colour = TColor(0, 0, 0);
        bool hovered = false;
    };
    Row rows[kCorpsListRows];
    int scrollMax = 0;
    bool created = false;
    // Empty, empty hovered, filled, filled hovered.
    std::unique_ptr<BitMap8> pictures[4];
    MScrollBar* scrollBar;
};

// The frame 軍団一覧 of the corps list; closing it ends command 10.
class GunListPalette : public ZmPalette {
  public:
    GunListPalette(TWindow* parent, const std::string& title);
    ~GunListPalette() override;
    GunListClient* Client() const { return client; }

  private:
    GunListClient* client;
};

// The open corps list's client, or null.
GunListClient* CorpsListClient();
