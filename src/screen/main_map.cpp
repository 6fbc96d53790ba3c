/*
 * Runs the national map window: it scrolls the map picture, shows province names as tooltips and
 * turns clicks into province choices. Province looks are copied into the base picture itself, so
 * painting is one picture copy plus a white frame marking the castle map's visible area. The hit
 * test works in picture coordinates, so mouse points have the scroll position added first, and
 * rectangles have it subtracted before they are drawn or repainted. Clicks act according to
 * separate left and right modes that other code sets on the client. The window slot table links
 * the client to the free functions.
 */
#include "screen/main_map.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/window_settings.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "media/load_picture.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/tooltip.h"
#include "rules/domain_move_command.h"
#include "screen/intel_commands.h"
#include "screen/kuni_palette.h"
#include "screen/map_view.h"
#include "turn/command_control.h"
#include "turn/view_refresh.h"

TSize MainMapSize{640, 475};
TSize SubMapPictureSize{4738, 3522};

namespace {

constexpr uint32_t kProvinceTool = 100;
constexpr int kTooltipDelayMs = 200;
const char kBasePicture[] = ".\\MAP\\Map000.bmp";

int MapExtent(int bar) {
    return bar == SB_HORZ ? MainMapSize.cx : MainMapSize.cy;
}

// The castle map's visible area in national map coordinates; false while it is not open.
bool SubMapViewOnMainMap(TRect& area) {
    const TWindow* sub = WindowSlots[SlotSubMap];
    if (!OpenWindowAt(SlotSubMapFrame) || !sub) return false;
    const TRect c = sub->GetClientRect();
    const int W = MainMapSize.cx, H = MainMapSize.cy;
    const int SW = SubMapPictureSize.cx, SH = SubMapPictureSize.cy;
    if (SW <= 0 || SH <= 0) return false;
    // Multiplying before dividing keeps the integer scaling from collapsing to 0. With a 640-wide
    // national map and a 4738-wide castle map, scroll position 2369 becomes 320, and a client
    // width of 474 becomes 64.
    const int x = sub->GetScrollPos(SB_HORZ) * W / SW;
    const int y = sub->GetScrollPos(SB_VERT) * H / SH;
    area = {x, y, x + c.Width() * W / SW, y + c.Height() * H / SH};
    return true;
}

}  // namespace

McMainMapClient::McMainMapClient(TWindow* parent)
    : ZmClient(parent, 640, 475, nullptr), tooltip(new TTooltip(this, true)) {
    Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    BkgndColor = TColor::Black();
    // Set back to the default first, so that a picture that fails to load leaves usable extents
    // for the scroll bars.
    MainMapSize = {640, 475};
    overlays.Load();
    basePicture = LoadPictureOrSay(kBasePicture, {.text = kBasePicture, .caption = "Error!!"});
    if (basePicture) {
        MainMapSize = {basePicture->Width(), basePicture->Rows()};
        // The overlays have to be loaded and the size taken from the picture before this call,
        // which receives both.
        looks.Reset(overlays, MainMapSize);
    }
    Attr.W = MainMapSize.cx;
    Attr.H = MainMapSize.cy;
    for (int bar : {SB_HORZ, SB_VERT}) {
        SetScrollRange(bar, 0, MapExtent(bar) - 1, false);
        // A page as long as the whole range leaves nothing to scroll; EvSize fits the bars once
        // the real client size is known.
        SetScrollPage(bar, MapExtent(bar), false);
        SetScrollPos(bar, 0, false);
    }
}

// Defined here, where BitMap8 is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete the picture.
McMainMapClient::~McMainMapClient() = default;

void McMainMapClient::SetupWindow() {
    // The base call comes first so that the windows exist before the tooltip's delay is set.
    TWindow::SetupWindow();
    tooltip->SetDelayTime(TTDT_AUTOMATIC, kTooltipDelayMs);
}

void McMainMapClient::ApplyScroll() {
    SetScrollPos(SB_HORZ, scrollX);
    SetScrollPos(SB_VERT, scrollY);
    Invalidate(false);
}

bool McMainMapClient::PreProcessMsg(Message& msg) {
    if (msg.target == GetHandle() && IsTooltipMouseMessage(msg.code)) {
        // The tool is moved to the province under the mouse before the event is relayed, so the
        // tooltip tests the message against the current rectangle and name.
        TrackTooltip(PointFromParam(msg.lParam));
        tooltip->RelayEvent(msg);
    }
    return TWindow::PreProcessMsg(msg);
}

