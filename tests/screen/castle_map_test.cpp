#include <gtest/gtest.h>

#include <cstring>

#include "app/menu_commands.h"
#include "app/window_layout.h"
#include "castle_map_fixture.h"
#include "data/game_records.h"
#include "platform/ui/menu.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/window_manager.h"
#include "screen/castle_icons.h"
#include "screen/main_map.h"
#include "screen/siro_data_palette.h"
#include "turn/command_control.h"
#include "turn/view_refresh.h"

namespace {

struct Records : RecordFixture {
    using RecordFixture::Castle;
    using RecordFixture::Corps;
};

void Garrison(uint16_t castle, std::initializer_list<int> slots) {
    uint16_t corps = uint16_t(100 + castle * 3);
    for (int slot : slots) Siro[castle].garrison[slot] = corps++;
}

TEST(CastleIconStyle, FlagsSizeClassAndColumn) {
    struct Case {
        uint8_t allegiance, level;
        std::initializer_list<int> garrison;
        bool attacked;
        CastleIconStyle want;
    };
    const Case cases[] = {
        {.allegiance = 0, .level = 9, .garrison = {}, .attacked = false, .want = {0, 0, 0}},
        {.allegiance = 1, .level = 10, .garrison = {0}, .attacked = false, .want = {5, 1, 1}},
        {.allegiance = 2, .level = 14, .garrison = {0, 1}, .attacked = false, .want = {6, 1, 2}},
        {.allegiance = 3, .level = 15, .garrison = {0, 1, 2}, .attacked = false, .want = {7, 2, 3}},
        // a garrison only in the second slot: no garrison flag
        {.allegiance = 1, .level = 12, .garrison = {1}, .attacked = false, .want = {1, 1, 1}},
        // under attack, whatever allegiance and garrison
        {.allegiance = 2, .level = 15, .garrison = {0}, .attacked = true, .want = {8, 2, 1}},
    };
    for (const Case& k : cases) {
        SiroData& s = Siro[7];
        s = SiroData{};
        for (auto& g : s.garrison) g = kNoCorps;
        for (auto& a : s.attackers) a = kNoCorps;
        s.allegiance = k.allegiance;
        s.level = k.level;
        Garrison(7, k.garrison);
        if (k.attacked) s.attackers[0] = 300;
        const CastleIconStyle got = GetCastleIconStyle(7);
        EXPECT_EQ(got.flags, k.want.flags) << int(k.allegiance) << " " << int(k.level);
        EXPECT_EQ(got.sizeClass, k.want.sizeClass) << int(k.level);
        EXPECT_EQ(got.column, k.want.column) << int(k.level);
    }
}

// Each icon comes from the sheet square of its allegiance, size class and garrison, at both
// scales; the attack mark covers a castle under attack.
TEST_F(CastleMapTest, IconsBySheetSquare) {
    struct Case {
        uint8_t allegiance, level;
        std::initializer_list<int> garrison;
        bool attacked;
        int block, row, column;
    };
    // clang-format off
    const Case cases[] = {
        {.allegiance = 0, .level = 9, .garrison = {}, .attacked = false, .block = 0, .row = 2,
         .column = 0},
        {.allegiance = 1, .level = 10, .garrison = {0}, .attacked = false, .block = 1, .row = 1,
         .column = 1},
        {.allegiance = 2, .level = 14, .garrison = {0, 1}, .attacked = false, .block = 2, .row = 1,
         .column = 2},
        {.allegiance = 3, .level = 15, .garrison = {0, 1, 2}, .attacked = false, .block = 3,
         .row = 0, .column = 3},
        {.allegiance = 1, .level = 12, .garrison = {1}, .attacked = false, .block = 1, .row = 1,
         .column = 0},
        {.allegiance = 2, .level = 15, .garrison = {0}, .attacked = true, .block = -1, .row = 0,
         .column = 0},
    };
    // clang-format on
    for (int option : {0, 1}) {
        int castles[std::size(cases)];
        for (size_t i = 0; i < std::size(cases); ++i) {
            castles[i] = LoneCastle(option, int(i));
            ASSERT_GE(castles[i], 0);
            SiroData& s = Siro[castles[i]];
            s.allegiance = cases[i].allegiance;
            s.level = cases[i].level;
            Garrison(uint16_t(castles[i]), cases[i].garrison);
            if (cases[i].attacked) s.attackers[0] = 300;
        }
        McSubMapClient* map = OpenMap(option);
        ASSERT_NE(map, nullptr);
        const int s = option == 0 ? 24 : 12;
        EXPECT_EQ(map->IconSize(), s);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& k = cases[i];
            TPoint at;
            ASSERT_TRUE(map->GetCastleIconPos(castles[i], at));
            EXPECT_EQ(at, (TPoint{CastleIconPos[castles[i]][0] / (option + 1),
                                  CastleIconPos[castles[i]][1] / (option + 1)}));
            const uint8_t left = PixelAt(map, at),
                          right = PixelAt(map, {at.x + s - 1, at.y + s - 1});
            if (k.block < 0) {
                EXPECT_EQ(left, kAttackIndex) << option;
                EXPECT_EQ(right, kAttackIndex) << option;
                continue;
            }
            const uint8_t square = Square(k.block, k.row, k.column);
            EXPECT_EQ(left, square) << option << " case " << i;
            EXPECT_EQ(right, square + kDarkShift) << option << " case " << i;
            EXPECT_EQ(PixelAt(map, {at.x + s, at.y}), kLand);
        }
        for (int c : castles) Siro[c] = Siro[kSiroCount - 1];
    }
}

