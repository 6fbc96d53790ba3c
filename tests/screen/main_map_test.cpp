#include "screen/main_map.h"

#include <gtest/gtest.h>

#include <cstring>

#include "data/game_records.h"
#include "platform/ui/menu.h"
#include "platform/ui/scroll_bar_model.h"
#include "platform/ui/tooltip.h"
#include "screen/ed_map_dib.h"
#include "screen/kuni_palette.h"
#include "screen/map_fixture.h"
#include "turn/view_refresh.h"

namespace {

class MainMapTest : public MapScreenTest {
  protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        std::memset(Kuni, 0, sizeof Kuni);
        for (KuniData& k : Kuni) {
            k.displayState = 4;
            k.firstCastle = 0xFFFF;
        }
        Display.CurrentProvince = 0xFF;
        Display.HoverProvince = 0;
    }
    uint8_t BaseAt(TPoint p) const { return map->BasePicture()->Row(p.y)[p.x]; }
    // Scrolls so that the picture point shows 40 pixels from the client's top-left.
    TPoint ShowOnScreen(TPoint p) {
        const TRect c = map->GetClientRect();
        map->scrollX = std::max(0, std::min(p.x - 40, MainMapSize.cx - c.Width()));
        map->scrollY = std::max(0, std::min(p.y - 40, MainMapSize.cy - c.Height()));
        map->ApplyScroll();
        Settle();
        return map->ClientToScreen({p.x - map->scrollX, p.y - map->scrollY});
    }
};

// Land is read from the set-0 piece, rows from the top; the lower province wins where both have
// land; a province without its piece, or a point beyond a small piece, never hits.
TEST_F(MainMapTest, HitTestReadsTheSetZeroPieces) {
    const TRect rc = ProvinceRect(c), rd = ProvinceRect(d);
    const struct {
        TPoint at;
        int expected;
    } cases[] = {
        {.at = onBoth, .expected = a},
        {.at = {onBoth.x + 1, onBoth.y}, .expected = b},
        {.at = {onBoth.x + 2, onBoth.y}, .expected = -1},
        {.at = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}, .expected = -1},
        {.at = {rd.left + 3, rd.top + 3}, .expected = d},
        {.at = {rd.left + 4, rd.top + 4}, .expected = -1},
        {.at = {640, 0}, .expected = -1},
        {.at = {-1, 10}, .expected = -1},
    };
    for (const auto& t : cases)
        EXPECT_EQ(HitTestProvince(map, t.at.x, t.at.y), t.expected) << t.at.x << "," << t.at.y;
}

// Scripts click a province where a click selects it: never on land a lower province takes.
TEST_F(MainMapTest, LandPointSelectsTheProvince) {
    for (int p : {a, b, d}) {
        TPoint at{-1, -1};
        ASSERT_TRUE(ProvinceLandPoint(map, p, at)) << p;
        EXPECT_EQ(HitTestProvince(map, at.x, at.y), p);
    }
    TPoint at;
    EXPECT_FALSE(ProvinceLandPoint(map, c, at));
}

// The first missing piece is reported by its path, once; the pieces after it are not loaded and
// the map is built on.
TEST_F(MainMapTest, LoadingStopsAtTheFirstMissingPiece) {
    std::filesystem::remove(PiecePath(2, b));
    MessageBoxLog().clear();
    McMainMapClient other(nullptr);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog().front().caption, "Error!!");
    char first[32];
    std::snprintf(first, sizeof first, ".\\MAP\\MAP2_%02d.BMP", b);
    EXPECT_EQ(MessageBoxLog().front().text, first);
    EXPECT_NE(other.Overlays().piece[0][d], nullptr);
    EXPECT_NE(other.Overlays().piece[2][a], nullptr);
    EXPECT_EQ(other.Overlays().piece[2][b], nullptr);
    ASSERT_LT(b, kKuniCount - 1);
    EXPECT_EQ(other.Overlays().piece[2][kKuniCount - 1], nullptr) << "on disk, after the gap";
    EXPECT_EQ(other.Overlays().piece[3][0], nullptr);
}