void McMainMapClient::TrackTooltip(TPoint p) {
    const int province = HitTestProvince(this, p.x + scrollX, p.y + scrollY);
    // Over sea the last tool stays in place, and within the same province there is nothing to
    // replace.
    if (province < 0 || province == tooltipProvince) return;
    // One tool id serves all provinces, so the old tool is deleted before the new one is added.
    // Its rectangle is in client coordinates, hence the scroll offset is taken off.
    tooltip->DeleteTool(TToolInfo(*this, kProvinceTool, {}, {}));
    const TRect r = ProvinceRect(province).Offset(-scrollX, -scrollY);
    const KuniData& k = Kuni[province];
    tooltip->AddTool(
        TToolInfo(*this, kProvinceTool, r, std::string(k.name, strnlen(k.name, sizeof k.name))));
    tooltipProvince = province;
}

void McMainMapClient::Paint(TDC& dc, bool, TRect&) {
    if (Display.GamePalette) {
        dc.SelectPalette(*Display.GamePalette);
        dc.RealizePalette();
    }
    const TRect c = GetClientRect();
    // The corners are inclusive, which is why 1 is subtracted. Source and target have the same
    // size, so nothing is scaled: at scroll 50, a client 300 wide shows columns 50 to 349 in 0 to
    // 299.
    if (basePicture && !c.IsEmpty())
        basePicture->DrawStretched(dc, scrollX, scrollY, scrollX + c.Width() - 1,
                                   scrollY + c.Height() - 1, 0, 0, c.Width() - 1, c.Height() - 1);
    TRect view;
    if (SubMapViewOnMainMap(view)) dc.FrameRect(view.Offset(-scrollX, -scrollY), TColor::White());
}

bool McMainMapClient::EvEraseBkgnd(TDC&) {
    // Nothing is erased because Paint lays the picture over the client; filling the background
    // first would make scrolling flicker.
    return false;
}

// Each direction on its own: a window that takes the whole width keeps its vertical position.
void McMainMapClient::EvSize(uint32_t, TSize) {
    FitMapScroll(*this, SB_HORZ, MapExtent(SB_HORZ), scrollX);
    FitMapScroll(*this, SB_VERT, MapExtent(SB_VERT), scrollY);
    Invalidate(false);
}

void McMainMapClient::EvHScroll(uint32_t code, int thumbPos, WindowId) {
    Scroll(SB_HORZ, code, thumbPos);
}

void McMainMapClient::EvVScroll(uint32_t code, int thumbPos, WindowId) {
    Scroll(SB_VERT, code, thumbPos);
}

void McMainMapClient::Scroll(int bar, uint32_t code, int thumbPos) {
    int32_t& pos = bar == SB_HORZ ? scrollX : scrollY;
    const int next =
        MapScrollTarget(code, pos, MapClientExtent(*this, bar), MapExtent(bar), thumbPos);
    // An unchanged position, such as a line step at the end of the range, ends here without a
    // repaint.
    if (next != pos) ApplyMapScroll(*this, bar, pos, next);
}

void McMainMapClient::EvLButtonUp(uint32_t, TPoint p) {
    if (!Settings.TheMdiClient) return;
    // The point is stored before the mode is looked at, because in MapClickStorePoint mode storing
    // it is all that a click does.
    leftClickPoint = {p.x + scrollX, p.y + scrollY};
    if (leftClickMode == MapClickSelect)
        SelectProvinceAt(this, leftClickPoint.x, leftClickPoint.y);
    else if (leftClickMode == MapClickCountryInfo)
        PickCountryInfoProvince(leftClickPoint.x, leftClickPoint.y);
    else if (leftClickMode == MapClickDomainMove)
        HoverDomainMoveProvince(HitTestProvince(this, leftClickPoint.x, leftClickPoint.y));
}

void McMainMapClient::EvRButtonUp(uint32_t, TPoint p) {
    if (!Settings.TheMdiClient) return;
    rightClickPoint = {p.x + scrollX, p.y + scrollY};
    switch (rightClickMode) {
        case MapClickCountryInfo:
            EndCountryInfo();
            break;
        case MapClickOwnProvinces:
            EndOwnProvinces();
            break;
        case MapClickAlliedProvinces:
            EndAlliedProvinces();
            break;
        case MapClickVassalProvinces:
            EndVassalProvinces();
            break;
        case MapClickGunProvinces:
            EndGunProvinces();
            break;
        default:
            break;
    }
}

McMainMap::McMainMap(TMDIClient& parent, const std::string& title)
    : McMapFrame(parent, title, new McMainMapClient(nullptr), MainMapSize),
      client(static_cast<McMainMapClient*>(GetClientWindow())) {
    // The frame is sized around a 640 x 475 client whatever the size of the loaded picture; a
    // larger picture is reached by scrolling.
    Settings.MainMapFrameSize = FrameAround({640, 475});
    Attr.W = Settings.MainMapFrameSize.cx;
    Attr.H = Settings.MainMapFrameSize.cy;
}

