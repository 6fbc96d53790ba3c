#include "app/window_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app/widgets/zm_palette.h"
#include "data/data_file.h"
#include "data/game_records.h"
#include "game_screen_fixture.h"

namespace {

using OpenFlag = uint8_t WindowSettings::*;

// A standing palette as the later windows build it: an empty client over the MDI client.
template <WindowSlot slot, OpenFlag flag, PalettePosIndex pos>
TWindow* BuildPalette(TMDIClient& client) {
    // The flag and the position are template arguments because a builder is called with the client
    // alone. One instantiation per palette fixes which two Settings members that palette is given.
    auto* p = new ZmPalette(&client, "palette", new ZmClient(nullptr, 120, 30, nullptr),
                            Settings.*flag, Settings.PalettePos[pos]);
    p->Create();
    return p;
}

// The size goes on the client window before Create; the frame's own size is not set here, so tests
// read it from Attr or set it with MoveWindow. Unlike BuildPalette, this builder fills a slot
// itself: SlotSubMap gets the inner window, while the frame is returned and SlotSubMapFrame is
// left to the caller.
TWindow* BuildCastleMap(TMDIClient& client) {
    auto* map = new TMDIChild(client, "国内地図", new TWindow(nullptr), true);
    map->GetClientWindow()->Attr.W = 200;
    map->GetClientWindow()->Attr.H = 150;
    map->Create();
    WindowSlots[SlotSubMap] = map->GetClientWindow();
    return map;
}

// A row names its flag and position twice, here and in the template arguments of its builder. The
// two must agree, or the checks through open and pos would look at members the built palette was
// not given.
struct Standing {
    WindowSlot slot;
    OpenFlag open;
    PalettePosIndex pos;
    WindowBuilder build;
};
// Registration, clearing and the checks loop over this table, so an added row is picked up by
// those loops without more code.
const Standing kStanding[] = {
    {SlotSubCmd, &WindowSettings::SubCmdPaletteOpen, PosSubCommand,
     BuildPalette<SlotSubCmd, &WindowSettings::SubCmdPaletteOpen, PosSubCommand>},
    {SlotKuni, &WindowSettings::KuniPaletteOpen, PosKuni,
     BuildPalette<SlotKuni, &WindowSettings::KuniPaletteOpen, PosKuni>},
    {SlotDaim, &WindowSettings::DaimPaletteOpen, PosDaim,
     BuildPalette<SlotDaim, &WindowSettings::DaimPaletteOpen, PosDaim>},
    {SlotYear, &WindowSettings::YearPaletteOpen, PosYear,
     BuildPalette<SlotYear, &WindowSettings::YearPaletteOpen, PosYear>},
    {SlotMessage, &WindowSettings::MsgPaletteOpen, PosMessage,
     BuildPalette<SlotMessage, &WindowSettings::MsgPaletteOpen, PosMessage>},
};

// The nine palettes a load leaves closed.
const OpenFlag kClosedOnLoad[] = {
    &WindowSettings::CmdPaletteOpen,      &WindowSettings::KuniInfoPaletteOpen,
    &WindowSettings::ListPaletteOpen,     &WindowSettings::DaimListPaletteOpen,
    &WindowSettings::DaimInfoPaletteOpen, &WindowSettings::GunListPaletteOpen,
    &WindowSettings::BListPaletteOpen,    &WindowSettings::SiroDataPaletteOpen,
    &WindowSettings::GunDataPaletteOpen,
};

class WindowLayoutTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // An output stream does not create missing directories, so the slot's directory has to
        // exist before a test writes the file. The 3 passed to the read and write calls selects
        // this D3.
        std::filesystem::create_directories("D3");
        for (const Standing& s : kStanding) SetWindowBuilder(s.slot, s.build);
        SetWindowBuilder(SlotSubMapFrame, BuildCastleMap);
    }
    // The builders are registered outside the fixture object and would outlive it, so they are
    // reset to null here, before the base class takes its part down.
    void TearDown() override {
        for (const Standing& s : kStanding) SetWindowBuilder(s.slot, nullptr);
        SetWindowBuilder(SlotSubMapFrame, nullptr);
        GameScreenTest::TearDown();
    }
    // Binary mode keeps the bytes as they are on disk. A missing file gives an empty vector, which
    // the size check of the caller catches before any offset is used.
    static std::vector<uint8_t> LayoutBytes() {
        std::ifstream in("D3/SYSCFG.SCF", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static int32_t At32(const std::vector<uint8_t>& b, size_t at) {
        // Puts a little-endian value together byte by byte, so odd offsets such as 59 work. The
        // bytes 3A 02 00 00 give 0x23A = 570. The top byte is widened to unsigned first, since
        // shifting it as an int could run into the sign bit. The caller must make sure that at + 3
        // is inside the vector.
        return int32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
    }
    static void WriteBytes(const std::vector<uint8_t>& b) {
        // The stream is a temporary that dies at the end of this statement. That flushes and
        // closes the file, so a read on the next line sees all of it.
        std::ofstream("D3/SYSCFG.SCF", std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
};

TEST_F(WindowLayoutTest, DefaultLayoutOfANewGame) {
    // Each setting starts with a value other than the one expected after the call. A member the
    // reset forgets then fails its check instead of passing by luck.
    for (OpenFlag f : kClosedOnLoad) Settings.*f = 1;
    for (const Standing& s : kStanding) Settings.*s.open = 0;
    Settings.SecondListOpen = 1;
    Settings.CmdPaletteVertical = Settings.SubCmdPaletteVertical = 1;
    Settings.SubMapSmall = 0;
    Settings.EventPicturePos = 1;
    Settings.MainFrameRect = Settings.MainMapRect = Settings.SubMapRect = {1, 2, 300, 400};
    for (WindowPos& p : Settings.PalettePos) p = {7, 9};

    SetDefaultWindowLayout();

    EXPECT_EQ(Settings.CmdPaletteVertical, 0);
    EXPECT_EQ(Settings.SubCmdPaletteVertical, 0);
    EXPECT_EQ(Settings.SubMapSmall, 1);
    EXPECT_EQ(Settings.EventPicturePos, 0);
    EXPECT_TRUE(Settings.MainFrameRect.IsEmpty());
    EXPECT_TRUE(Settings.MainMapRect.IsEmpty());
    EXPECT_TRUE(Settings.SubMapRect.IsEmpty());
    EXPECT_EQ(Settings.PalettePos[PosMessage].x, 7);  // the message palette keeps its place
    // Starts at PosKuni to leave out the message palette, whose index is 0 and whose position was
    // just checked to be kept.
    for (int i = PosKuni; i < kPalettePosCount; ++i) EXPECT_EQ(Settings.PalettePos[i].x, 0) << i;
    for (const Standing& s : kStanding) EXPECT_EQ(Settings.*s.open, 1) << s.slot;
    for (OpenFlag f : kClosedOnLoad) EXPECT_EQ(Settings.*f, 0);
    EXPECT_EQ(Settings.SecondListOpen, 1);
}

// The file holds the live windows' rectangles and every position; reading it back restores
// them, and of the open flags only the five standing palettes' survive.
TEST_F(WindowLayoutTest, WriteThenReadRoundTrip) {
    Settings.CmdPaletteVertical = 1;
    Settings.SubCmdPaletteVertical = 0;
    Settings.SubMapSmall = 0;
    Settings.EventPicturePos = 1;
    // Each index gets its own pair, for example (103, 206) for 3, so a swapped x and y or a
    // mixed-up record shows in the checks below.
    for (int i = 0; i < kPalettePosCount; ++i) Settings.PalettePos[i] = {100 + i, 200 + 2 * i};
    for (OpenFlag f : kClosedOnLoad) Settings.*f = 1;
    Settings.SubCmdPaletteOpen = Settings.MsgPaletteOpen = Settings.KuniPaletteOpen = 1;
    // One standing palette is written closed, so the round trip also proves that a 0 comes back
    // and not just a row of ones.
    Settings.DaimPaletteOpen = 0;
    Settings.YearPaletteOpen = 1;
    Settings.MainMapFrame->MoveWindow(30, 40, Settings.MainMapFrame->Attr.W,
                                      Settings.MainMapFrame->Attr.H);
    const TRect mapRect =
        TRect::FromSize(30, 40, Settings.MainMapFrame->Attr.W, Settings.MainMapFrame->Attr.H);
    WindowSlots[SlotSubMapFrame] = BuildCastleMap(*client);
    WindowSlots[SlotSubMapFrame]->MoveWindow(50, 60, 220, 180);

    WriteWindowLayout(3);

    const std::vector<uint8_t> b = LayoutBytes();
    // The three rectangles lie at 10, 26 and 42, 16 bytes each, and the palette records start at
    // 58. A record takes 9 bytes: the open flag, then x at +1 and y at +5. Fifteen of them end at
    // 58 + 15 * 9 = 193.
    ASSERT_EQ(b.size(), 193u);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(At32(b, 6), 1);
    EXPECT_EQ(At32(b, 10), 20);  // the frame, from the live window
    EXPECT_EQ(At32(b, 22), 570);
    EXPECT_EQ(At32(b, 26), 30);                           // the national map
    EXPECT_EQ(At32(b, 54), 240);                          // the castle map's bottom
    EXPECT_EQ(At32(b, 58 + 1), 100 + PosCommandPalette);  // record 0: the command palettes
    EXPECT_EQ(b[58 + 9 * 2], 1);                          // record 2: the message palette
    // 200 is the y of index 0, so record 2 holds position 0: the order of the records in the file
    // is not the order of PalettePosIndex.
    EXPECT_EQ(At32(b, 58 + 9 * 2 + 5), 200);
    EXPECT_EQ(At32(b, 58 + 9 * 14 + 1), 100 + PosBattle);

    const WindowSettings written = Settings;
    // Clears everything so that what is found afterwards must come from the file. The client
    // pointer is not a layout value and has to be put back by hand.
    Settings = WindowSettings{};
    Settings.TheMdiClient = client;
    // These flags are 1 both when written and just before the read, so finding them 0 afterwards
    // shows that the read closes them. DaimPaletteOpen is preset against its written 0 for the
    // same reason.
    for (OpenFlag f : kClosedOnLoad) Settings.*f = 1;
    Settings.DaimPaletteOpen = 1;
    ReadWindowLayout(3);

    EXPECT_EQ(Settings.CmdPaletteVertical, 1);
    EXPECT_EQ(Settings.SubMapSmall, 0);
    EXPECT_EQ(Settings.EventPicturePos, 1);
    EXPECT_EQ(Settings.MainFrameRect, (TRect{20, 10, 720, 570}));
    EXPECT_EQ(Settings.MainMapRect, mapRect);
    EXPECT_EQ(Settings.SubMapRect, (TRect{50, 60, 270, 240}));
    for (int i = 0; i < kPalettePosCount; ++i) {
        EXPECT_EQ(Settings.PalettePos[i].x, written.PalettePos[i].x) << i;
        EXPECT_EQ(Settings.PalettePos[i].y, written.PalettePos[i].y) << i;
    }
    for (const Standing& s : kStanding) EXPECT_EQ(Settings.*s.open, written.*s.open) << s.slot;
    for (OpenFlag f : kClosedOnLoad) EXPECT_EQ(Settings.*f, 0);
}

// The frame's rectangle from another desktop, or a damaged file, is pulled onto the desktop as it
// is read. The maps' rectangles, in the MDI client's coordinates, are kept as read, and the maps
// are placed on the client: whole where they fit, spanning it where they are wider. Palettes open
// whole on the desktop and save where they opened.
TEST_F(WindowLayoutTest, RestoredWindowsAreKeptOnTheDesktopInTheirOwnCoordinates) {
    Settings.PalettePos[PosKuni] = {2000, -50};
    Settings.KuniPaletteOpen = 1;
    WriteWindowLayout(3);
    std::vector<uint8_t> b = LayoutBytes();
    auto put = [&](size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(uint32_t(v) >> (8 * i));
    };
    const int32_t frameRect[4] = {-50, 700, 250, 900};   // off the left and the bottom
    const int32_t mapRect[4] = {900, 10, 3000, 200};     // wider than the client
    const int32_t subRect[4] = {-300, 900, -100, 1000};  // off the client's left and bottom
    for (int i = 0; i < 4; ++i) {
        put(10 + 4 * i, frameRect[i]);
        put(26 + 4 * i, mapRect[i]);
        put(42 + 4 * i, subRect[i]);
    }
    WriteBytes(b);
    ReadWindowLayout(3);
    EXPECT_EQ(Settings.MainFrameRect, (TRect{0, 568, 300, 768}));
    EXPECT_EQ(Settings.MainMapRect, (TRect{900, 10, 3000, 200}));
    EXPECT_EQ(Settings.SubMapRect, (TRect{-300, 900, -100, 1000}));

    Settings.MainFrameRect = {};  // the frame stays where it is, all on the desktop
    ReopenWindows();
    Settle();
    const TSize inside = client->GetClientRect().Size();
    TWindow* map = Settings.MainMapFrame;
    EXPECT_EQ(TRect::FromSize(map->Attr.X, map->Attr.Y, map->Attr.W, map->Attr.H),
              TRect::FromSize(0, 10, 2100, 190));
    TWindow* sub = WindowSlots[SlotSubMapFrame];
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(TRect::FromSize(sub->Attr.X, sub->Attr.Y, sub->Attr.W, sub->Attr.H),
              TRect::FromSize(0, inside.cy - 100, 200, 100));
    TWindow* kuni = WindowSlots[SlotKuni];
    ASSERT_NE(kuni, nullptr);
    EXPECT_EQ(kuni->GetWindowRect().TopLeft(), TPoint(1024 - kuni->Attr.W, 0));
    EXPECT_EQ(Settings.PalettePos[PosKuni].x, 1024 - kuni->Attr.W);
    EXPECT_EQ(Settings.PalettePos[PosKuni].y, 0);
}

TEST_F(WindowLayoutTest, AShortFileAbortsTheRead) {
    // One byte less than the full 193 is enough to fail. The caller gets the exception and the
    // player gets exactly one message box.
    WriteBytes(std::vector<uint8_t>(192, 0));
    EXPECT_THROW(ReadWindowLayout(3), FileLayerError);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].text, ".\\D3\\SYSCFG.SCFの読込みに失敗しました(2)");
    EXPECT_EQ(MessageBoxLog()[0].caption, "警告！！");
}

// A save made with the castle information palette open comes back without it; the standing
// palettes return where they were, the castle map goes to (16, 16) when the slot had no
// rectangle for it, and the frame and the national map stay where they are.
TEST_F(WindowLayoutTest, ReopenAfterLoad) {
    int castleInfoBuilt = 0;
    // The builder has to be a lambda without captures to fit the registration, so it reaches the
    // counter through a static pointer. The count must stay 0.
    static int* built = &castleInfoBuilt;
    SetWindowBuilder(SlotCastleInfo, [](TMDIClient&) -> TWindow* {
        ++*built;
        return nullptr;
    });
    for (int i = 0; i < kPalettePosCount; ++i) Settings.PalettePos[i] = {300 + 10 * i, 20 + i};
    for (const Standing& s : kStanding) Settings.*s.open = 1;
    Settings.SiroDataPaletteOpen = 1;
    WriteWindowLayout(3);
    const TRect frameBefore = frame->GetWindowRect();
    TWindow* map = Settings.MainMapFrame;
    const TRect mapBefore = map->GetWindowRect();

    // The slot is written with empty rectangles, as a slot saved before anything was placed.
    std::vector<uint8_t> b = LayoutBytes();
    // Wipes only bytes 10 to 57, the three rectangles. The flags and positions behind them stay as
    // written, so the palettes still have places to return to.
    std::fill(b.begin() + 10, b.begin() + 58, 0);
    WriteBytes(b);
    // Both window pointers are lost with the reset and must be restored before reopening. The read
    // has to precede ReopenWindows, which acts on the flags and positions it loaded.
    Settings = WindowSettings{};
    Settings.TheMdiClient = client;
    Settings.MainMapFrame = map;
    ReadWindowLayout(3);
    ReopenWindows();
    Settle();

    EXPECT_EQ(castleInfoBuilt, 0);
    EXPECT_EQ(Settings.SiroDataPaletteOpen, 0);
    for (const Standing& s : kStanding) {
        SCOPED_TRACE(s.slot);
        ASSERT_NE(WindowSlots[s.slot], nullptr);
        EXPECT_EQ(Settings.*s.open, 1);
        EXPECT_EQ(WindowSlots[s.slot]->GetWindowRect().TopLeft(),
                  (TPoint{300 + 10 * s.pos, 20 + s.pos}));
    }
    ASSERT_NE(WindowSlots[SlotSubMapFrame], nullptr);
    EXPECT_NE(WindowSlots[SlotSubMap], nullptr);
    TWindow* sub = WindowSlots[SlotSubMapFrame];
    // The rectangle was read as empty, so this also shows that reopening stores the place it chose
    // back into Settings.
    EXPECT_EQ(Settings.SubMapRect, TRect::FromSize(16, 16, sub->Attr.W, sub->Attr.H));
    EXPECT_EQ(sub->Attr.X, 16);
    EXPECT_EQ(sub->Attr.Y, 16);
    EXPECT_EQ(frame->GetWindowRect(), frameBefore);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(Settings.MainMapFrame->GetWindowRect(), mapBefore);
    EXPECT_TRUE(Settings.MainMapFrame->IsShown());
    // TearDown does not know this slot, so the test takes its own builder out.
    SetWindowBuilder(SlotCastleInfo, nullptr);
}

// Hiding and showing reaches every open palette but the daimyo information palette and the
// province report; a window left in a slot whose flag says it is gone is neither shown, hidden
// nor deleted.
TEST_F(WindowLayoutTest, ShowAndCloseAllPalettesGoThroughTheOpenFlags) {
    // BuildPalette only returns the window; the slot has to be filled here, because the calls
    // under test find their windows through it.
    for (const Standing& s : kStanding) WindowSlots[s.slot] = s.build(*client);
    auto* daimInfo =
        BuildPalette<SlotDaimInfo, &WindowSettings::DaimInfoPaletteOpen, PosDaimInfo>(*client);
    WindowSlots[SlotDaimInfo] = daimInfo;
    auto* report =
        BuildPalette<SlotKuniInfo, &WindowSettings::KuniInfoPaletteOpen, PosKuniInfo>(*client);
    WindowSlots[SlotKuniInfo] = report;
    // A castle information palette whose flag was cleared while it stayed in the slot.
    auto* stale =
        BuildPalette<SlotCastleInfo, &WindowSettings::SiroDataPaletteOpen, PosSiroData>(*client);
    WindowSlots[SlotCastleInfo] = stale;
    Settings.SiroDataPaletteOpen = 0;

    ShowAllPalettes(SW_HIDE);
    for (const Standing& s : kStanding) EXPECT_FALSE(WindowSlots[s.slot]->IsShown()) << s.slot;
    EXPECT_FALSE(Settings.MainMapFrame->IsShown());
    EXPECT_TRUE(daimInfo->IsShown());
    EXPECT_TRUE(report->IsShown());
    EXPECT_TRUE(stale->IsShown());

    ShowAllPalettes(SW_SHOW);
    for (const Standing& s : kStanding) EXPECT_TRUE(WindowSlots[s.slot]->IsShown()) << s.slot;
    EXPECT_TRUE(Settings.MainMapFrame->IsShown());

    CloseAllPalettes();
    for (const Standing& s : kStanding) {
        EXPECT_EQ(WindowSlots[s.slot], nullptr) << s.slot;
        EXPECT_EQ(Settings.*s.open, 0) << s.slot;  // the destructors cleared the flags
    }
    // The first two have their flags set and are still passed over; the third is passed over
    // because its flag is 0. IsWindow on the last one confirms that it was not deleted behind a
    // slot that still points to it.
    EXPECT_EQ(WindowSlots[SlotDaimInfo], daimInfo);
    EXPECT_EQ(WindowSlots[SlotKuniInfo], report);
    EXPECT_EQ(WindowSlots[SlotCastleInfo], stale);
    EXPECT_TRUE(stale->IsWindow());
}

}  // namespace