// A neutral province is not selected; a coloured one is, highlighted in the picture without
// changing its stored look, and the province palette follows.
TEST_F(MainMapTest, SelectingAProvince) {
    std::strcpy(Kuni[a].name, "山城");
    Kuni[a].displayState = 6;
    WindowSlots[SlotKuni] = OpenPalette<KuniPalette>(*client);
    auto* palette = static_cast<KuniPalette*>(WindowSlots[SlotKuni]);
    EXPECT_EQ(palette->Client()->Line(0), "");

    SelectProvinceAt(map, onBoth.x + 1, onBoth.y);  // b, neutral
    EXPECT_EQ(Display.HoverProvince, b);
    EXPECT_EQ(Display.CurrentProvince, 0xFF);
    SelectProvinceAt(map, onBoth.x + 2, onBoth.y);  // sea
    EXPECT_EQ(Display.HoverProvince, 0xFF);

    SelectProvinceAt(map, onBoth.x, onBoth.y);
    EXPECT_EQ(Display.CurrentProvince, a);
    EXPECT_EQ(Kuni[a].displayState, 6);
    EXPECT_EQ(BaseAt({ra.left, ra.top}), 30);
    EXPECT_EQ(palette->Client()->Line(0).substr(0, 8), "  山城国");

    // The same province again keeps the selection.
    SelectProvinceAt(map, onBoth.x, onBoth.y);
    EXPECT_EQ(Display.CurrentProvince, a);
}

// A left release goes by the click mode, in picture coordinates.
TEST_F(MainMapTest, LeftReleaseFollowsTheClickMode) {
    Kuni[a].displayState = 2;
    const TPoint screen = ShowOnScreen(onBoth);
    ASSERT_EQ(Wm().WindowFromPoint(screen), map);

    map->leftClickMode = MapClickStorePoint;
    Click(screen);
    Settle();
    EXPECT_EQ(map->leftClickPoint, onBoth);
    EXPECT_EQ(Display.CurrentProvince, 0xFF);

    map->leftClickMode = MapClickSelect;
    Click(screen);
    Settle();
    EXPECT_EQ(Display.CurrentProvince, a);
}

// The tip names the province under the pointer after 200 ms.
TEST_F(MainMapTest, TooltipNamesTheProvince) {
    std::strcpy(Kuni[a].name, "山城");
    const TPoint screen = ShowOnScreen(onBoth);
    ASSERT_EQ(Wm().WindowFromPoint(screen), map);
    Move(screen);
    app->Pump();
    const uint64_t t0 = Now();
    RunUntil(t0 + 199);
    EXPECT_FALSE(map->Tooltip()->IsTipShown());
    RunUntil(t0 + 200);
    EXPECT_TRUE(map->Tooltip()->IsTipShown());
    EXPECT_EQ(map->Tooltip()->TipText(), "山城");
    EXPECT_EQ(map->TooltipProvince(), a);
}

// Looks are copied into the picture with the sea left as it was; a missing piece draws nothing.
TEST_F(MainMapTest, DrawingALook) {
    DrawProvinceOverlay(map, a, 3);  // set 1: missing
    EXPECT_EQ(BaseAt(onBoth), 1);
    DrawProvinceOverlay(map, b, 4);
    EXPECT_EQ(BaseAt({onBoth.x + 1, onBoth.y}), 11);
    EXPECT_EQ(BaseAt({onBoth.x + 2, onBoth.y}), 1);
    DrawProvinceOverlay(map, a, 2);
    EXPECT_EQ(BaseAt({onBoth.x + 1, onBoth.y}), 30);

    Display.MapRecolourHold = 1;
    RedrawMainMap();
    EXPECT_EQ(BaseAt({onBoth.x + 1, onBoth.y}), 30);
    Display.MapRecolourHold = 0;
    RedrawMainMap();
    EXPECT_EQ(BaseAt({onBoth.x + 1, onBoth.y}), 11);
}

