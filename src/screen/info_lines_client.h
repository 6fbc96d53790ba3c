#pragma once

#include <string>

#include "app/widgets/zm_palette.h"

// A palette client showing three lines of figures over its background; the lines start empty
// and stay as they are while there is nothing to show.
class InfoLinesClient : public ZmClient {
  public:
    using ZmClient::ZmClient;

    virtual void BuildLines() = 0;
    // Rebuilds and repaints the lines.
    void Refresh();
    const std::string& Line(int i) const { return lines[i]; }

  protected:
    void PaintTexts(TDC& dc) override;

    std::string lines[3];
};
