#pragma once

#include <string>

#include "screen/info_lines_client.h"

class TMDIClient;

// The house palette's three lines for the house whose turn runs.
class DaimClient : public InfoLinesClient {
  public:
    explicit DaimClient(TWindow* parent);

    void BuildLines() override;
};

// The house palette 大名情報.
class DaimPalette : public ZmPalette {
  public:
    explicit DaimPalette(TWindow* parent);
    DaimClient* Client() const { return client; }

  private:
    DaimClient* client;
};

// Rebuilds the open house palette.
void RefreshDaimPalette();
