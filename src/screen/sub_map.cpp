/*
 * Shows the castle map through a scrolling window and answers clicks on its castles. Icons and
 * mark frames are drawn into the loaded picture itself, so painting only copies the visible part,
 * and removing a mark means drawing the icon again. Mouse points are in client pixels and become
 * picture points by adding scrollX and scrollY. A change of scroll position or size also repaints
 * the main map. Code elsewhere reaches the client through the window slots, and the click mode it
 * sets decides where a clicked castle goes.
 */
#include "screen/sub_map.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "data/game_records.h"
#include "media/load_picture.h"
#include "media/zm_bitmap.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/palette.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tooltip.h"
#include "screen/castle_icons.h"
#include "screen/main_map.h"
#include "screen/map_tables.h"
#include "screen/map_view.h"
#include "screen/siro_data_palette.h"
#include "turn/pause.h"

namespace {

// The map has a single tooltip tool with this id, which TrackTooltip moves from castle to castle.
constexpr uint32_t kCastleTool = 100;
constexpr int kTooltipDelayMs = 200;
constexpr int kFirstClientW = 700, kFirstClientH = 600;
constexpr TSize kFullPictureSize{4738, 3522};

struct Scale {
    const char* picture;
    int iconSheet;  // bitmap resource
};
// Indexed by sizeOption: the full-size map first, then the reduced one.
const Scale kScales[2] = {{".\\MAP\\SubMap.bmp", 9}, {".\\MAP\\SubMapS.bmp", 8}};

// Dialog 6: shown while the pictures load.
const TDialogRes kLoadingRes{140, 32, "", "ＭＳ Ｐゴシック", 9, false, {}};

class LoadingBox : public TDialog {
  public:
    explicit LoadingBox(TWindow* parent) : TDialog(parent, kLoadingRes) {}
    void Paint(TDC& dc, bool, TRect&) override {
        dc.SelectFont(GetDialogFont());
        dc.SetBkMode(TRANSPARENT);
        // Positions follow the dialog font: with a line height of 12 the texts start at y 6 and
        // 24.
        const int line = BaseUnits().cy;
        dc.TextOut(line, line / 2, "国内地図を読み込んでいます");
        dc.TextOut(line, line / 2 + line * 3 / 2, "しばらくお待ち下さい．．．");
    }
};

// The size assumed until the picture is loaded; the reduced map halves it to 2369 by 1761.
TSize PictureSizeOf(int sizeOption) {
    return sizeOption == 0 ? kFullPictureSize
                           : TSize{kFullPictureSize.cx / 2, kFullPictureSize.cy / 2};
}

int PictureExtent(int bar) {
    return bar == SB_HORZ ? SubMapPictureSize.cx : SubMapPictureSize.cy;
}

void InvalidateMainMap() {
    if (McMainMapClient* map = MainMapClient()) map->Invalidate(false);
}

// The national map's frame follows every scroll.
void FitBothBars(McSubMapClient& c) {
    FitMapScroll(c, SB_HORZ, PictureExtent(SB_HORZ), c.scrollX);
    FitMapScroll(c, SB_VERT, PictureExtent(SB_VERT), c.scrollY);
}

std::unique_ptr<BitMap8> GamePaletteScratch(int w, int h) {
    // A client area can shrink to nothing, so each side is held at one pixel or more.
    auto scratch = std::make_unique<BitMap8>(std::max(w, 1), std::max(h, 1));
    if (Display.GamePalette)
        BitMap8::CopyPalette(*scratch, 0, *Display.GamePalette, 0, TPalette::kEntries);
    return scratch;
}

}  // namespace

