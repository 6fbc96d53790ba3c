/*
 * Checks the list of houses that several commands share: its cell layout, class filter, refusals,
 * picks and hover, and how it works with the corps list behind it. SetUp arranges which houses
 * live, who borders the player and who is subordinate to whom. BuildDaimyoSelection() judges the
 * houses by Game.commandNumber and leaves a reason and a colour for each in Game.ListBuffer, so a
 * test about one command sets the number before building. The window tests then click cells and
 * read the message line, the cells and the recorded Calls().
 */
#include <gtest/gtest.h>

#include "app/widgets/mbutton.h"
#include "platform/core/application.h"
#include "rules/reason_texts.h"
#include "screen/command_list_fixture.h"
#include "screen/daim_list_commands.h"
#include "screen/daimyo_rows.h"
#include "screen/message_line.h"

namespace {

using Strings = std::vector<std::string>;
const TColor kWhite = ListTextColour(7), kYellow = ListTextColour(6), kRed = ListTextColour(2);

// Houses 0 (the player), 1-4 and 7 live, the others are destroyed. Levels: 0 and 1 level 3,
// 2 level 4, the rest 0. The player's castle 0 is linked to castle 5 of house 1 and castle 6
// of house 2; house 3 is house 4's subordinate.
class DaimListTest : public CommandListTest {
  protected:
    void SetUp() override {
        CommandListTest::SetUp();
        WritePicture("Gf/DListC.bmp", PlainPicture(146, 18, 90));
        // Only these houses get a head and a name. Houses such as 5 and 6 get none and appear as
        // dashes, yet they keep their place, so a cell number is always a house number.
        for (int h : {0, 1, 2, 3, 4, 7}) {
            const uint16_t head = uint16_t(200 + h);
            Daim[h].head = head;
            std::snprintf(Busyo[head].name, sizeof Busyo[head].name, "家%02d  当主  ", h);
        }
        Daim[0].level = Daim[1].level = 3;
        Daim[2].level = 4;
        Daim[0].gold = 10000;
        Records::Castle(5, 1);
        Records::Castle(6, 2);
        Records::Castle(8, 3);
        Records::Link(0, 5, 1);
        Records::Link(0, 6, 1);
        // Castle 8 of house 3 is linked as well, so command 37 refuses that house for its overlord
        // and not for its distance. House 7 gets no linked castle and is the case for the missing
        // border.
        Records::Link(0, 8, 1);
        Daim[3].overlord = 4;
    }
    void TearDown() override {
        // The palette has the main client as its parent, so it is deleted before the base takes
        // its windows down. Deleting a null slot does nothing.
        delete WindowSlots[SlotDaimList];
        CommandListTest::TearDown();
    }