McMainMap::~McMainMap() {
    Settings.MainMapFrame = nullptr;
    // Clearing the slot makes MainMapClient return null from here on, so the functions that take a
    // client stop instead of using a destroyed window.
    WindowSlots[SlotMainMap] = nullptr;
}

void McMainMap::EvWindowPosChanging(WINDOWPOS& pos) {
    TMDIChild::EvWindowPosChanging(pos);
    // With this flag cleared, Windows applies the requested stacking order on every position
    // change, even when the caller asked to keep it. It is done after the base call so that the
    // base cannot undo it.
    pos.flags &= ~SWP_NOZORDER;
}

McMainMapClient* MainMapClient() {
    // The slot holds the client, not the frame, so the cast depends on what is stored there.
    return static_cast<McMainMapClient*>(WindowSlots[SlotMainMap]);
}

void DrawProvinceOverlay(McMainMapClient* client, int province, int displayState) {
    if (!client || !client->BasePicture() || client->Looks().Shows(province, displayState)) return;
    if (!CopyProvincePiece(*client->BasePicture(), client->Overlays(), province, displayState))
        return;
    // The look is recorded only after the copy succeeded. A failed copy is therefore tried again
    // next time, while a look already shown costs no drawing.
    client->Looks().Drew(province, displayState);
    client->InvalidateRect(ProvinceRect(province).Offset(-client->scrollX, -client->scrollY),
                           false);
}

int HitTestProvince(const McMainMapClient* client, int x, int y) {
    if (!client) return -1;
    for (int p = 0; p < kKuniCount; ++p) {
        const TRect r = ProvinceRect(p);
        // Right and bottom edges are outside the rectangle. Rectangles can overlap, so a
        // transparent pixel moves on to the next province, and where two have land the lower index
        // wins.
        if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) continue;
        const BitMap8* piece = client->Overlays().piece[0][p].get();
        const int px = x - r.left, py = y - r.top;
        // A piece smaller than its rectangle has no land beyond its edges.
        if (!piece || px >= piece->Width() || py >= piece->Rows()) continue;
        if (piece->Row(py)[px] != kOverlayTransparent) return p;
    }
    return -1;
}

void SelectProvinceAt(McMainMapClient* client, int x, int y) {
    const int p = HitTestProvince(client, x, y);
    // The hover province is updated even when the click selects nothing; 0xFF stands for none.
    Display.HoverProvince = p < 0 ? 0xFF : uint8_t(p);
    if (p != Display.CurrentProvince) {
        // A click on sea or on a province in display state 4 leaves the selection as it is and
        // skips the refresh at the end.
        if (p < 0 || Kuni[p].displayState == 4) return;
        const uint8_t old = Display.CurrentProvince;
        // The old province goes back to its own look, since look 2 marks the selected one. A click
        // on the province already selected skips all this and just refreshes.
        if (old < kKuniCount) DrawProvinceOverlay(client, old, Kuni[old].displayState);
        Display.CurrentProvince = uint8_t(p);
        DrawProvinceOverlay(client, p, 2);
        RefreshKuniPalette();
        // Availability reads the current province.
        OpenPhaseCommandPalette();
    }
    RefreshPalettesAndSubMap();
}

bool ProvinceLandPoint(const McMainMapClient* client, int province, TPoint& at) {
    const TRect r = ProvinceRect(province);
    const TPoint mid{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    long best = -1;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const long d = long(x - mid.x) * (x - mid.x) + long(y - mid.y) * (y - mid.y);
            // Squared distances are enough for comparing: a point 3 across and 4 down counts 25.
            // The distance is tested first to spare the slower hit test. On a tie the first point
            // found stays, which is the upper one, then the left one. The output is untouched when
            // no land is found.
            if ((best < 0 || d < best) && HitTestProvince(client, x, y) == province) {
                best = d;
                at = {x, y};
            }
        }
    return best >= 0;
}

void CenterMainMapOnSubMapView(McMainMapClient* client) {
    TRect view;
    if (!client || !SubMapViewOnMainMap(view)) return;
    const TRect c = client->GetClientRect();
    // Half the client is taken off the middle of the view: a view at 300, 64 wide, in a client 200
    // wide gives 300 + 32 - 100 = 232. The second argument is the largest useful offset, 440 for a
    // 640-wide map, so near an edge the view sits off centre.
    client->scrollX =
        LimitMapScroll(view.left + view.Width() / 2 - c.Width() / 2, MainMapSize.cx - c.Width());
    client->scrollY =
        LimitMapScroll(view.top + view.Height() / 2 - c.Height() / 2, MainMapSize.cy - c.Height());
    client->ApplyScroll();
}