// A silhouette is black and white only and drops the attack mark; a crossed icon keeps its
// colours under two white diagonals; drawing normally again brings the colours back.
TEST_F(CastleMapTest, SilhouettesAndCrosses) {
    const int c = LoneCastle(0);
    SiroData& s = Siro[c];
    s.allegiance = 2;
    s.level = 15;
    s.attackers[0] = 300;
    McSubMapClient* map = OpenMap(0);
    TPoint at;
    map->GetCastleIconPos(c, at);
    ASSERT_EQ(PixelAt(map, at), kAttackIndex);

    s.pickMark = PickSilhouette;
    map->DrawAllCastleIcons();
    // Under attack the square is the own block's: light left half, dark right half.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(PixelAt(map, {at.x + x, at.y + y}), x < 12 ? kWhite : kBlack)
                << x << "," << y;

    s.pickMark = 2;
    map->DrawAllCastleIcons();
    EXPECT_EQ(PixelAt(map, at), kWhite);
    EXPECT_EQ(PixelAt(map, {at.x + 23, at.y + 23}), kWhite);
    EXPECT_EQ(PixelAt(map, {at.x + 23, at.y}), kWhite);
    EXPECT_EQ(PixelAt(map, {at.x, at.y + 23}), kWhite);
    EXPECT_EQ(PixelAt(map, {at.x + 1, at.y}), Square(0, 0, 0));
    EXPECT_EQ(PixelAt(map, {at.x + 22, at.y}), Square(0, 0, 0) + kDarkShift);

    s.pickMark = PickNormal;
    s.attackers[0] = kNoCorps;
    map->DrawAllCastleIcons();
    EXPECT_EQ(PixelAt(map, at), Square(2, 0, 0));
    EXPECT_EQ(PixelAt(map, {at.x + 23, at.y + 23}), Square(2, 0, 0) + kDarkShift);

    // Flashing leaves the icon drawn normally, whatever its pick mark.
    s.pickMark = PickSilhouette;
    map->FlashCastleIcon(c);
    EXPECT_EQ(PixelAt(map, at), Square(2, 0, 0));
}

// At full scale the visible part goes through a client-sized copy in the game palette's colours
// (the fixture's: index i is (i, i / 2, i / 2)).
TEST_F(CastleMapTest, FullScalePaintsTheView) {
    OpenMap(0);
    delete WindowSlots[SlotSubMapFrame];
    Settings.SubMapSmall = 0;
    OpenSubMap(*client);
    McSubMapClient* map = SubMapClient();
    const int c = LoneCastle(0);
    const TPoint screen = OnScreen(map, c);
    Wm().Compose();
    const uint8_t square = Square(0, 2, 0);
    EXPECT_EQ(Wm().Desktop().At(screen.x - 12, screen.y - 12),
              TColor(square, square / 2, square / 2).Pixel());
    const TPoint corner = map->ClientToScreen({0, 0});
    EXPECT_EQ(Wm().Desktop().At(corner.x, corner.y), TColor(kLand, 0, 0).Pixel());
}

