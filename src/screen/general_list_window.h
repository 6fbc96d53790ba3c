#pragma once

#include <memory>
#include <string>

#include "app/widgets/mscroll_bar.h"
#include "app/widgets/zm_palette.h"
#include "screen/general_list_sort.h"

class BitMap8;

inline constexpr int kGeneralListRows = 15;

// The row hovered in the generals list; -1 none.
extern int32_t HoveredGeneralRow;

// The generals table of command 11: 15 rows of the list buffer from ListTopIndex on, sortable
// by the column header buttons; a row click shows where the general stands and closes it.
class BListClient : public ZmClient {
  public:
    explicit BListClient(TWindow* parent);
    ~BListClient() override;

    void SetItem(int row, const std::string& text);
    void SetGeneralListCount(int count);
    static TRect GetGeneralListRowRect(int row);
    static int HitTestGeneralListRow(int x, int y);
    void RedrawGeneralList(bool reversed);
    void FormatGeneralListPage(int count, bool reversed);
    // A header button of sort key k.
    void PressHeader(int key);

    const std::string& RowText(int row) const { return rows[row].text; }
    bool RowHovered(int row) const { return rows[row].hovered; }
    MScrollBar& ScrollBar() { return *scrollBar; }

    void SetupWindow() override;
    bool EvEraseBkgnd(TDC& dc) override;
    bool EvCommand(uint32_t id, WindowId control, uint32_t notifyCode) override;
    void EvMouseMove(uint32_t modKeys, TPoint p) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) override;

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    struct Row {
        std::string text;
        bool hovered = false;
    };
    Row rows[kGeneralListRows];
    int scrollMax = 0;
    bool created = false;
    std::unique_ptr<BitMap8> rowPicture, hoverPicture;
    MScrollBar* scrollBar;
};

// The frame 武将一覧 of the generals table; closing it ends command 11.
class BListPalette : public ZmPalette {
  public:
    BListPalette(TWindow* parent, const std::string& title);
    ~BListPalette() override;
    BListClient* Client() const { return client; }

  private:
    BListClient* client;
};

// The open generals table's client, or null.
BListClient* GeneralListClient();
