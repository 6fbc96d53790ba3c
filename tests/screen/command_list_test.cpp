#include <gtest/gtest.h>

#include "app/widgets/mbutton.h"
#include "screen/command_list_adapters.h"
#include "screen/command_list_fixture.h"
#include "screen/command_list_second_step.h"
#include "screen/list_selection.h"

namespace {

using Strings = std::vector<std::string>;

// Each list kind opens for its command with its title, rows and kind; opening again refills
// the same window from the first entry.
TEST_F(CommandListTest, FactoryOpensTheCommandsList) {
    // clang-format off
    const struct {
        // Number that Start is called with; the remaining fields are what the opened list must
        // show for it.
        int command;
        const char* title;
        int32_t kind;
        const char* firstRowStart;
        // Count of filled rows. The row at this index must already be a filler starting with '-',
        // so with 4 rows, row 3 holds an entry and row 4 is filler.
        int rows;
    } kCases[] = {
        {.command = 12, .title = "武将一覧(兵の募集)", .kind = ListKindGenerals,
         .firstRowStart = "織部", .rows = 4},
        {.command = 19, .title = "武将一覧(武将隠居)", .kind = ListKindGenerals,
         .firstRowStart = "織部", .rows = 4},
        {.command = 24, .title = "城一覧(城の普請)", .kind = ListKindCastles,
         .firstRowStart = "岐阜", .rows = 2},
        {.command = 16, .title = "城一覧(軍団編成)", .kind = ListKindCastles,
         .firstRowStart = "岐阜", .rows = 2},
        {.command = 28, .title = "軍団一覧(治水開墾)", .kind = ListKindCorps,
         .firstRowStart = "織部", .rows = 3},
        {.command = 44, .title = "作戦行動", .kind = ListKindCorps, .firstRowStart = "織部",
         .rows = 3},
    };
    // clang-format on
    for (const auto& c : kCases) {
        ListClient* list = Start(c.command);
        ASSERT_NE(list, nullptr) << c.command;
        TWindow* palette = Palette();
        EXPECT_EQ(palette->GetCaption(), c.title);
        EXPECT_EQ(list->ListKindValue(), c.kind) << c.command;
        EXPECT_NE(list->Row(0).text.find(c.firstRowStart), std::string::npos) << list->Row(0).text;
        EXPECT_NE(list->Row(c.rows - 1).text[0], '-') << c.command;
        EXPECT_EQ(list->Row(c.rows).text[0], '-') << c.command;

        // Both the scroll bar and the stored top index are moved off zero first; otherwise the
        // check for 0 after reopening would pass without any reset.
        list->ScrollBar().SetPosition(1);
        Display.ListTopIndex = 1;
        OpenCommandList();
        EXPECT_EQ(Palette(), palette) << "refilled in place";
        EXPECT_EQ(Display.ListTopIndex, 0);
        EXPECT_NE(list->Row(0).text.find(c.firstRowStart), std::string::npos);
        // The palette has to go before the next case, so that each command starts with no list
        // open and the cleared flag and command can be checked.
        delete palette;
        Settle();
        EXPECT_EQ(Settings.ListPaletteOpen, 0);
        EXPECT_EQ(Settings.CurrentCommand, -1) << "closing leaves the command";
    }
}

TEST_F(CommandListTest, FactoryBuildsNothingWithoutAList) {
    EXPECT_EQ(Start(20), nullptr) << "a command without a list";
    // An emptied table entry stands for a command that has a list but no functions to call.
    // Command 12 opens normally in the other tests, so the null result here comes from the entry
    // alone.
    CommandListTable[12] = {};
    EXPECT_EQ(Start(12), nullptr) << "a list whose command functions are not bound";
    EXPECT_EQ(Settings.ListPaletteOpen, 0);
}

TEST_F(CommandListTest, ModesAndButtons) {
    const struct {
        // A single list shows only the end button and the others only the decide button, so one
        // flag settles both visibility checks. Command 17 shows that a list with a decide button
        // need not repeat.
        int command;
        bool single, repeat;
    } kCases[] = {{.command = 12, .single = false, .repeat = true},
                  {.command = 24, .single = false, .repeat = true},
                  {.command = 17, .single = false, .repeat = false},
                  {.command = 18, .single = true, .repeat = false},
                  {.command = 16, .single = true, .repeat = false},
                  {.command = 28, .single = true, .repeat = false},
                  {.command = 33, .single = true, .repeat = false},
                  {.command = 44, .single = true, .repeat = false}};
    for (const auto& c : kCases) {
        ListClient* list = Start(c.command);
        EXPECT_EQ(list->EndButton().IsWindowVisible(), c.single) << c.command;
        EXPECT_EQ(list->DecideButton().IsWindowVisible(), !c.single) << c.command;
        EXPECT_EQ(list->autoRepeat, c.repeat) << c.command;
        delete Palette();
        Settle();
    }
}

// An allocation list picks on the press, forwards both buttons' picks with the buffer index,
// and only 決定 keeps what the picks changed in the records.
TEST_F(CommandListTest, AllocationListPicksAndRestores) {
    // The hook outlives a test, and CorpsActionClosesWhenCarriedOut fills it with a lambda that
    // refers to one of its locals, so it is emptied here whatever ran before.
    ProbeCommands::duringAction = nullptr;
    ListClient* list = Start(12);
    Press(RowPoint(*list, 1));
    // Settling before the release proves that the press alone makes the pick. The later log still
    // holds one "pick 1", so the release adds no second one.
    Settle();
    EXPECT_EQ(Calls(), Strings{"pick 1"}) << "on the press";
    Release(RowPoint(*list, 1));
    RightPick(*list, 2);
    EXPECT_EQ(Calls(), (Strings{"pick 1", "unpick 2"}));
    Busyo[11].soldiers = 77;
    Click(list->CancelButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(Busyo[11].soldiers, 0) << "中止 restores the records";
    EXPECT_EQ(Settings.CurrentCommand, -1);

    list = Start(13);
    Busyo[11].soldiers = 77;
    // The log keeps growing across calls, so it is emptied for the comparison with "decide" alone.
    Calls().clear();
    Click(list->DecideButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(Calls(), Strings{"decide"});
    EXPECT_EQ(Busyo[11].soldiers, 77) << "決定 keeps them";
    EXPECT_EQ(Settings.ListPaletteOpen, 0);
}

TEST_F(CommandListTest, StipendListUndoesRaisesUnlessDecided) {
    ListClient* list = Start(17);
    // For this list an answer of 1 still leads to the follow-up call, whereas in
    // CorpsActionClosesWhenCarriedOut the same answer stops the action.
    ProbeCommands::pickAnswer = 1;
    LeftPick(*list, 0);
    EXPECT_EQ(Calls(), (Strings{"pick 0", "follow"}));
    Busyo[10].stipend = 99;
    Game.cmdCost = 4;
    // Closing the window without either button must count as cancelling: the raise of 99 and the
    // cost of 4 both go back to 0. The message is only posted, so nothing happens until Settle.
    Palette()->PostMessage(WM_CLOSE);
    Settle();
    EXPECT_EQ(Busyo[10].stipend, 0);
    EXPECT_EQ(Game.cmdCost, 0);

    list = Start(17);
    Busyo[10].stipend = 99;
    Click(list->DecideButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(Busyo[10].stipend, 99);
}

// The action runs with the palette disabled; carried out, the list closes and the command
// ends; declined, the list stays and takes input again.
TEST_F(CommandListTest, CorpsActionClosesWhenCarriedOut) {
    // Command 28 gets its list from the factory, while 42 has its own list and palette classes;
    // both must behave alike from here on.
    auto start = [&](int command) {
        return command == 28 ? Start(28)
                             : StartOwnList<Com42ListClient, Com42ListPalette>(42)->Client();
    };
    for (int command : {28, 42}) {
        ListClient* list = start(command);
        // Starts as true so that the later check fails if the action never runs and the hook is
        // never called.
        bool enabledDuringAction = true;
        ProbeCommands::duringAction = [&] { enabledDuringAction = Palette()->IsWindowEnabled(); };
        // An action answer of 1 means declined and 0 means carried out.
        ProbeCommands::actionAnswer = 1;
        LeftPick(*list, 1);
        EXPECT_EQ(Calls(), (Strings{"pick 1", "action"})) << command;
        EXPECT_FALSE(enabledDuringAction);
        EXPECT_TRUE(Palette()->IsWindowEnabled());
        EXPECT_EQ(Settings.ListPaletteOpen, 1);

        ProbeCommands::actionAnswer = 0;
        LeftPick(*list, 0);
        EXPECT_EQ(Settings.ListPaletteOpen, 0) << command;
        EXPECT_EQ(Settings.CurrentCommand, -1);

        list = start(command);
        ProbeCommands::pickAnswer = 1;
        Calls().clear();
        LeftPick(*list, 0);
        EXPECT_EQ(Calls(), Strings{"pick 0"}) << "a refused pick runs no action";
        delete Palette();
        Settle();
        // The answers persist between rounds, and the next command expects its first pick to be
        // accepted, so the refusal is withdrawn here.
        ProbeCommands::pickAnswer = 0;
        Calls().clear();
    }
}

TEST_F(CommandListTest, PickedGeneralsActionFollows) {
    ListClient* list = Start(18);
    LeftPick(*list, 2);
    RightPick(*list, 3);
    // Only the left pick is followed by the action; taking a general back logs the unpick and
    // nothing after it.
    EXPECT_EQ(Calls(), (Strings{"pick 2", "action", "unpick 3"}));
    EXPECT_EQ(Settings.ListPaletteOpen, 1) << "the list stays";
    delete Palette();
}

// The campaign list waits for a castle after a corps; a refused target keeps it waiting, an
// accepted one rebuilds the corps list.
TEST_F(CommandListTest, CampaignWaitsForATarget) {
    auto* list = static_cast<Com44ListClient*>(Start(44));
    LeftPick(*list, 0);
    EXPECT_EQ(Calls(), (Strings{"pick 0", "follow"}));
    EXPECT_EQ(list->ListKindValue(), ListKindAwaitCastle);
    EXPECT_FALSE(list->ReadyForCorps());
    Calls().clear();
    LeftPick(*list, 1);
    EXPECT_TRUE(Calls().empty()) << "no corps pick while a castle is awaited";

    // Castle 5 is marked by hand so that the test can tell a refused target, which leaves marks
    // alone, from an accepted one, which clears them.
    Siro[5].pickMark = 1;
    ProbeCommands::mapAnswer = 1;
    list->ForwardMapPick(5);
    EXPECT_EQ(Calls(), Strings{"map pick 5"});
    EXPECT_EQ(list->ListKindValue(), ListKindAwaitCastle);
    EXPECT_EQ(Siro[5].pickMark, 1);

    ProbeCommands::mapAnswer = 0;
    // The accepted target is castle 6, yet the mark on castle 5 must vanish, so clearing is not
    // limited to the castle picked.
    list->ForwardMapPick(6);
    EXPECT_TRUE(list->ReadyForCorps());
    EXPECT_EQ(list->ListKindValue(), ListKindCorps) << "the corps list again";
    EXPECT_EQ(Siro[5].pickMark, 0);

    // A mark of 2 is tried this time, so closing has to clear more than the value 1 used above.
    Siro[5].pickMark = 2;
    delete Palette();
    Settle();
    EXPECT_EQ(Siro[5].pickMark, 0) << "closing clears the marks";
}

TEST_F(CommandListTest, DomainMoveWaitsForADestination) {
    auto* list = static_cast<Com32ListClient*>(Start(32));
    LeftPick(*list, 0);
    EXPECT_EQ(list->ListKindValue(), ListKindAwaitCastle);
    Calls().clear();
    LeftPick(*list, 1);
    EXPECT_TRUE(Calls().empty());
    // The link is switched off so that finding it on afterwards shows that the reset turned it
    // back on.
    list->SetListMapLink(false);
    // A right pick during the wait gives up the chosen corps, whereas a left pick is ignored.
    RightPick(*list, 1);
    EXPECT_EQ(Calls(), (Strings{"unpick 1", "restore focus", "reset"}));
    EXPECT_TRUE(list->ReadyForCorps());
    EXPECT_TRUE(list->MapLink());

    LeftPick(*list, 0);
    Calls().clear();
    list->ForwardMapPick(9);
    EXPECT_EQ(Calls(), (Strings{"map pick 9", "restore focus", "reset"}));
    // After a destination is accepted this list goes to the idle map kind, unlike command 44,
    // which returns to the corps kind; both are ready for another corps.
    EXPECT_EQ(list->ListKindValue(), ListKindMapIdle);
    EXPECT_TRUE(list->ReadyForCorps());

    Calls().clear();
    Siro[3].pickMark = 1;
    delete Palette();
    Settle();
    EXPECT_EQ(Calls(), Strings{"closing"});
    EXPECT_EQ(Siro[3].pickMark, 0);
}

TEST_F(CommandListTest, FormationOpensTheOrganisationWindowOnce) {
    ListClient* list = Start(16);
    auto* organiser = new TWindow(nullptr, "organise");
    ProbeCommands::duringAction = nullptr;
    // The replacement only logs and opens no window, so the test puts one into the slot itself
    // after the first pick.
    CommandListTable[16].follow = []() { ProbeCommands::calls.push_back("organise"); };
    LeftPick(*list, 0);
    EXPECT_EQ(Calls(), (Strings{"pick 0", "organise"}));
    WindowSlots[SlotOrganize] = organiser;
    Calls().clear();
    LeftPick(*list, 1);
    EXPECT_TRUE(Calls().empty()) << "nothing while the window exists";
    // Closing the list also deletes the window in the slot, so the test must not delete organiser
    // itself.
    delete Palette();
    Settle();
    EXPECT_EQ(WindowSlots[SlotOrganize], nullptr) << "deleted with the list";
}

// A two-step command hides its corps list behind the second list; 閉じる brings the corps list
// back with its counters, carrying the action out ends the command.
TEST_F(CommandListTest, SecondStepAndBack) {
    Daim[0].level = 2;
    ListPalette* first = StartOwnList<Com52ListClient, Com52ListPalette>(52);
    // Kept from before the first list shrinks to zero width, to check that its size comes back.
    const TRect firstRect = first->GetWindowRect();
    LeftPick(*first->Client(), 1);
    EXPECT_EQ(Calls(), (Strings{"pick 1", "follow"}));
    ASSERT_NE(Palette(), first);
    EXPECT_EQ(Palette()->GetCaption(), "城一覧(城の破壊)");
    EXPECT_EQ(Settings.SecondListOpen, 1);
    EXPECT_EQ(WindowSlots[SlotFirstStepList], first);
    EXPECT_EQ(first->GetWindowRect().Width(), 0) << "the first list vanishes";
    auto* second = static_cast<Com52bListClient*>(CommandListClient());
    EXPECT_EQ(second->EndButton().GetCaption(), "閉じる");
    EXPECT_EQ(second->ListKindValue(), ListKindCastles);

    Calls().clear();
    // A map pick sent to the hidden first list must be dropped; the log compared below has no
    // entry for it.
    first->Client()->ForwardMapPick(0);
    Game.ListBuffer[0].id = 5;
    ProbeCommands::actionAnswer = 1;
    LeftPick(*second, 0);
    EXPECT_EQ(Calls(), (Strings{"second pick 0", "confirm"}));
    EXPECT_TRUE(Palette()->IsWindowEnabled()) << "declined: the second list stays";

    // Set to a value other than the expected 60, so that the later check can only pass if going
    // back rewrites the counter.
    Game.cmdTally = 1;
    Click(second->EndButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(Palette(), first);
    EXPECT_EQ(Settings.SecondListOpen, 0);
    EXPECT_EQ(Settings.ListPaletteOpen, 1);
    EXPECT_EQ(Game.cmdTally, 60);
    EXPECT_EQ(Game.cmdCost, 3);
    EXPECT_EQ(first->GetWindowRect().Size(), firstRect.Size());
    EXPECT_EQ(first->Client()->ListKindValue(), ListKindCorps);
    EXPECT_NE(first->Client()->Row(0).text.find("織部"), std::string::npos)
        << "the corps rows again";
    EXPECT_EQ(Settings.CurrentCommand, 52) << "the command goes on";

    Calls().clear();
    LeftPick(*first->Client(), 0);
    EXPECT_EQ(Calls(), (Strings{"pick 0", "follow"}));
    second = static_cast<Com52bListClient*>(CommandListClient());
    ASSERT_NE(second, first->Client());
    Calls().clear();
    ProbeCommands::actionAnswer = 0;
    LeftPick(*second, 0);
    EXPECT_EQ(Calls(), (Strings{"second pick 0", "confirm"}));
    Settle();  // the carried-out action closed the second list (it is gone) and the first
    EXPECT_EQ(Settings.ListPaletteOpen, 0) << "both lists closed";
    EXPECT_EQ(Settings.SecondListOpen, 0);
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

TEST_F(CommandListTest, FirstListIgnoresPicksWhileTheSecondIsOpen) {
    auto* palette = StartOwnList<Com40ListClient, Com40ListPalette>(40);
    // The flag is set by hand with no second list open, which shows that the flag itself blocks
    // both map and row picks.
    Settings.SecondListOpen = 1;
    palette->Client()->ForwardMapPick(0);
    LeftPick(*palette->Client(), 0);
    EXPECT_TRUE(Calls().empty());
    Settings.SecondListOpen = 0;
    delete palette;
}

// The house-list commands disable their corps list while the house list is chosen in.
TEST_F(CommandListTest, HouseCorpsListHandsOver) {
    ListClient* list = Start(36);
    LeftPick(*list, 0);
    EXPECT_EQ(Calls(), (Strings{"pick 0", "follow"}));
    EXPECT_FALSE(Palette()->IsWindowEnabled());
    // The palette is enabled again so that the click can reach the list; only the open house list
    // flag is then left to stop the pick.
    Palette()->EnableWindow(true);
    Settings.DaimListPaletteOpen = 1;
    Calls().clear();
    LeftPick(*list, 1);
    EXPECT_TRUE(Calls().empty()) << "nothing while a house list is open";
    Settings.DaimListPaletteOpen = 0;
    delete Palette();
    Settle();
    EXPECT_EQ(Settings.CurrentCommand, -1);
}

}  // namespace
