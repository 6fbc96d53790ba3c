#include "screen/main_map.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/window_settings.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/tooltip.h"
#include "screen/kuni_palette.h"
#include "turn/view_refresh.h"

TSize MainMapSize{640, 475};
TSize SubMapPictureSize{4738, 3522};

namespace {

constexpr uint32_t kProvinceTool = 100;
constexpr int kTooltipDelayMs = 200;
constexpr int kCloseMenuPosition = 6;
const char kBasePicture[] = ".\\MAP\\Map000.bmp";

int MapExtent(int bar) {
    return bar == SB_HORZ ? MainMapSize.cx : MainMapSize.cy;
}

int ClientExtent(const TWindow& w, int bar) {
    const TRect r = w.GetClientRect();
    return bar == SB_HORZ ? r.Width() : r.Height();
}

// The castle map's visible area in national map coordinates; false while it is not open.
bool SubMapViewOnMainMap(TRect& area) {
    const TWindow* sub = WindowSlots[SlotSubMap];
    if (!OpenWindowAt(SlotSubMapFrame) || !sub) return false;
    const TRect c = sub->GetClientRect();
    const int W = MainMapSize.cx, H = MainMapSize.cy;
    const int SW = SubMapPictureSize.cx, SH = SubMapPictureSize.cy;
    if (SW <= 0 || SH <= 0) return false;
    const int x = sub->GetScrollPos(SB_HORZ) * W / SW;
    const int y = sub->GetScrollPos(SB_VERT) * H / SH;
    area = {x, y, x + c.Width() * W / SW, y + c.Height() * H / SH};
    return true;
}

bool IsRelayedMouseMessage(uint32_t code) {
    switch (code) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return true;
        default:
            return false;
    }
}

}  // namespace

McMainMapClient::McMainMapClient(TWindow* parent)
    : ZmClient(parent, 640, 475, nullptr), tooltip(new TTooltip(this, true)) {
    Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    BkgndColor = TColor::Black();
    MainMapSize = {640, 475};
    overlays.Load();
    try {
        basePicture = std::make_unique<BitMap8>(kBasePicture);
        MainMapSize = {basePicture->Width(), basePicture->Rows()};
    } catch (...) {
        MessageBox(nullptr, kBasePicture, "Error!!", MB_OK);
    }
    Attr.W = MainMapSize.cx;
    Attr.H = MainMapSize.cy;
    for (int bar : {SB_HORZ, SB_VERT}) {
        SetScrollRange(bar, 0, MapExtent(bar) - 1, false);
        SetScrollPage(bar, MapExtent(bar), false);
        SetScrollPos(bar, 0, false);
    }
}

McMainMapClient::~McMainMapClient() = default;

void McMainMapClient::SetupWindow() {
    TWindow::SetupWindow();
    tooltip->SetDelayTime(TTDT_AUTOMATIC, kTooltipDelayMs);
}

void McMainMapClient::ApplyScroll() {
    SetScrollPos(SB_HORZ, scrollX);
    SetScrollPos(SB_VERT, scrollY);
    Invalidate(false);
}

bool McMainMapClient::PreProcessMsg(Message& msg) {
    if (msg.target == GetHandle() && IsRelayedMouseMessage(msg.code)) {
        TrackTooltip(PointFromParam(msg.lParam));
        tooltip->RelayEvent(msg);
    }
    return TWindow::PreProcessMsg(msg);
}

void McMainMapClient::TrackTooltip(TPoint p) {
    const int province = HitTestProvince(this, p.x + scrollX, p.y + scrollY);
    if (province < 0 || province == tooltipProvince) return;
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
    if (basePicture && !c.IsEmpty())
        basePicture->DrawStretched(dc, scrollX, scrollY, scrollX + c.Width() - 1,
                                   scrollY + c.Height() - 1, 0, 0, c.Width() - 1, c.Height() - 1);
    TRect view;
    if (SubMapViewOnMainMap(view)) dc.FrameRect(view.Offset(-scrollX, -scrollY), TColor::White());
}

bool McMainMapClient::EvEraseBkgnd(TDC&) {
    return false;
}

// Each direction on its own: a window that takes the whole width keeps its vertical position.
void McMainMapClient::EvSize(uint32_t, TSize) {
    for (int bar : {SB_HORZ, SB_VERT}) {
        const int size = MapExtent(bar), client = ClientExtent(*this, bar);
        int32_t& pos = bar == SB_HORZ ? scrollX : scrollY;
        if (client >= size) pos = 0;
        SetScrollPage(bar, client >= size ? size : client, false);
        pos = std::max(0, std::min(pos, size - client));
        SetScrollPos(bar, pos);
    }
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
    const int client = ClientExtent(*this, bar);
    const int last = MapExtent(bar) - client;
    int next = pos;
    switch (code) {
        case SB_LINEUP:
            if (pos > 0) --next;
            break;
        case SB_LINEDOWN:
            if (pos < last) ++next;
            break;
        case SB_PAGEUP:
            next = std::max(0, pos - client);
            break;
        case SB_PAGEDOWN:
            next = std::max(0, std::min(last, pos + client));
            break;
        case SB_THUMBPOSITION:
            if (thumbPos <= last) next = thumbPos;
            break;
        default:
            return;
    }
    if (next == pos) return;
    const int delta = next - pos;
    pos = next;
    if (bar == SB_HORZ)
        ScrollWindow(-delta, 0);
    else
        ScrollWindow(0, -delta);
    SetScrollPos(bar, pos);
    if (bar == SB_HORZ) UpdateWindow();
}