McSubMapClient::McSubMapClient(TWindow* parent, int option)
    : ZmClient(parent, kFirstClientW, kFirstClientH, nullptr),
      sizeOption(option == 0 ? 0 : 1),
      scratch(std::make_unique<BitMap8>(1, 1)) {
    Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    BkgndColor = TColor::Black();
    SubMapPictureSize = PictureSizeOf(sizeOption);
    const Scale& scale = kScales[sizeOption];
    std::unique_ptr<LoadingBox> box;
    if (Settings.TheMdiClient) {
        box = std::make_unique<LoadingBox>(Settings.TheMdiClient);
        box->Create();
        // The box has to be painted now, because loading the pictures does not return to the
        // message loop.
        box->UpdateWindow();
    }
    // The box names the map picture whichever of the two is missing.
    const MissingPictureBox missing{.text = scale.picture, .caption = "Error!!"};
    iconSheet = LoadPictureOrSay(scale.iconSheet, missing);
    // Icon sheet and picture are kept together or not at all: the picture is tried only after the
    // sheet has loaded, and the sheet is dropped if the picture fails. Scrolling then works with
    // the assumed size.
    if (iconSheet) picture = LoadPictureOrSay<ZmBitMap>(scale.picture, missing);
    if (picture) {
        picture->InitBaseColors();
        // The size of the loaded picture replaces the assumed one and becomes the limit for
        // scrolling.
        SubMapPictureSize = {picture->Width(), picture->Rows()};
    } else {
        iconSheet.reset();
    }
    tooltip = new TTooltip(this, true);
    box.reset();
    for (int bar : {SB_HORZ, SB_VERT}) {
        SetScrollRange(bar, 0, PictureExtent(bar) - 1, false);
        // A page as long as the range leaves nothing to scroll: range 0 to 4737 with page 4738
        // allows only position 0. EvSize fits the bars to the real client later.
        SetScrollPage(bar, PictureExtent(bar), false);
        SetScrollPos(bar, 0, false);
    }
}

McSubMapClient::~McSubMapClient() {
    // The castle palette does not outlive the map. Its slot is cleared first, so it cannot be
    // found while it is being deleted.
    if (TWindow* info = OpenWindowAt(SlotCastleInfo)) {
        WindowSlots[SlotCastleInfo] = nullptr;
        delete info;
    }
}

