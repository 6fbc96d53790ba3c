/*
 * Checks how an open command list and the castle map drive each other. In one direction the list's
 * kind sets the map's click mode and hovering a row marks a castle; in the other a click on a
 * castle scrolls the list or, while the list waits for a castle, reaches the command's MapPick
 * probe. The expected positions all follow from the records built in SetUp, so changing the corps
 * or generals there shifts the row and entry numbers in the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "screen/castle_map_fixture.h"
#include "screen/command_list_factory.h"
#include "screen/command_list_fixture.h"

namespace {

// A castle map beside the command lists: castle `lo` holds corps 0-2 with generals 100-111,
// castle `hi` corps 3 with general 120; both are the player's and make up province 1.
class CommandListMapTest : public CastleMapTest {
  protected:
    void SetUp() override {
        CastleMapTest::SetUp();
        for (const char* file : {"CBListBg", "CGListBg", "CSListBg", "CKListBg"})
            WritePicture(std::string("GF/") + file + ".bmp", PlainPicture(456, 276, 20));
        ProbeCommands::BindAll();
        map = OpenMap(1);
        const int a = LoneCastle(1), b = LoneCastle(1, 1);
        lo = std::min(a, b);
        hi = std::max(a, b);
        Records::Province(1, uint16_t(lo), uint16_t(hi));
        Records::Castle(uint16_t(lo), 0);
        Records::Castle(uint16_t(hi), 0);
        // Corps d gets generals 100 + 4d to 103 + 4d, so corps 2 has 108 to 111. These twelve
        // generals come before general 120 in a list, and three corps before corps 3.
        for (uint16_t d = 0; d < 3; ++d) {
            const uint16_t g = uint16_t(100 + 4 * d);
            Records::Corps(d, 0, uint16_t(lo),
                           {g, uint16_t(g + 1), uint16_t(g + 2), uint16_t(g + 3)});
        }
        Records::Corps(3, 0, uint16_t(hi), {120});
        // Province 1 rather than 0, because OnScreen overwrites the castle range of province 0
        // each time ClickCastle scrolls the map.
        Display.CurrentProvince = 1;
    }
    void TearDown() override {
        ProbeCommands::UnbindAll();
        CastleMapTest::TearDown();
    }
    ListClient* Start(int n) {
        Settings.CurrentCommand = Settings.RequestedCommand = n;
        Game.commandNumber = uint8_t(n);
        SnapshotRecords();
        OpenCommandList();
        // Beside the castle map, so that clicks reach the map.
        if (TWindow* palette = WindowSlots[SlotCommandList]) {
            const TRect r = palette->GetWindowRect();
            // The map window is 600 wide from the client's left edge, so x = 640 leaves it
            // uncovered. Only the position changes; the palette keeps its size.
            palette->MoveWindow(640, 300, r.Width(), r.Height());
        }
        Settle();
        return CommandListClient();
    }
    // Clicks the castle's icon, scrolled into view.
    void ClickCastle(int castle) {
        // OnScreen scrolls first and then returns the icon's centre in screen coordinates, so the
        // point holds only until the map scrolls again.
        const TPoint p = OnScreen(map, castle);
        Click(p);
        Settle();
    }

    struct Records : RecordFixture {
        using RecordFixture::Castle;
        using RecordFixture::Corps;
        using RecordFixture::Province;
    };
    McSubMapClient* map = nullptr;
    int lo = 0, hi = 0;
};

// Each list kind gives the castle map its click mode; closing the list gives mode 0 back.
TEST_F(CommandListMapTest, ListKindsSetTheClickMode) {
    ListClient* list = Start(12);
    EXPECT_EQ(map->clickMode, SubMapFindGeneral);
    const struct {
        // Generals comes last so that the map is looking up generals again when the hover below
        // asks for a mark.
        int32_t kind, mode;
    } kModes[] = {{.kind = ListKindCastles, .mode = SubMapFindCastle},
                  {.kind = ListKindCorps, .mode = SubMapFindCorps},
                  {.kind = ListKindAwaitCastle, .mode = SubMapPickForList},
                  {.kind = ListKindMapIdle, .mode = SubMapClickOff},
                  {.kind = 7, .mode = SubMapClickOff},
                  {.kind = ListKindGenerals, .mode = SubMapFindGeneral}};
    for (const auto& m : kModes) {
        list->SetListKind(m.kind);
        EXPECT_EQ(map->clickMode, m.mode) << m.kind;
    }
    list->HoverListRow(0, true);
    EXPECT_NE(map->markPos, TPoint{});
    delete WindowSlots[SlotCommandList];
    Settle();
    EXPECT_EQ(map->clickMode, SubMapShowCastle);
    EXPECT_EQ(map->markPos, TPoint{}) << "the mark goes with the list";
}

// A click on a castle scrolls the open list to the first entry standing there, frames its row
// and marks the castle.
TEST_F(CommandListMapTest, CastleClickScrollsTheList) {
    ListClient* list = Start(12);
    ClickCastle(hi);
    // Generals 100 to 111 at the other castle take entries 0 to 11, so general 120 is entry 12. It
    // becomes the top entry and therefore stands in row 0.
    EXPECT_EQ(Display.ListTopIndex, 12);
    EXPECT_EQ(list->ScrollBar().GetPosition(), 12);
    EXPECT_EQ(HoveredListRow, 0);
    TPoint at;
    map->GetCastleIconPos(hi, at);
    EXPECT_EQ(map->markPos, at);
    // Entry 12 is the last of 13, so row 1 has no entry left to show and begins with a dash.
    EXPECT_EQ(list->Row(1).text[0], '-') << "the rows refilled from entry 12";
    EXPECT_EQ(SubMapClient()->lastClickedCastle, hi);
    EXPECT_EQ(Settings.SiroDataPaletteOpen, 0) << "no castle information while a list is open";

    ClickCastle(lo);
    EXPECT_EQ(Display.ListTopIndex, 0);
    delete WindowSlots[SlotCommandList];
    Settle();

    list = Start(28);
    ClickCastle(hi);
    EXPECT_EQ(Display.ListTopIndex, 3) << "corps 3 is the fourth entry";
    EXPECT_NE(list->Row(0).text[0], '-');
    delete WindowSlots[SlotCommandList];
}

// While the list waits for a castle the click is the list's pick.
TEST_F(CommandListMapTest, CastleClickReachesAWaitingList) {
    ListClient* list = Start(44);
    ProbeCommands::calls.clear();
    // A click on the first row makes this command's list wait for a castle. The log is cleared
    // afterwards so that the exact comparison below sees the map pick alone.
    Click(list->ClientToScreen({50, 32}));
    Settle();
    EXPECT_EQ(map->clickMode, SubMapPickForList);
    ProbeCommands::calls.clear();
    ProbeCommands::mapAnswer = 1;
    ClickCastle(hi);
    EXPECT_EQ(ProbeCommands::calls, std::vector<std::string>{"map pick " + std::to_string(hi)});
    EXPECT_EQ(map->clickMode, SubMapPickForList) << "refused: still waiting";
    delete WindowSlots[SlotCommandList];
}

TEST_F(CommandListMapTest, HoverMarksOnlyWithTheMapLink) {
    ListClient* list = Start(28);
    // Rows are 20 pixels apart from y = 32, so this is y = 92, row 3, which holds corps 3 at
    // castle hi.
    Move(list->ClientToScreen({50, 32 + 20 * 3}));
    Settle();
    TPoint at;
    map->GetCastleIconPos(hi, at);
    EXPECT_EQ(map->markPos, at);
    Move(list->ClientToScreen({400, 260}));
    Settle();
    EXPECT_EQ(map->markPos, at) << "leaving the rows keeps the mark";
    list->SetListMapLink(false);
    EXPECT_EQ(map->markPos, TPoint{});
    // Row 0 holds corps 0, which would be marked if the link were on.
    Move(list->ClientToScreen({50, 32}));
    Settle();
    EXPECT_EQ(map->markPos, TPoint{});
    // Moves off row 0 while the link is still off, so that the next move, from row 5 to row 4,
    // enters a new row with the link on.
    Move(list->ClientToScreen({50, 32 + 20 * 5}));
    Settle();
    list->SetListMapLink(true);
    Move(list->ClientToScreen({50, 32 + 20 * 4}));
    Settle();
    EXPECT_EQ(map->markPos, TPoint{}) << "row 4 is empty: nothing framed";
    delete WindowSlots[SlotCommandList];
}

}  // namespace
