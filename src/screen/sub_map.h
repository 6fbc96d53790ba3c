#pragma once

#include <cstdint>
#include <memory>

#include "app/widgets/zm_palette.h"
#include "platform/ui/mdi.h"
#include "screen/map_frame.h"

class BitMap8;
class TTooltip;
class ZmBitMap;

// What a left click on a castle of the castle map does.
enum SubMapClickMode : int32_t {
    SubMapShowCastle = 0,   // the castle information palette
    SubMapPickForList = 1,  // the castle goes to the list waiting for one
    SubMapFindGeneral = 2,  // the list scrolls to a general standing there
    SubMapFindCastle = 3,   // ... to the castle
    SubMapFindCorps = 4,    // ... to a corps standing there
    SubMapClickOff = 5,
};

// The castle map picture with an icon per castle, scrolled in the window. sizeOption 0 is the
// full-size picture with 24-pixel icons, 1 the reduced one with 12-pixel icons.
class McSubMapClient : public ZmClient {
  public:
    McSubMapClient(TWindow* parent, int sizeOption);
    ~McSubMapClient() override;

    int32_t sizeOption;
    int32_t scrollX = 0, scrollY = 0;
    int32_t clickMode = SubMapShowCastle;
    TPoint markPos{};  // icon position of the framed castle; (0, 0) for none
    int32_t lastClickedCastle = -1;

    int IconSize() const { return sizeOption == 0 ? 24 : 12; }
    ZmBitMap* Picture() const { return picture.get(); }
    TTooltip* Tooltip() const { return tooltip; }
    int TooltipCastle() const { return tooltipCastle; }

    // The icon's top-left on the picture; false for castle numbers above 430.
    bool GetCastleIconPos(int castle, TPoint& at) const;
    // The first castle whose icon square holds the picture point (edges included); -1 for none.
    int HitTestCastle(int x, int y) const;
    void DrawAllCastleIcons();
    // Redraws the icon at that position by its pick mark, which also takes a mark frame away.
    void RedrawCastleIconAt(TPoint at);
    // Four times silhouette and back, half a second each.
    void FlashCastleIcon(int castle);
    // The icons again, the castle palette again for the last clicked castle, the national map's
    // frame.
    void RefreshSubMap();
    // Centres the icons of the province's castles.
    void ShowProvinceOnSubMap(int province);
    void SetSubMapClickMode(int32_t mode) { clickMode = mode; }
    // Takes the list mark frame away.
    void ClearListMark();
    // Frames the castle of a list entry id, read by the list kind the click mode stands for
    // (generals, castles, corps); other modes frame nothing.
    void MarkListIdOnSubMap(uint16_t id);
    // Frames the castle of the open list's row (ListTopIndex + row); -1 takes the frame away.
    void MarkListCastleOnSubMap(int row);
    // A clicked castle handed to the open command list: as its pick, or to scroll it to the
    // first entry standing there.
    void ForwardCastleToList(int castle);
    void ScrollListToGeneralAtCastle(int castle);
    void ScrollListToCastle(int castle);
    void ScrollListToCorpsAtCastle(int castle);
    virtual void ShowCastleInfo(int castle);
    // Puts both bars at the scroll position and repaints both maps.
    void ApplyScroll();

    void SetupWindow() override;
    bool PreProcessMsg(Message& msg) override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    bool EvEraseBkgnd(TDC& dc) override;
    void EvSize(uint32_t sizeType, TSize size) override;
    void EvHScroll(uint32_t scrollCode, int thumbPos, WindowId bar) override;
    void EvVScroll(uint32_t scrollCode, int thumbPos, WindowId bar) override;
    void EvLButtonUp(uint32_t modKeys, TPoint p) override;

  private:
    void DrawIcon(int castle, uint8_t pickMark);
    void Scroll(int bar, uint32_t scrollCode, int thumbPos);
    void TrackTooltip(TPoint clientPt);

    std::unique_ptr<BitMap8> iconSheet;
    std::unique_ptr<ZmBitMap> picture;
    std::unique_ptr<BitMap8> scratch;
    TTooltip* tooltip;
    int tooltipCastle = -1;
};

// The castle map window 国内地図: moving or sizing it keeps its place in the z-order.
class McSubMap : public McMapFrame {
  public:
    McSubMap(TMDIClient& parent, int sizeOption, const std::string& title);
    ~McSubMap() override;
    McSubMapClient* Client() const { return client; }

    void EvWindowPosChanging(WINDOWPOS& pos) override;

  private:
    McSubMapClient* client;
};

// Builds the castle map at the scale of SubMapSmall over the MDI client, stores it and its client
// in their slots and creates its window.
TWindow* OpenSubMap(TMDIClient& client);
// Builds the castle map again at the scale of `SubMapSmall`, in the place of the one that stood.
void RebuildSubMap(TMDIClient& client);
// The castle map client while the castle map is open, else null.
McSubMapClient* SubMapClient();
// The castle of a list entry id for a list kind's click mode (2 generals, 3 castles, 4 corps);
// kNoCastle when it has none.
uint16_t CastleOfListId(int32_t clickMode, uint16_t id);

// The operations as the rest of the game calls them: nothing while the castle map is closed.
void RefreshSubMap();
void ShowProvinceOnSubMap(int province);
void SetSubMapClickMode(int32_t mode);