// Icon squares include both edges.
TEST_F(CastleMapTest, HitTest) {
    McSubMapClient* map = OpenMap(0);
    const int c = LoneCastle(0);
    TPoint at;
    map->GetCastleIconPos(c, at);
    EXPECT_EQ(map->HitTestCastle(at.x, at.y), c);
    EXPECT_EQ(map->HitTestCastle(at.x + 23, at.y + 23), c);
    EXPECT_NE(map->HitTestCastle(at.x + 24, at.y), c);
    EXPECT_NE(map->HitTestCastle(at.x, at.y - 1), c);
    EXPECT_FALSE(map->GetCastleIconPos(kSiroCount, at));
}

// A click on a castle opens its information palette, replacing an open one; a click beside
// every icon only forgets the castle; outside the show-castle mode nothing opens.
TEST_F(CastleMapTest, ClickOpensCastleInfo) {
    McSubMapClient* map = OpenMap(1);
    const int a = LoneCastle(1), b = LoneCastle(1, 1);
    std::strcpy(Siro[a].name, "春日");
    Click(OnScreen(map, a));
    Settle();
    ASSERT_TRUE(Settings.SiroDataPaletteOpen);
    auto* first = dynamic_cast<SiroDataPalette*>(WindowSlots[SlotCastleInfo]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Client()->castle, a);
    EXPECT_EQ(first->GetCaption(), "城情報");
    EXPECT_EQ(map->lastClickedCastle, a);

    Click(OnScreen(map, b));
    Settle();
    auto* second = dynamic_cast<SiroDataPalette*>(WindowSlots[SlotCastleInfo]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Client()->castle, b);
    int palettes = 0;
    for (TWindow* w : client->GetChildren())
        palettes += dynamic_cast<SiroDataPalette*>(w) != nullptr;
    EXPECT_EQ(palettes, 1);

    // Beside the icon (no other icon touches a lone castle's square).
    // Scrolling refreshes the map, which shows the open palette's castle afresh.
    TPoint beside = OnScreen(map, a);
    second = dynamic_cast<SiroDataPalette*>(WindowSlots[SlotCastleInfo]);
    beside.x += 12;
    Click(beside);
    Settle();
    EXPECT_EQ(map->lastClickedCastle, -1);
    EXPECT_EQ(second, WindowSlots[SlotCastleInfo]);

    map->SetSubMapClickMode(SubMapClickOff);
    Click(OnScreen(map, a));
    Settle();
    EXPECT_EQ(map->lastClickedCastle, a);
    second = dynamic_cast<SiroDataPalette*>(WindowSlots[SlotCastleInfo]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Client()->castle, b);

    // Refreshing the map shows the last clicked castle afresh while the palette is open.
    Siro[a].level = 13;
    map->RefreshSubMap();
    auto* renewed = dynamic_cast<SiroDataPalette*>(WindowSlots[SlotCastleInfo]);
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(renewed->Client()->castle, a);
    EXPECT_EQ(renewed->Client()->Line(1), "13/ 0");

    // The castle map takes its castle palette with it.
    delete WindowSlots[SlotSubMapFrame];
    EXPECT_FALSE(Settings.SiroDataPaletteOpen);
    EXPECT_EQ(WindowSlots[SlotSubMap], nullptr);
}

// The province's icons are centred, within the picture; the national map frames the view and
// loses the frame with the castle map.
TEST_F(CastleMapTest, ShowProvinceAndTheNationalMapFrame) {
    McSubMapClient* map = OpenMap(0);
    const TRect view = map->GetClientRect();
    int c = -1;
    for (int k = 0; c < 0; ++k) {
        const int lone = LoneCastle(0, k);
        ASSERT_GE(lone, 0);
        if (CastleIconPos[lone][0] > view.Width() && CastleIconPos[lone][1] > view.Height() &&
            CastleIconPos[lone][0] + view.Width() < kPictureSize[0].cx &&
            CastleIconPos[lone][1] + view.Height() < kPictureSize[0].cy)
            c = lone;
    }
    OnScreen(map, c);
    EXPECT_EQ(map->scrollX, CastleIconPos[c][0] + 12 - view.Width() / 2);
    EXPECT_EQ(map->scrollY, CastleIconPos[c][1] + 12 - view.Height() / 2);
    EXPECT_EQ(map->GetScrollPos(SB_HORZ), map->scrollX);

    // Two castles far apart: the box's middle, held inside the picture.
    const int near = LoneCastle(0);
    Kuni[1].firstCastle = uint16_t(std::min(near, c));
    Kuni[1].lastCastle = uint16_t(std::max(near, c));
    map->ShowProvinceOnSubMap(1);
    EXPECT_GE(map->scrollX, 0);
    EXPECT_LE(map->scrollX, kPictureSize[0].cx - view.Width());

    OnScreen(map, c);
    McMainMapClient* national = MainMapClient();
    const int x = map->scrollX * MainMapSize.cx / SubMapPictureSize.cx - national->scrollX;
    const int y = map->scrollY * MainMapSize.cy / SubMapPictureSize.cy - national->scrollY;
    Settings.MainMapFrame->SetWindowPos(HWND_TOP, 0, 0, 700, 560, 0);
    Settle();
    Wm().Compose();
    const TPoint corner = national->ClientToScreen({x, y});
    EXPECT_EQ(Wm().Desktop().At(corner.x, corner.y), TColor::White().Pixel());

    delete WindowSlots[SlotSubMapFrame];
    Settle();
    Wm().Compose();
    EXPECT_NE(Wm().Desktop().At(corner.x, corner.y), TColor::White().Pixel());
}

