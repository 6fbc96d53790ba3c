#pragma once

#include <unordered_map>

#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"

// A device context over an 8-bit picture (which it does not own). Colours
// drawn become the nearest entry of the picture's colour table; realising a
// selected palette writes its colours into that table, so a palette fade
// reaches what is already drawn.
class TMemoryDC : public TDC {
  public:
    explicit TMemoryDC(TDib& picture);

    TDib& Picture() { return picture; }
    const TDib& Picture() const { return picture; }
    int RealizePalette() override;

  protected:
    void TargetFill(const TRect& r, TColor c) override;
    void TargetPlot(int x, int y, TColor c) override;
    TColor TargetRead(int x, int y) const override;
    TRect TargetBounds() const override { return {0, 0, picture.Width(), picture.Rows()}; }
    void TargetCopy(const TRect& to, const TDib& src, const TRect& from,
                    const std::vector<TColor>& table) override;

  private:
    uint8_t IndexOf(TColor c);

    TDib& picture;
    std::unordered_map<uint32_t, uint8_t> nearest;
    std::vector<TColor> nearestFor;  // the table `nearest` was built from
};

// The colour-table index nearest to c (squared distance; the lowest index among equals).
uint8_t NearestColorIndex(const std::vector<TColor>& table, TColor c);