// A province is drawn again only when its look changes: a mark put on its land stays through
// redraws in the look it shows (another state of the same look included), and goes with a
// change of look. Provinces whose land overlaps another's are always drawn, so the lower one
// keeps the top wherever both have land.
TEST_F(MainMapTest, OnlyChangedLooksAreDrawn) {
    WritePicture(PiecePath(2, d), Fill(4, 4, 32));
    McMainMapClient fresh(nullptr);
    const TPoint inD{ProvinceRect(d).left + 1, ProvinceRect(d).top + 1};
    const auto mark = [&](TPoint p) { fresh.BasePicture()->Row(p.y)[p.x] = 99; };
    const auto at = [&](TPoint p) { return fresh.BasePicture()->Row(p.y)[p.x]; };
    const struct {
        int province, state;
        TPoint probe;
        uint8_t expected;
    } steps[] = {
        {.province = d, .state = 1, .probe = inD, .expected = 12},  // first drawing
        {.province = d, .state = 1, .probe = inD, .expected = 99},  // the same look again
        // another state shown in the same look
        {.province = d, .state = 4, .probe = inD, .expected = 99},
        {.province = d, .state = 2, .probe = inD, .expected = 32},  // the highlight
        {.province = d, .state = 1, .probe = inD, .expected = 12},  // back
        // overlapping provinces: always drawn
        {.province = a, .state = 1, .probe = onBoth, .expected = 10},
        {.province = a, .state = 1, .probe = onBoth, .expected = 10},
        {.province = b, .state = 1, .probe = onBoth, .expected = 11},
        {.province = b, .state = 1, .probe = onBoth, .expected = 11},
    };
    for (const auto& s : steps) {
        mark(s.probe);
        DrawProvinceOverlay(&fresh, s.province, s.state);
        EXPECT_EQ(at(s.probe), s.expected) << s.province << " " << s.state;
    }
}

// The window-less copy for the chronicle: the same picture and looks, in the game palette.
TEST_F(MainMapTest, WindowlessCopy) {
    EdMapDib ed;
    EXPECT_EQ(ed.Row(onBoth.y)[onBoth.x], 1);
    EXPECT_EQ(ed.GetColor(100), TColor(100, 50, 50));
    TRect out;
    ed.DrawProvince(out, a, 2);
    EXPECT_EQ(out, ra);
    EXPECT_EQ(ed.Row(onBoth.y)[onBoth.x], 30);
    EXPECT_EQ(BaseAt(onBoth), 1);
}

class MainMapScrollTest : public MapScreenTest {
  protected:
    // Sizes the map window so that its client is w x h.
    void SizeClient(int w, int h) {
        TWindow* frame = Settings.MainMapFrame;
        const TRect now = map->GetClientRect();
        const TRect r = frame->GetWindowRect();
        frame->MoveWindow(0, 0, r.Width() + w - now.Width(), r.Height() + h - now.Height());
        Settle();
        ASSERT_EQ(map->GetClientRect().Width(), w);
        ASSERT_EQ(map->GetClientRect().Height(), h);
    }
};

// Each bar keeps within 0 .. map size - client size; thumb tracking is ignored.
TEST_F(MainMapScrollTest, BarsStayWithinTheMap) {
    SizeClient(300, 200);
    const int lastX = MainMapSize.cx - 300;
    const struct {
        uint32_t code;
        int thumb;
        int expected;
    } steps[] = {
        {.code = SB_LINEUP, .thumb = 0, .expected = 0},
        {.code = SB_LINEDOWN, .thumb = 0, .expected = 1},
        {.code = SB_PAGEDOWN, .thumb = 0, .expected = 301},
        {.code = SB_THUMBTRACK, .thumb = 5, .expected = 301},
        {.code = SB_THUMBPOSITION, .thumb = lastX + 1, .expected = 301},
        {.code = SB_THUMBPOSITION, .thumb = lastX, .expected = lastX},
        {.code = SB_LINEDOWN, .thumb = 0, .expected = lastX},
        {.code = SB_PAGEUP, .thumb = 0, .expected = lastX - 300},
        {.code = SB_PAGEUP, .thumb = 0, .expected = 0},
        {.code = SB_PAGEDOWN, .thumb = 0, .expected = 300},
        {.code = SB_PAGEDOWN, .thumb = 0, .expected = lastX},
    };
    for (const auto& s : steps) {
        map->EvHScroll(s.code, s.thumb, 0);
        EXPECT_EQ(map->scrollX, s.expected) << s.code << " " << s.thumb;
        EXPECT_EQ(map->GetScrollPos(SB_HORZ), s.expected);
    }
}

