#pragma once

#include <cstdint>
#include <memory>

#include "app/widgets/zm_palette.h"
#include "platform/ui/mdi.h"
#include "screen/map_frame.h"
#include "screen/map_pieces.h"

class BitMap8;
class TTooltip;

// Program-wide sizes shared with the castle map: the national map picture's (640 x 475 until
// it is loaded) and the castle map picture's.
extern TSize MainMapSize;
extern TSize SubMapPictureSize;

// Left and right click modes of the national map; other values do nothing.
enum MapClickMode : int32_t {
    MapClickNone = -1,
    MapClickStorePoint = 0,  // the house choice reads leftClickPoint itself
    MapClickSelect = 5,
    MapClickCountryInfo = 8,
    MapClickOwnProvinces = 10,
    MapClickAlliedProvinces = 20,
    MapClickVassalProvinces = 30,
    MapClickDomainMove = 32,
    MapClickGunProvinces = 40,
};

// The national map picture with every province in its look, scrolled in the window.
class McMainMapClient : public ZmClient {
  public:
    explicit McMainMapClient(TWindow* parent);
    ~McMainMapClient() override;

    int32_t scrollX = 0, scrollY = 0;  // picture coordinates of the client's top-left
    TPoint leftClickPoint{}, rightClickPoint{};
    int32_t leftClickMode = MapClickNone, rightClickMode = MapClickNone;

    BitMap8* BasePicture() const { return basePicture.get(); }
    const MapOverlays& Overlays() const { return overlays; }
    DrawnLooks& Looks() { return looks; }
    TTooltip* Tooltip() const { return tooltip; }
    int TooltipProvince() const { return tooltipProvince; }
    // Puts both bars at the scroll position and repaints.
    void ApplyScroll();

    void SetupWindow() override;
    bool PreProcessMsg(Message& msg) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvEraseBkgnd(TDC& dc) override;
    void EvSize(uint32_t sizeType, TSize size) override;
    void EvHScroll(uint32_t scrollCode, int thumbPos, WindowId bar) override;
    void EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;
    void EvRButtonUp(uint32_t modKeys, TPoint p) override;

  private:
    void Scroll(int bar, uint32_t scrollCode, int thumbPos);
    void TrackTooltip(TPoint clientPt);

    std::unique_ptr<BitMap8> basePicture;
    MapOverlays overlays;
    DrawnLooks looks;
    TTooltip* tooltip;
    int tooltipProvince = -1;
};

// The national map window 全国地図: it cannot be closed.
class McMainMap : public McMapFrame {
  public:
    McMainMap(TMDIClient& parent, const std::string& title);
    ~McMainMap() override;
    McMainMapClient* Client() const { return client; }

    void EvWindowPosChanging(WINDOWPOS& pos) override;

  private:
    McMainMapClient* client;
};

// The national map client, or null before the MDI client has built it.
McMainMapClient* MainMapClient();

// Shows the province in the look of `displayState`: its piece goes into the base picture and
// only its rectangle is repainted.
void DrawProvinceOverlay(McMainMapClient* client, int province, int displayState);
// The first province whose rectangle holds the picture point and whose set-0 piece has land
// there; -1 for none.
int HitTestProvince(const McMainMapClient* client, int x, int y);
// The left click of the select mode.
void SelectProvinceAt(McMainMapClient* client, int x, int y);
// The point of the province's land nearest the middle of its rectangle at which a click selects
// it (picture coordinates); false when it has none. Scripts click provinces through it.
bool ProvinceLandPoint(const McMainMapClient* client, int province, TPoint& at);
// Scrolls so that the castle map's visible area is in the middle.
void CenterMainMapOnSubMapView(McMainMapClient* client);
