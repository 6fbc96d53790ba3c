#include "screen/main_map.h"

namespace {
// The map picture's size.
constexpr int kMapWidth = 640;
constexpr int kMapHeight = 475;
}  // namespace

McMainMapClient::McMainMapClient(TWindow* parent) : TWindow(parent) {
    Attr.W = kMapWidth;
    Attr.H = kMapHeight;
    BkgndColor = TColor::Black();
}

McMainMap::McMainMap(TMDIClient& parent, const std::string& title)
    : TMDIChild(parent, title, nullptr, true), client(new McMainMapClient(this)) {
    SetClientWindow(client);
}