// A window as wide as the map puts only the horizontal position back to 0; a smaller window
// pulls a position beyond the end back.
TEST_F(MainMapScrollTest, SizingResetsEachDirectionOnItsOwn) {
    SizeClient(300, 200);
    map->EvHScroll(SB_PAGEDOWN, 0, 0);
    map->EvVScroll(SB_PAGEDOWN, 0, 0);
    ASSERT_EQ(map->scrollY, 200);
    SizeClient(MainMapSize.cx, 200);
    EXPECT_EQ(map->scrollX, 0);
    EXPECT_EQ(map->scrollY, 200);
    EXPECT_EQ(map->GetScrollPage(SB_HORZ), MainMapSize.cx);
    SizeClient(MainMapSize.cx, 300);
    EXPECT_EQ(map->scrollY, MainMapSize.cy - 300);
    EXPECT_EQ(map->GetScrollPage(SB_VERT), 300);
}

// A stand-in castle map: a 474 x 352 client scrolled to the middle of its 4738 x 3522 picture,
// which is (320, 237) 64 x 47 on the national map.
class CastleMapStandIn : public TWindow {
  public:
    CastleMapStandIn() : TWindow(nullptr, "castle map") {
        Attr.Style = WS_POPUP | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;
        Attr.X = 0;
        Attr.Y = 600;
        Attr.W = 474 + ScrollBarModel::kThickness;
        Attr.H = 352 + ScrollBarModel::kThickness;
    }
    void SetupWindow() override {
        TWindow::SetupWindow();
        SetScrollRange(SB_HORZ, 0, SubMapPictureSize.cx - 1);
        SetScrollRange(SB_VERT, 0, SubMapPictureSize.cy - 1);
        SetScrollPos(SB_HORZ, 2369);
        SetScrollPos(SB_VERT, 1761);
    }
};

// The castle map's view is framed in white on the national map, which can centre on it; without
// the castle map neither happens.
TEST_F(MainMapScrollTest, CastleMapView) {
    SizeClient(300, 200);
    CenterMainMapOnSubMapView(map);
    EXPECT_EQ(map->scrollX, 0);

    SubMapPictureSize = {4738, 3522};  // the stand-in shows the full-size picture, whatever ran before
    CastleMapStandIn castleMap;
    castleMap.Create();
    WindowSlots[SlotSubMapFrame] = WindowSlots[SlotSubMap] = &castleMap;
    ASSERT_EQ(castleMap.GetClientRect().Width(), 474);
    CenterMainMapOnSubMapView(map);
    EXPECT_EQ(map->scrollX, 320 + 32 - 150);
    EXPECT_EQ(map->scrollY, 237 + 23 - 100);
    Settle();
    Wm().Compose();
    const TPoint corner = map->ClientToScreen({320 - map->scrollX, 237 - map->scrollY});
    const Surface& desktop = Wm().Desktop();
    EXPECT_EQ(desktop.At(corner.x, corner.y), TColor::White().Pixel());
    EXPECT_EQ(desktop.At(corner.x + 63, corner.y + 46), TColor::White().Pixel());
    EXPECT_NE(desktop.At(corner.x + 1, corner.y + 1), TColor::White().Pixel());

    WindowSlots[SlotSubMapFrame] = WindowSlots[SlotSubMap] = nullptr;
    map->Invalidate(false);
    Settle();
    Wm().Compose();
    EXPECT_NE(desktop.At(corner.x, corner.y), TColor::White().Pixel());
}

// The map window cannot be closed, neither by the close box nor from its system menu.
TEST_F(MainMapScrollTest, MapWindowStays) {
    TWindow* frame = Settings.MainMapFrame;
    EXPECT_TRUE(frame->GetSystemMenu()->IsGrayed(SC_CLOSE));
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE | 0x3);
    Settle();
    EXPECT_TRUE(frame->IsWindow());
    EXPECT_EQ(WindowSlots[SlotMainMap], map);
}

}  // namespace