// The list mark frames a row's castle by the list kind and goes when the next one is framed.
TEST_F(CastleMapTest, ListMark) {
    McSubMapClient* map = OpenMap(0);
    const int a = LoneCastle(0), b = LoneCastle(0, 1);
    Records::Corps(64, 2, uint16_t(b), {40});
    TPoint pa, pb;
    map->GetCastleIconPos(a, pa);
    map->GetCastleIconPos(b, pb);

    map->SetSubMapClickMode(SubMapShowCastle);
    map->MarkListIdOnSubMap(uint16_t(a));
    EXPECT_EQ(map->markPos, TPoint{});

    map->SetSubMapClickMode(SubMapFindCastle);
    map->MarkListIdOnSubMap(uint16_t(a));
    EXPECT_EQ(map->markPos, pa);
    EXPECT_EQ(PixelAt(map, {pa.x + 2, pa.y + 2}), kWhite);
    EXPECT_EQ(PixelAt(map, {pa.x + 20, pa.y + 4}), kWhite);
    EXPECT_EQ(PixelAt(map, {pa.x + 3, pa.y + 3}), Square(0, 2, 0));

    map->SetSubMapClickMode(SubMapFindGeneral);
    map->MarkListIdOnSubMap(40);
    EXPECT_EQ(map->markPos, pb);
    EXPECT_EQ(PixelAt(map, {pa.x + 2, pa.y + 2}), Square(0, 2, 0));
    EXPECT_EQ(PixelAt(map, {pb.x + 22, pb.y + 22}), kWhite);

    // A general without a corps frames nothing and takes the old frame away.
    map->MarkListIdOnSubMap(41);
    EXPECT_EQ(map->markPos, TPoint{});
    EXPECT_NE(PixelAt(map, {pb.x + 22, pb.y + 22}), kWhite);

    map->SetSubMapClickMode(SubMapFindCorps);
    map->MarkListIdOnSubMap(64);
    EXPECT_EQ(map->markPos, pb);
    map->ClearListMark();
    EXPECT_EQ(map->markPos, TPoint{});
    EXPECT_NE(PixelAt(map, {pb.x + 22, pb.y + 22}), kWhite);
}

TEST_F(CastleMapTest, WindowAndTooltip) {
    McSubMapClient* map = OpenMap(1);
    TWindow* frame = WindowSlots[SlotSubMapFrame];
    EXPECT_EQ(frame->GetCaption(), "国内地図");
    EXPECT_TRUE(frame->GetSystemMenu()->IsGrayed(SC_CLOSE));
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    Settle();
    EXPECT_EQ(SubMapClient(), map);
    EXPECT_EQ(SubMapPictureSize, kPictureSize[1]);

    const int c = LoneCastle(1);
    std::strcpy(Siro[c].name, "春日");
    Move(OnScreen(map, c));
    app->Pump();
    RunUntil(Now() + 250);
    EXPECT_EQ(map->TooltipCastle(), c);
    ASSERT_TRUE(map->Tooltip()->IsTipShown());
    EXPECT_EQ(map->Tooltip()->TipText(), "春日");
}

// Without its picture the map names the file, draws nothing and still answers hit tests.
TEST_F(CastleMapTest, MissingPicture) {
    written[1] = true;  // never written
    McSubMapClient* map = OpenMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].text, ".\\MAP\\SubMapS.bmp");
    EXPECT_EQ(MessageBoxLog()[0].caption, "Error!!");
    EXPECT_EQ(map->Picture(), nullptr);
    EXPECT_EQ(SubMapPictureSize, (TSize{2369, 1761}));
    map->DrawAllCastleIcons();
    map->MarkListIdOnSubMap(0);
    const int c = LoneCastle(1);
    EXPECT_EQ(map->HitTestCastle(CastleIconPos[c][0] / 2, CastleIconPos[c][1] / 2), c);
}

}  // namespace

