#pragma once

#include "platform/ui/mdi.h"

// The national map window 全国地図: an MDI child around the map client.
class McMainMapClient : public TWindow {
  public:
    explicit McMainMapClient(TWindow* parent);
};

class McMainMap : public TMDIChild {
  public:
    McMainMap(TMDIClient& parent, const std::string& title);
    McMainMapClient* Client() const { return client; }

  private:
    McMainMapClient* client;
};