  public:
    // Puts the window into its slot, sets the lock and builds the selection before Create(), so
    // the window finds its rows ready when it first appears. The returned client belongs to the
    // palette and is gone once the list closes.
    template <class Palette, class Client>
    DaimListClient* OpenHouseList(bool locked) {
        auto* palette = new Palette(client, "大名一覧", new Client);
        WindowSlots[SlotDaimList] = palette;
        palette->Client()->LockDaimListFilter(locked);
        BuildDaimyoSelection();
        FormatDaimyoRow();
        palette->Create();
        Settle();
        return palette->Client();
    }
    TPoint CellPoint(const DaimListClient& list, int h) const {
        // The offset of 20 and 8 lies well inside a cell of 146 by 18. The result is in screen
        // coordinates, which Click() and Move() take.
        const TRect r = DaimListClient::GetDaimListCellRect(h);
        return list.ClientToScreen({r.left + 20, r.top + 8});
    }
};

TEST_F(DaimListTest, CellGeometry) {
    // Cells run four to a row, 152 apart across and 20 down. Cell 60 is row 15, column 0, so its
    // top is 15 * 20 = 300; cell 5 is row 1, column 1, so its left is 14 + 152 = 166. Number 61 is
    // held to the last cell.
    EXPECT_EQ(DaimListClient::GetDaimListCellRect(60), TRect::FromSize(14, 300, 146, 18));
    EXPECT_EQ(DaimListClient::GetDaimListCellRect(61), TRect::FromSize(14, 300, 146, 18));
    EXPECT_EQ(DaimListClient::GetDaimListCellRect(5), TRect::FromSize(166, 20, 146, 18));
    // A negative number gives the box around all cells: the right edge is 14 + 3 * 152 + 146 = 616
    // and the bottom is 300 + 18 = 318.
    EXPECT_EQ(DaimListClient::GetDaimListCellRect(-1), (TRect{14, 0, 616, 318}));
    DaimListClient list(nullptr);
    EXPECT_EQ(list.HitTestDaimListCell({14 + 146, 18}), 0) << "right and bottom edges included";
    EXPECT_EQ(list.HitTestDaimListCell({14 + 147, 10}), -1) << "the gap between columns";
    EXPECT_EQ(list.HitTestDaimListCell({20, 305}), 60);
    // This point is in row 15, column 1, which would be cell 61; the last row holds one cell only.
    EXPECT_EQ(list.HitTestDaimListCell({200, 305}), -1);
}

// Each button highlights its class; pressing it again clears the highlight.
TEST_F(DaimListTest, ClassButtonsHighlightOneLevel) {
    Game.commandNumber = 8;
    DaimListClient* list = OpenHouseList<Com08DaimListPalette, Com08DaimListClient>(false);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(list->ClassButton(k).IsWindowVisible());
    FillDaimyoListRows(0, 0);
    auto press = [&](int k) {
        Click(list->ClassButton(k).ClientToScreen({10, 10}));
        Settle();
    };
    press(3);  // 戦国大名
    // The filter is the button number plus 1, so that 0 can mean no filter. Button 3 thus gives 4
    // and marks the houses of level 3, which are 0 and 1.
    EXPECT_EQ(list->FilterClass(), 4);
    EXPECT_EQ(list->Cell(0).colour, kRed) << "the player's house is of that level too";
    EXPECT_EQ(list->Cell(1).colour, kRed);
    EXPECT_EQ(list->Cell(2).colour, kWhite);
    EXPECT_EQ(list->Cell(3).colour, kWhite);
    press(4);  // 覇者
    EXPECT_EQ(list->FilterClass(), 5);
    EXPECT_EQ(list->Cell(0).colour, kWhite) << "the player's house, of another level";
    EXPECT_EQ(list->Cell(1).colour, kWhite);
    EXPECT_EQ(list->Cell(2).colour, kRed);
    press(4);
    EXPECT_EQ(list->FilterClass(), 0);
    // Without a filter the player's own house is yellow again; while a filter is set, that cell is
    // red or white like the others.
    EXPECT_EQ(list->Cell(0).colour, kYellow);
    EXPECT_EQ(list->Cell(2).colour, kWhite);
    EXPECT_EQ(list->Cell(5).text, "-------- ---- --") << "a destroyed house keeps its cell";
    EXPECT_EQ(Daim[0].relations[1], 1) << "a relation of 0 counts as 1";
}

TEST_F(DaimListTest, HouseListsLockTheFilter) {
    Game.commandNumber = 37;
    DaimListClient* list = OpenHouseList<Com37DaimListPalette, Com37DaimListClient>(true);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(list->ClassButton(k).IsWindowVisible());
}

// The refusals of each house list, with their codes and cell colours.
TEST_F(DaimListTest, RefusedHousesByCommand) {
    Daim[0].kokudaka = 0;
    // House 2 becomes the player's subordinate and house 7 counts as already negotiated with, so
    // that commands 33 and 36 have a house to accept or refuse.
    Daim[2].overlord = 0;
    Daim[7].diplomacyDone = 1;
    // Type 0 means the house can be picked. Codes 127, 126 and 125 go with the player's own house,
    // a destroyed house and a house under another overlord. House 1 is accepted for 37 and 36 but
    // refused for 33 and 39, so the verdict belongs to the command and not to the house.
    const struct {
        int command, house;
        uint8_t type;
        TColor colour;
    } kCases[] = {
        {.command = 37, .house = 0, .type = 127, .colour = kYellow},
        {.command = 37, .house = 5, .type = 126, .colour = kRed},
        {.command = 37, .house = 7, .type = ReasonCastleNotAdjacent, .colour = kRed},
        {.command = 37, .house = 2, .type = ReasonSubordinateHouse, .colour = kRed},
        {.command = 37, .house = 3, .type = 125, .colour = kRed},
        {.command = 37, .house = 1, .type = 0, .colour = kWhite},
        {.command = 33, .house = 1, .type = ReasonNotOurSubordinate, .colour = kRed},
        {.command = 33, .house = 2, .type = 0, .colour = kWhite},
        {.command = 36, .house = 7, .type = ReasonAlreadyNegotiated, .colour = kYellow},
        {.command = 36, .house = 1, .type = 0, .colour = kWhite},
        {.command = 39, .house = 1, .type = ReasonNotAllied, .colour = kRed},
        {.command = 8, .house = 7, .type = 0, .colour = kWhite},
    };
    for (const auto& c : kCases) {
        // No window is needed here: the selection is rebuilt for each case and read from the
        // buffer, where the index is the house, type the reason and aux1 the colour number.
        Game.commandNumber = uint8_t(c.command);
        BuildDaimyoSelection();
        EXPECT_EQ(Game.ListBuffer[c.house].type, c.type) << c.command << " house " << c.house;
        EXPECT_EQ(ListTextColour(Game.ListBuffer[c.house].aux1), c.colour)
            << c.command << " house " << c.house;
    }
    Game.commandNumber = 38;
    Daim[2].kokudaka = 0;
    // Fills 64 corps entries of house 2, which is still the player's subordinate from above, so
    // the number of corps is what gets it refused.
    for (int d = 0; d < 64; ++d) Daim[2].corpsList[d] = uint16_t(100 + d);
    BuildDaimyoSelection();
    EXPECT_EQ(Game.ListBuffer[2].type, ReasonTooManyCorps);
}

// A click on a refused house shows why and leaves the list open; an accepted one marks the row.
TEST_F(DaimListTest, PickTestNamesTheRefusal) {
    Game.commandNumber = 37;
    DaimListClient* list = OpenHouseList<Com37DaimListPalette, Com37DaimListClient>(true);
    const struct {
        int house;
        std::string text;
    } kCases[] = {{.house = 0, .text = "当家です"},
                  {.house = 5, .text = "既に滅亡しています"},
                  {.house = 3, .text = "家03  家は、家04  家に従属しています"},
                  {.house = 7, .text = ReasonTexts[ReasonCastleNotAdjacent]}};
    for (const auto& c : kCases) {
        // Cleared before each click, so that the text of the case before cannot pass for this one.
        MessageText.clear();
        Click(CellPoint(*list, c.house));
        Settle();
        EXPECT_EQ(MessageText, c.text) << c.house;
        EXPECT_EQ(Settings.DaimListPaletteOpen, 1);
    }
    EXPECT_TRUE(Calls().empty()) << "no action for a refused house";
    EXPECT_NE(list->Cell(1).text.find("家01"), std::string::npos);
    EXPECT_EQ(list->Cell(5).text, "-------- ---- --");
    EXPECT_EQ(list->Cell(0).colour, kYellow);
}

// A pick whose action runs a nested loop (its confirmation) is not entered again by the second
// click of a double click, which the same poll hands over.
struct NestingDaimListClient : DaimListClient {
    NestingDaimListClient() : DaimListClient(nullptr) {}
    // Pump() handles waiting input while this call has not returned yet, so a second click already
    // in the queue would arrive in the middle of the first pick.
    void OnPickHouse(int house) override {
        picks.push_back(house);
        TApplication::Current()->Pump();
    }
    std::vector<int> picks;
};

TEST_F(DaimListTest, NoSecondPickWhileAnActionRuns) {
    // The cast holds because OpenHouseList() creates exactly the client type named in its second
    // argument.
    auto* list = static_cast<NestingDaimListClient*>(
        OpenHouseList<DaimListPalette, NestingDaimListClient>(false));
    // Both clicks are queued before Settle() runs. Without the guard in the list, picks would
    // become 2, 2.
    Click(CellPoint(*list, 2));
    Click(CellPoint(*list, 2));
    Settle();
    EXPECT_EQ(list->picks, std::vector<int>{2});
    Click(CellPoint(*list, 4));
    Settle();
    EXPECT_EQ(list->picks, (std::vector<int>{2, 4})) << "the list takes picks again";
}

TEST_F(DaimListTest, HoverFollowsThePointer) {
    HotDaimListCell = 2;  // left by a list before: the new one starts without
    Game.commandNumber = 8;
    DaimListClient* list = OpenHouseList<Com08DaimListPalette, Com08DaimListClient>(false);
    Move(CellPoint(*list, 2));
    Settle();
    EXPECT_TRUE(list->Cell(2).hovered);
    EXPECT_EQ(HotDaimListCell, 2);
    // House 6 is destroyed, but its cell still follows the pointer; hovering does not ask whether
    // a house can be picked.
    Move(CellPoint(*list, 6));
    Settle();
    EXPECT_FALSE(list->Cell(2).hovered);
    EXPECT_TRUE(list->Cell(6).hovered);
    // The point lies right of 616 and below 318, outside the box of the cells, so no cell stays
    // hot.
    Move(list->ClientToScreen({620, 324}));
    Settle();
    EXPECT_EQ(HotDaimListCell, -1);
    EXPECT_FALSE(list->Cell(6).hovered);
    Click(CellPoint(*list, 4));
    Settle();
    EXPECT_EQ(Calls(), Strings{"house info 4"});
}

// The envoy's house list: closed without an envoy it gives the corps list back; an envoy
// sent closes both and ends the command.
TEST_F(DaimListTest, HouseListReturnsOrFinishes) {
    // Stands in for the step after a corps is picked. It does the same as OpenHouseList() but
    // without Settle(), since it runs inside the handling of the click on the corps list.
    CommandListTable[36].follow = []() {
        Settings.PickResultCell = 1;
        auto* palette = new Com36DaimListPalette(Settings.TheMdiClient, "大名一覧(使者派遣)",
                                                 new Com36DaimListClient);
        WindowSlots[SlotDaimList] = palette;
        palette->Client()->LockDaimListFilter(true);
        BuildDaimyoSelection();
        FormatDaimyoRow();
        palette->Create();
    };
    ListClient* corps = Start(36);
    Click(RowPoint(*corps, 0));
    Settle();
    DaimListClient* houses = DaimyoListClient();
    ASSERT_NE(houses, nullptr);
    EXPECT_FALSE(Palette()->IsWindowEnabled());
    Click(RowPoint(*corps, 1));
    Settle();
    EXPECT_EQ(Calls(), (Strings{"pick 0"})) << "the disabled corps list takes no pick";

    // The close is only posted; Settle() carries it out, and the corps list is enabled and filled
    // again as part of it.
    WindowSlots[SlotDaimList]->PostMessage(WM_CLOSE);
    Settle();
    EXPECT_EQ(Settings.DaimListPaletteOpen, 0);
    EXPECT_TRUE(Palette()->IsWindowEnabled());
    EXPECT_EQ(Settings.CurrentCommand, 36) << "the command goes on";
    EXPECT_NE(corps->Row(0).text.find("織部"), std::string::npos) << "refilled";

    Click(RowPoint(*corps, 0));
    Settle();
    // The first house list was destroyed by the close, so the pointer is fetched again from the
    // new window.
    houses = DaimyoListClient();
    // An answer of 1 means the action was not carried out and the list stays; 0 means it was, and
    // both lists close.
    ProbeCommands::actionAnswer = 1;
    Calls().clear();
    Click(CellPoint(*houses, 1));
    Settle();
    EXPECT_EQ(Calls(), Strings{"house action"});
    EXPECT_TRUE(WindowSlots[SlotDaimList]->IsWindowEnabled()) << "declined: the list stays";
    ProbeCommands::actionAnswer = 0;
    Click(CellPoint(*houses, 2));
    Settle();
    EXPECT_EQ(Settings.DaimListPaletteOpen, 0);
    EXPECT_EQ(Settings.ListPaletteOpen, 0) << "the corps list closed as well";
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

}  // namespace