namespace {

// The layout code builds the castle map at its saved scale; the turn's steps switch its click
// mode and redraw its icons, and the views' refresh shows the current province on it.
TEST_F(CastleMapTest, BuiltByTheLayoutAndDrivenByTheTurn) {
    OpenMap(1);  // writes the picture
    delete WindowSlots[SlotSubMapFrame];
    Settings.SubMapSmall = 1;
    ReopenWindows();
    McSubMapClient* map = SubMapClient();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(dynamic_cast<McSubMap*>(WindowSlots[SlotSubMapFrame]), nullptr);
    EXPECT_EQ(map->sizeOption, 1);
    EXPECT_EQ(Settings.SubMapRect.TopLeft(), (TPoint{16, 16}));

    const int c = LoneCastle(1);
    TPoint at;
    map->GetCastleIconPos(c, at);
    ASSERT_EQ(PixelAt(map, at), Square(0, 2, 0));

    map->SetSubMapClickMode(SubMapFindCorps);
    Siro[c].allegiance = 1;
    BeginCommandPhase();
    EXPECT_EQ(map->clickMode, SubMapShowCastle);
    EXPECT_EQ(PixelAt(map, at), Square(1, 2, 0));
    EndCommandPhase();
    EXPECT_EQ(map->clickMode, SubMapClickOff);

    Siro[c].allegiance = 3;
    LeaveCommand();
    EXPECT_EQ(PixelAt(map, at), Square(3, 2, 0));

    // A castle well inside the picture, so that its centring moves both bars.
    int d = -1;
    for (int k = 0; d < 0; ++k) {
        d = LoneCastle(1, k);
        ASSERT_GE(d, 0);
        const int x = CastleIconPos[d][0] / 2, y = CastleIconPos[d][1] / 2;
        if (x < 800 || y < 700 || x > kPictureSize[1].cx - 800 || y > kPictureSize[1].cy - 700)
            d = -1;
    }
    Kuni[4].firstCastle = Kuni[4].lastCastle = uint16_t(d);
    Display.CurrentProvince = 4;
    RefreshAllViews();
    const TRect view = map->GetClientRect();
    EXPECT_EQ(map->scrollX, CastleIconPos[d][0] / 2 + 6 - view.Width() / 2);
    EXPECT_EQ(map->scrollY, CastleIconPos[d][1] / 2 + 6 - view.Height() / 2);
}

// Switching the scale builds the map again where it stood; a click on either map brings that one
// forward, while moving the castle map keeps its place among the windows.
TEST_F(CastleMapTest, ScaleSwitchKeepsThePlaceAndClicksBringForward) {
    WriteMapPicture(1);
    written[1] = true;
    OpenMap(0);
    WindowSlots[SlotSubMapFrame]->MoveWindow(180, 140, 700, 600);
    Settings.CmdPaletteOpen = 1;
    ASSERT_TRUE(RunMenuCommand(*client, 55557));
    Settle();
    TWindow* sub = WindowSlots[SlotSubMapFrame];
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(SubMapClient()->sizeOption, 1);
    EXPECT_EQ(TRect::FromSize(sub->Attr.X, sub->Attr.Y, sub->Attr.W, sub->Attr.H),
              TRect::FromSize(180, 140, 700, 600));

    TWindow* national = Settings.MainMapFrame;
    const auto topmost = [&] { return client->GetChildren().back(); };
    const TRect n = national->GetWindowRect(), c = sub->GetWindowRect();
    ASSERT_LT(n.left + 40, c.left);
    ASSERT_LT(n.bottom, c.bottom - 40) << "a part of the castle map beyond the national map";
    ASSERT_EQ(topmost(), sub);
    Click({n.left + 20, n.top + 60});
    Settle();
    EXPECT_EQ(topmost(), national);
    sub->MoveWindow(200, 150, 700, 600);
    Settle();
    EXPECT_EQ(topmost(), national) << "moving keeps the z-order";
    Click({c.left + 40, c.bottom - 20});
    Settle();
    EXPECT_EQ(topmost(), sub);
}

}  // namespace