void McSubMapClient::SetupWindow() {
    TWindow::SetupWindow();
    tooltip->SetDelayTime(TTDT_AUTOMATIC, kTooltipDelayMs);
    DrawAllCastleIcons();
    SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool McSubMapClient::GetCastleIconPos(int castle, TPoint& at) const {
    if (castle < 0 || castle >= kSiroCount) return false;
    const int32_t* p = CastleIconPos[castle];
    // The table holds full-size positions. The reduced map halves them with integer division, so
    // 101 becomes 50.
    at = sizeOption == 0 ? TPoint{p[0], p[1]} : TPoint{p[0] / 2, p[1] / 2};
    return true;
}

int McSubMapClient::HitTestCastle(int x, int y) const {
    // The last pixel is included, hence the minus one: a 24-pixel icon at 100 covers 100 to 123.
    // Where icons overlap, the lowest castle number wins.
    const int last = IconSize() - 1;
    for (int c = 0; c < kSiroCount; ++c) {
        TPoint at;
        GetCastleIconPos(c, at);
        if (x >= at.x && x <= at.x + last && y >= at.y && y <= at.y + last) return c;
    }
    return -1;
}

// Changes the picture only. Callers invalidate the window themselves, so a loop over all castles
// costs one repaint.
void McSubMapClient::DrawIcon(int castle, uint8_t pickMark) {
    TPoint at;
    if (!picture || !iconSheet || !GetCastleIconPos(castle, at)) return;
    DrawCastleIcon(*picture, *iconSheet, IconSize(), uint16_t(castle), at, pickMark);
}

void McSubMapClient::DrawAllCastleIcons() {
    if (!picture) return;
    for (int c = 0; c < kSiroCount; ++c) DrawIcon(c, Siro[c].pickMark);
    Invalidate(false);
}

void McSubMapClient::RedrawCastleIconAt(TPoint at) {
    for (int c = 0; c < kSiroCount; ++c) {
        TPoint p;
        GetCastleIconPos(c, p);
        // The position must match exactly, as markPos does, having come from the same table.
        if (p == at) {
            DrawIcon(c, Siro[c].pickMark);
            return;
        }
    }
}

void McSubMapClient::FlashCastleIcon(int castle) {
    for (int step = 1; step <= 8; ++step) {
        // Odd steps draw the silhouette and even ones the normal icon, so the eighth step ends on
        // normal whatever the castle's pick mark is.
        DrawIcon(castle, step % 2 ? PickSilhouette : PickNormal);
        Invalidate(false);
        ShowPause(3);
    }
}

void McSubMapClient::RefreshSubMap() {
    DrawAllCastleIcons();
    // The palette holds texts made when it was built, so it is built again to show new figures.
    // This is done only while its open flag is set and the last click hit a castle.
    if (lastClickedCastle >= 0 && Settings.SiroDataPaletteOpen) ShowCastleInfo(lastClickedCastle);
    InvalidateMainMap();
}

void McSubMapClient::ShowProvinceOnSubMap(int province) {
    RefreshSubMap();
    if (province < 0 || province >= kKuniCount) return;
    const KuniData& k = Kuni[province];
    TRect box{};
    bool any = false;
    for (int c = k.firstCastle; c <= k.lastCastle; ++c) {
        TPoint at;
        // Castle numbers in the range rise, so the first one outside the table ends the loop.
        if (!GetCastleIconPos(c, at)) break;
        const TRect icon = TRect::FromSize(at.x, at.y, IconSize(), IconSize());
        // The first icon starts the box; a union with the empty rectangle could draw in the point
        // (0, 0).
        box = any ? box.Union(icon) : icon;
        any = true;
    }
    if (!any) return;
    const TRect c = GetClientRect();
    // The middle of the box goes to the middle of the client: a box from 1000 to 1200 in a client
    // 600 wide gives 1100 - 300 = 800, which is then limited to the picture.
    scrollX = LimitMapScroll(box.left + box.Width() / 2 - c.Width() / 2,
                             SubMapPictureSize.cx - c.Width());
    scrollY = LimitMapScroll(box.top + box.Height() / 2 - c.Height() / 2,
                             SubMapPictureSize.cy - c.Height());
    ApplyScroll();
}

void McSubMapClient::ApplyScroll() {
    SetScrollPos(SB_HORZ, scrollX);
    SetScrollPos(SB_VERT, scrollY);
    Invalidate(false);
    InvalidateMainMap();
}

void McSubMapClient::ClearListMark() {
    // The frame is part of the picture, so the icon must be drawn over it again. Position (0, 0)
    // stands for no mark, which is why markPos is emptied afterwards.
    if (markPos != TPoint{}) {
        RedrawCastleIconAt(markPos);
        Invalidate(false);
    }
    markPos = {};
}

void McSubMapClient::MarkListIdOnSubMap(uint16_t id) {
    // The comparison needs the three find modes to stay next to each other in the enum. In other
    // modes an existing frame is left standing.
    if (clickMode < SubMapFindGeneral || clickMode > SubMapFindCorps) return;
    // The old frame goes before the new castle is looked up, so an id without a castle leaves no
    // frame at all.
    ClearListMark();
    TPoint at;
    if (!picture || !GetCastleIconPos(CastleOfListId(clickMode, id), at)) return;
    markPos = at;
    DrawCastleMarkFrame(*picture, IconSize(), at);
    Invalidate(false);
}

void McSubMapClient::ShowCastleInfo(int castle) {
    // An open palette is deleted and a new one built, since the client passes its texts to its
    // buttons only during window setup. SetCastle therefore comes before Create.
    if (TWindow* old = OpenWindowAt(SlotCastleInfo)) {
        WindowSlots[SlotCastleInfo] = nullptr;
        delete old;
    }
    auto* palette = new SiroDataPalette(Settings.TheMdiClient, "城情報");
    WindowSlots[SlotCastleInfo] = palette;
    palette->Client()->SetCastle(castle);
    palette->Create();
}

bool McSubMapClient::PreProcessMsg(Message& msg) {
    if (msg.target == GetHandle() && IsTooltipMouseMessage(msg.code)) {
        // The tool is moved to the castle under the pointer before the message is relayed, so the
        // tooltip control already knows the right area.
        TrackTooltip(PointFromParam(msg.lParam));
        tooltip->RelayEvent(msg);
    }
    return TWindow::PreProcessMsg(msg);
}

void McSubMapClient::TrackTooltip(TPoint p) {
    const int castle = HitTestCastle(p.x + scrollX, p.y + scrollY);
    // Between castles the last tool stays, and moving within the same castle does not rebuild it.
    if (castle < 0 || castle == tooltipCastle) return;
    tooltip->DeleteTool(TToolInfo(*this, kCastleTool, {}, {}));
    TPoint at;
    GetCastleIconPos(castle, at);
    // Tool areas are in client pixels, so the scroll position is taken off: an icon at 1000 with
    // scrollX 800 lies at 200.
    const TRect r = TRect::FromSize(at.x - scrollX, at.y - scrollY, IconSize(), IconSize());
    const SiroData& s = Siro[castle];
    tooltip->AddTool(
        TToolInfo(*this, kCastleTool, r, std::string(s.name, strnlen(s.name, sizeof s.name))));
    tooltipCastle = castle;
}

void McSubMapClient::Paint(TDC& dc, bool, TRect&) {
    if (Display.GamePalette) {
        // On a palette display the colours must be realized before the picture is drawn.
        dc.SelectPalette(*Display.GamePalette);
        dc.RealizePalette();
    }
    const TRect c = GetClientRect();
    if (!picture || c.IsEmpty()) return;
    if (sizeOption != 0) {
        // Source and target have the same extent, so nothing is scaled: the visible part of the
        // reduced picture goes straight to the window.
        picture->DrawStretched(dc, scrollX, scrollY, scrollX + c.Width() - 1,
                               scrollY + c.Height() - 1, 0, 0, c.Width() - 1, c.Height() - 1);
        return;
    }
    // The full-size map is copied through scratch, which EvSize keeps as large as the client.
    scratch->Blit(0, 0, *picture, c.left + scrollX, c.top + scrollY, scratch->Width(),
                  scratch->Rows());
    scratch->Draw(dc);
}

bool McSubMapClient::EvEraseBkgnd(TDC&) {
    return false;
}

void McSubMapClient::EvSize(uint32_t, TSize) {
    // The bars come first, because a bar that appears or disappears changes the client rectangle
    // read next.
    FitBothBars(*this);
    const TRect c = GetClientRect();
    scratch = GamePaletteScratch(c.Width(), c.Height());
    Invalidate(false);
    InvalidateMainMap();
}

void McSubMapClient::EvHScroll(uint32_t code, int thumbPos, WindowId) {
    Scroll(SB_HORZ, code, thumbPos);
}

void McSubMapClient::EvVScroll(uint32_t code, int thumbPos, WindowId) {
    Scroll(SB_VERT, code, thumbPos);
}

void McSubMapClient::Scroll(int bar, uint32_t code, int thumbPos) {
    // A reference, so the step taken below updates scrollX or scrollY itself.
    int32_t& pos = bar == SB_HORZ ? scrollX : scrollY;
    const int next =
        MapScrollTarget(code, pos, MapClientExtent(*this, bar), PictureExtent(bar), thumbPos);
    // At the end of the range the target equals the position, and neither map is repainted.
    if (next == pos) return;
    ApplyMapScroll(*this, bar, pos, next);
    InvalidateMainMap();
}

void McSubMapClient::EvLButtonUp(uint32_t, TPoint p) {
    const int castle = HitTestCastle(p.x + scrollX, p.y + scrollY);
    // Stored in every click mode and before the test: a click beside the castles sets it to -1,
    // and RefreshSubMap then leaves the castle palette alone.
    lastClickedCastle = castle;
    if (castle < 0) return;
    switch (clickMode) {
        case SubMapShowCastle:
            ShowCastleInfo(castle);
            break;
        case SubMapPickForList:
            ForwardCastleToList(castle);
            break;
        case SubMapFindGeneral:
            ScrollListToGeneralAtCastle(castle);
            break;
        case SubMapFindCastle:
            ScrollListToCastle(castle);
            break;
        case SubMapFindCorps:
            ScrollListToCorpsAtCastle(castle);
            break;
        default:
            break;
    }
}

McSubMap::McSubMap(TMDIClient& parent, int sizeOption, const std::string& title)
    : McMapFrame(parent, title, new McSubMapClient(nullptr, sizeOption), SubMapPictureSize),
      client(static_cast<McSubMapClient*>(GetClientWindow())) {
    // The outer size is worked out from the wanted client area of 700 by 600.
    const TSize size = FrameAround({kFirstClientW, kFirstClientH});
    Attr.W = size.cx;
    Attr.H = size.cy;
}

McSubMap::~McSubMap() {
    // Both slots are emptied before the main map is told to repaint, so it no longer finds this
    // map there.
    WindowSlots[SlotSubMapFrame] = nullptr;
    WindowSlots[SlotSubMap] = nullptr;
    InvalidateMainMap();
}

void McSubMap::EvWindowPosChanging(WINDOWPOS& pos) {
    TMDIChild::EvWindowPosChanging(pos);
    // Moving or sizing keeps the z-order; a change of z-order alone (a click) brings it forward.
    if (!(pos.flags & SWP_NOMOVE) || !(pos.flags & SWP_NOSIZE)) pos.flags |= SWP_NOZORDER;
}

TWindow* OpenSubMap(TMDIClient& mdi) {
    auto* map = new McSubMap(mdi, Settings.SubMapSmall, "国内地図");
    // The slots are filled before Create, so handlers that run during creation can already look
    // them up.
    WindowSlots[SlotSubMapFrame] = map;
    WindowSlots[SlotSubMap] = map->Client();
    map->Create();
    return map;
}

void RebuildSubMap(TMDIClient& mdi) {
    TRect place;
    if (TWindow* old = WindowSlots[SlotSubMapFrame]) {
        // The place must be read before the delete. Deleting the frame also clears both slots,
        // which OpenSubMap then fills again. The new client starts unscrolled and in the mode
        // SubMapShowCastle.
        place = TRect::FromSize(old->Attr.X, old->Attr.Y, old->Attr.W, old->Attr.H);
        delete old;
    }
    TWindow* map = OpenSubMap(mdi);
    // The place is empty when no map stood before, and the new window keeps its default position.
    if (!place.IsEmpty())
        map->SetWindowPos(HWND_TOP, place.left, place.top, place.Width(), place.Height(),
                          SWP_NOZORDER | SWP_NOACTIVATE);
}

McSubMapClient* SubMapClient() {
    // The frame's slot decides whether the map is open; the client is then taken from its own
    // slot.
    if (!OpenWindowAt(SlotSubMapFrame)) return nullptr;
    return static_cast<McSubMapClient*>(WindowSlots[SlotSubMap]);
}

// A general is followed through his corps to its castle, with each index checked before use. A
// castle id is returned unchecked, so callers must test the range, as GetCastleIconPos does.
uint16_t CastleOfListId(int32_t mode, uint16_t id) {
    const auto corpsCastle = [](uint16_t corps) {
        return corps < kGunCount ? Gun[corps].castle : kNoCastle;
    };
    switch (mode) {
        case SubMapFindGeneral:
            return id < kBusyoCount ? corpsCastle(Busyo[id].corps) : kNoCastle;
        case SubMapFindCastle:
            return id;
        case SubMapFindCorps:
            return corpsCastle(id);
        default:
            return kNoCastle;
    }
}

void RefreshSubMap() {
    if (McSubMapClient* c = SubMapClient()) c->RefreshSubMap();
}

void ShowProvinceOnSubMap(int province) {
    if (McSubMapClient* c = SubMapClient()) c->ShowProvinceOnSubMap(province);
}

// A mode set while the map is closed is not remembered for the next one.
void SetSubMapClickMode(int32_t mode) {
    if (McSubMapClient* c = SubMapClient()) c->SetSubMapClickMode(mode);
}
