/*
 * Opens the corps list the way the player does and checks its row text, colours, pictures, clicks,
 * scrolling and hover against three corps at two castles. The records are filled in SetUp, because
 * each test then opens the list with PressIntel(10) and reaches its client through List(). Clicks
 * and moves are given in screen coordinates and followed by Settle() before the tests look at the
 * window or at the shared Settings and Display values. The height 4 + 48 * row + 10 is a point
 * inside the given row.
 */
#include <cstring>

#include "data/province_rules.h"
#include "rules/house_corps.h"
#include "screen/corps_list_window.h"
#include "screen/intel_fixture.h"
#include "support/golden.h"

namespace {

// The player's corps 0 at castle 3 (general 10), corps 1 at castle 0 (11 and 12, acted) and
// corps 2 at castle 0 (13, marching on castle 2).
class CorpsListTest : public IntelTest {
  protected:
    void SetUp() override {
        IntelTest::SetUp();
        Records::Corps(1, kPlayer, 0, {11, 12});
        Records::Corps(2, kPlayer, 0, {13});
        Gun[1].flags = kCorpsActed;
        Gun[2].targetCastle = 2;
        Gun[1].morale = 70;
        Gun[1].fatigue = 5;
        // Twelve bytes are copied without the terminator: six for the family name and six for the
        // given name, padded with a blank. The caption test depends on the split, as it expects
        // FAMILY alone before 家.
        for (uint16_t g : {10, 11, 12, 13}) std::memcpy(Busyo[g].name, "FAMILYgiven ", 12);
        // The row text shows tenfold numbers: corps 1 has 12 + 3 = 15 here and is expected as 150,
        // and the 2 guns as 20.
        Busyo[11].soldiers = 12;
        Busyo[12].soldiers = 3;
        Busyo[12].guns = 2;
        std::strcpy(Siro[0].name, "城甲");
        std::strcpy(Siro[2].name, "城乙");
        std::strcpy(Kuni[a].name, "国甲");
        std::strcpy(Kuni[b].name, "国乙");
        Daim[kPlayer].head = 10;
    }
    GunListClient* List() const { return CorpsListClient(); }
};

TEST_F(CorpsListTest, RowsFromThePalette) {
    PressIntel(10);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(WindowSlots[SlotGunList]->GetCaption(), "軍団一覧");
    EXPECT_EQ(Settings.CurrentCommand, 10);
    EXPECT_EQ(MessageText, "FAMILY家  軍団総数  3軍団");
    // Corps 1 and 2 stand at castle 0 and corps 0 at castle 3, so row 2 holds corps 0. The click
    // and scroll tests count on that.
    EXPECT_EQ(Game.ListBuffer[0].id, 1) << "by castle, ties in corps-list order";
    EXPECT_EQ(Game.ListBuffer[1].id, 2);
    EXPECT_EQ(Game.ListBuffer[2].id, 0);

    char line[180];
    std::snprintf(line, sizeof line, "%14s軍団   %2d   %5d     %6s %6s %14s %14s", "  FAMILYgiven ",
                  GetCorpsPolitics(1), 150, "国甲", "城甲", "  FAMILYgiven ", "  FAMILYgiven ");
    EXPECT_EQ(List()->Line(0, 0), line);
    // Corps 1 has no target castle and only two members, so the target province, the target castle
    // and the last two name columns are dashes.
    std::snprintf(line, sizeof line, "    %3d   %3d   %2d   %2d   %5d     %6s %6s %14s %14s", 70, 5,
                  GetCorpsMilitary(1), GetCorpsIntellect(1), 20, "------", "------",
                  "--------------", "--------------");
    EXPECT_EQ(List()->Line(0, 1), line);
    EXPECT_EQ(List()->RowColour(0), TColor(128, 128, 0)) << "acted";
    EXPECT_EQ(List()->RowColour(1), TColor(0, 0, 0));
    EXPECT_NE(List()->Line(1, 1).find("  国乙   城乙 "), std::string::npos) << List()->Line(1, 1);
    for (int r = 3; r < kCorpsListRows; ++r) EXPECT_EQ(List()->Line(r, 0), "") << r;
    // Deleting the window must by itself end the command and clear the open flag; no close message
    // is sent here.
    delete WindowSlots[SlotGunList];
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_EQ(Settings.GunListPaletteOpen, 0);
}

// Filled and empty rows show their own pictures.
TEST_F(CorpsListTest, RowPictures) {
    WritePicture("GF/GListC1.bmp", PlainPicture(64, 45, 40));
    WritePicture("GF/GListC3.bmp", PlainPicture(64, 45, 80));
    PressIntel(10);
    Settle();
    Wm().Compose();
    // The desktop is read in screen coordinates, so the point near the row's lower right corner is
    // converted first. Compose() has to run before, as it draws the windows onto that surface.
    const auto redAt = [&](int row) {
        const TRect r = GunListClient::GetCorpsListRowRect(row);
        const TPoint p = List()->ClientToScreen({r.right - 6, r.bottom - 3});
        return TColor::FromPixel(Wm().Desktop().At(p.x, p.y)).r;
    };
    // Row 1 holds corps 2 and must show the picture of value 80; row 3 is behind the last corps
    // and must show the one of value 40.
    EXPECT_GE(redAt(1), 80);
    EXPECT_LE(redAt(3), 41);
}

// A row click shows where the corps stands and ends the command; an empty row only closes.
TEST_F(CorpsListTest, RowClicks) {
    // Starting on c makes both outcomes visible: the empty row leaves it, while corps 0 changes it
    // to d.
    Display.CurrentProvince = uint8_t(c);
    PressIntel(10);
    Click(List()->ClientToScreen({300, 4 + 48 * 5 + 10}));
    Settle();
    EXPECT_EQ(Settings.GunListPaletteOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
    EXPECT_EQ(Display.CurrentProvince, c);

    PressIntel(10);
    Click(List()->ClientToScreen({300, 4 + 48 * 2 + 10}));  // corps 0 at castle 3
    Settle();
    EXPECT_EQ(Settings.GunListPaletteOpen, 0);
    EXPECT_EQ(Display.CurrentProvince, d);
}

// Scrolled past the last corps, the rows below it are empty: drawn with the empty-row picture and
// no text, and a click on one picks no corps.
TEST_F(CorpsListTest, RowsPastTheLastCorpsAfterScrolling) {
    WritePicture("GF/GListC1.bmp", PlainPicture(64, 45, 40));
    WritePicture("GF/GListC2.bmp", PlainPicture(64, 45, 60));
    WritePicture("GF/GListC3.bmp", PlainPicture(64, 45, 80));
    WritePicture("GF/GListC4.bmp", PlainPicture(64, 45, 100));
    Display.CurrentProvince = uint8_t(c);
    PressIntel(10);
    // The handler is called directly, so the bar's own position is set to the same 2 beforehand.
    // With three corps, row 0 then shows list entry 2 and row 1 would be entry 3, which does not
    // exist.
    List()->ScrollBar().SetPosition(2);
    List()->EvVScroll(SB_THUMBPOSITION, 2, 0);
    EXPECT_EQ(Display.ListTopIndex, 2);
    EXPECT_NE(List()->Line(0, 0), "") << "corps 0, the third";
    for (int r = 1; r < kCorpsListRows; ++r) {
        EXPECT_EQ(List()->Line(r, 0), "") << r;
        EXPECT_EQ(List()->Line(r, 1), "") << r;
    }
    Settle();
    Wm().Compose();
    const TRect rc = List()->GetClientRect();
    const TPoint o = List()->ClientToScreen({0, 0});
    Surface shot(rc.Width(), rc.Height());
    // Only the client area is copied out of the desktop, so the golden picture does not depend on
    // where the window stands.
    shot.Blit(Wm().Desktop(), {o.x, o.y, o.x + rc.Width(), o.y + rc.Height()}, {0, 0});
    ExpectMatchesGolden(shot, "screen/golden/corps_list_scrolled");

    Click(List()->ClientToScreen({300, 4 + 48 * 1 + 10}));
    Settle();
    EXPECT_EQ(Settings.GunListPaletteOpen, 0);
    EXPECT_EQ(Display.CurrentProvince, c) << "no corps shown";
}

// A new list starts without a hovered row, whatever the last list left.
TEST_F(CorpsListTest, HoverStartsAfresh) {
    // The stale value is the row the pointer enters first, so a list that kept it could take that
    // move for no change.
    HoveredCorpsRow = 1;
    PressIntel(10);
    Move(List()->ClientToScreen({300, 4 + 48 * 1 + 10}));
    Settle();
    EXPECT_TRUE(List()->RowHovered(1));
    Move(List()->ClientToScreen({300, 4 + 48 * 2 + 10}));
    Settle();
    EXPECT_FALSE(List()->RowHovered(1));
    EXPECT_TRUE(List()->RowHovered(2));
}

TEST_F(CorpsListTest, BadItemsAndHitTest) {
    PressIntel(10);
    List()->Item(8, 0, "x", 7);
    List()->Item(0, 2, "x", 7);
    List()->Item(0, 0, std::string(180, 'x'), 7);
    ASSERT_EQ(MessageBoxLog().size(), 3u);
    EXPECT_EQ(MessageBoxLog().back().text, "Error : GundanListWindow::Item()");
    List()->Item(7, 1, "y", 2);
    // The colour belongs to the row, not to the line, and the later call to Item() replaces it.
    EXPECT_EQ(List()->RowColour(7), TColor(128, 0, 0));
    List()->Item(7, 1, "y", 3);
    EXPECT_EQ(List()->RowColour(7), TColor(0, 128, 128));
    EXPECT_EQ(GunListClient::HitTestCorpsListRow(644, 49), 0) << "edges included";
    EXPECT_EQ(GunListClient::HitTestCorpsListRow(645, 20), -1);
}

}  // namespace
