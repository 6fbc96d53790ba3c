#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/widgets/zm_palette.h"
#include "platform/gfx/color.h"

// The corps information 軍団情報: the four members and the corps' totals.
class GunDataClient : public ZmClient {
  public:
    static constexpr int kRows = 6;
    // Row types with a colour of their own; any other type is white.
    enum RowType { RowHead = 5, RowFamily = 6 };

    explicit GunDataClient(TWindow* parent);

    // Rows 1-4 the members, row 5 the totals, from the records as they are.
    void SetCorps(uint16_t corps);
    // Texts of 160 bytes or more and indices out of range are ignored.
    void SetRow(int index, const std::string& text, int type);

    const std::string& Row(int index) const { return rows[size_t(index)].text; }
    TColor RowColour(int index) const { return rows[size_t(index)].colour; }

  protected:
    void PaintTexts(TDC& dc) override;

  private:
    struct TextRow {
        std::string text;
        TColor colour = TColor::White();
    };
    std::array<TextRow, kRows> rows;
};

class GunDataPalette : public ZmPalette {
  public:
    GunDataPalette(TWindow* parent, const std::string& title);
    GunDataClient* Client() const { return client; }

  protected:
    // Over the castle information while it is open, else at the MDI client's corner.
    TPoint DefaultPosition() const override;

  private:
    GunDataClient* client;
};