void McMainMapClient::EvLButtonUp(uint32_t, TPoint p) {
    if (!Settings.TheMdiClient) return;
    leftClickPoint = {p.x + scrollX, p.y + scrollY};
    if (leftClickMode == MapClickSelect) SelectProvinceAt(this, leftClickPoint.x, leftClickPoint.y);
}

void McMainMapClient::EvRButtonUp(uint32_t, TPoint p) {
    if (!Settings.TheMdiClient) return;
    rightClickPoint = {p.x + scrollX, p.y + scrollY};
}

McMainMap::McMainMap(TMDIClient& parent, const std::string& title)
    : TMDIChild(parent, title), client(new McMainMapClient(nullptr)) {
    Attr.Style &= ~WS_MAXIMIZEBOX;
    SetClientWindow(client);
    SetIcon(1001);
    const TRect frame = NonClientInsets(), inner = client->NonClientInsets();
    Settings.MainMapFrameSize = {640 + frame.left + frame.right + inner.left + inner.right,
                                 475 + frame.top + frame.bottom + inner.top + inner.bottom};
    Attr.W = Settings.MainMapFrameSize.cx;
    Attr.H = Settings.MainMapFrameSize.cy;
}

McMainMap::~McMainMap() {
    Settings.MainMapFrame = nullptr;
    WindowSlots[SlotMainMap] = nullptr;
}

bool McMainMap::Create() {
    if (!TMDIChild::Create()) return false;
    if (TMenu* sys = GetSystemMenu())
        sys->EnableMenuItem(kCloseMenuPosition, MF_BYPOSITION | MF_GRAYED);
    return true;
}

// The map stays for the whole program.
void McMainMap::EvSysCommand(uint32_t cmdType, TPoint p) {
    if ((cmdType & 0xFFF0) == SC_CLOSE) return;
    TMDIChild::EvSysCommand(cmdType, p);
}

void McMainMap::EvGetMinMaxInfo(MINMAXINFO& info) {
    TMDIChild::EvGetMinMaxInfo(info);
    const TRect frame = NonClientInsets(), inner = client->NonClientInsets();
    info.ptMaxTrackSize = {MainMapSize.cx + frame.left + frame.right + inner.left + inner.right,
                           MainMapSize.cy + frame.top + frame.bottom + inner.top + inner.bottom};
}

void McMainMap::EvWindowPosChanging(WINDOWPOS& pos) {
    TMDIChild::EvWindowPosChanging(pos);
    pos.flags &= ~SWP_NOZORDER;
}

McMainMapClient* MainMapClient() {
    return static_cast<McMainMapClient*>(WindowSlots[SlotMainMap]);
}

void DrawProvinceOverlay(McMainMapClient* client, int province, int displayState) {
    if (!client || !client->BasePicture()) return;
    if (!CopyProvincePiece(*client->BasePicture(), client->Overlays(), province, displayState))
        return;
    client->InvalidateRect(ProvinceRect(province).Offset(-client->scrollX, -client->scrollY),
                           false);
}

int HitTestProvince(const McMainMapClient* client, int x, int y) {
    if (!client) return -1;
    for (int p = 0; p < kKuniCount; ++p) {
        const TRect r = ProvinceRect(p);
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
    Display.HoverProvince = p < 0 ? 0xFF : uint8_t(p);
    if (p != Display.CurrentProvince) {
        if (p < 0 || Kuni[p].displayState == 4) return;
        const uint8_t old = Display.CurrentProvince;
        if (old < kKuniCount) DrawProvinceOverlay(client, old, Kuni[old].displayState);
        Display.CurrentProvince = uint8_t(p);
        DrawProvinceOverlay(client, p, 2);
        RefreshKuniPalette();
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
    const auto limit = [](int v, int last) { return std::min(std::max(v, 0), std::max(last, 0)); };
    client->scrollX =
        limit(view.left + view.Width() / 2 - c.Width() / 2, MainMapSize.cx - c.Width());
    client->scrollY =
        limit(view.top + view.Height() / 2 - c.Height() / 2, MainMapSize.cy - c.Height());
    client->ApplyScroll();
}
