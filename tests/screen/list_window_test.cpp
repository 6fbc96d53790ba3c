/*
 * Checks the list window itself: layout, buttons, closing, picking, repeating, scrolling, text
 * limits and the hover frame. Input is handled when Settle runs, so the checks come after it.
 * ProbeList takes the place of a command's list and records its calls in the log and the pick
 * vectors. A pick's index is the row plus Display.ListTopIndex and needs an entry in
 * Game.ListBuffer. Lists sit in the command list's slot and are destroyed together with the window
 * there. AllocationListTest adds virtual time and the polling step for lists that repeat.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/widgets/mbutton.h"
#include "screen/list_fixture.h"

namespace {

using ListWindowTest = ListTest;

// Each kind sizes its client, rows, buttons, bar and notes from its own table.
TEST_F(ListWindowTest, KindsLayOutTheirWindows) {
    // The numbers hang together, so a new width moves the others: rows end at width - 36, the bar
    // starts at width - 24, and the buttons start at half the width less 152, plus 8 and less 72.
    // For 296 that is 260, 272, -4, 156 and 76, so the first button begins left of the client.
    // rowWidth is the right edge of a row, not its width. The note positions follow no such rule.
    struct Kind {
        std::function<ListClient*(ListWindowTest&)> open;
        int width, rowWidth, decideX, cancelX, endX, barX, noteLeftX, noteRightX;
    };
    // clang-format off
    const Kind kKinds[] = {
        {.open = [](ListWindowTest& t) { return t.Open<CBListPalette>(); },
         .width = 456, .rowWidth = 420, .decideX = 76, .cancelX = 236,
         .endX = 156, .barX = 432, .noteLeftX = 88, .noteRightX = 236},
        {.open = [](ListWindowTest& t) { return t.Open<CGListPalette>(); },
         .width = 432, .rowWidth = 396, .decideX = 64, .cancelX = 224,
         .endX = 144, .barX = 408, .noteLeftX = 88, .noteRightX = 264},
        {.open = [](ListWindowTest& t) { return t.Open<CSListPalette>(); },
         .width = 360, .rowWidth = 324, .decideX = 28, .cancelX = 188,
         .endX = 108, .barX = 336, .noteLeftX = 88, .noteRightX = 192},
        {.open = [](ListWindowTest& t) { return t.Open<CKListPalette>(); },
         .width = 296, .rowWidth = 260, .decideX = -4, .cancelX = 156,
         .endX = 76, .barX = 272, .noteLeftX = 52, .noteRightX = 158},
    };
    // clang-format on
    for (const Kind& k : kKinds) {
        ListClient* list = k.open(*this);
        EXPECT_EQ(list->GetClientRect(), TRect(0, 0, k.width, 276));
        EXPECT_EQ(list->GetItemRect(0), TRect(4, 22, k.rowWidth, 42));
        // Row 9 starts at 22 + 9 * 20 = 202, and a larger index is held there.
        EXPECT_EQ(list->GetItemRect(12), TRect(4, 202, k.rowWidth, 222)) << "rows above 9 are 9";
        // -1 asks for the area of the ten rows together.
        EXPECT_EQ(list->GetItemRect(-1), TRect(4, 22, k.rowWidth, 222));
        EXPECT_EQ(list->DecideButton().Attr.X, k.decideX);
        EXPECT_EQ(list->CancelButton().Attr.X, k.cancelX);
        EXPECT_EQ(list->EndButton().Attr.X, k.endX);
        EXPECT_EQ(list->ScrollBar().Attr.X, k.barX);
        EXPECT_EQ(list->NoteLeft().x, k.noteLeftX);
        EXPECT_EQ(list->NoteRight().x, k.noteRightX);
        EXPECT_EQ(list->NoteLeft().y, 226);
        // The next kind goes into the same slot, so this window has to go first.
        delete WindowSlots[SlotCommandList];
    }
    // A background that could not be loaded would have left a message box here.
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(ListWindowTest, PaletteUsesTheListSlotFlagAndPosition) {
    ListClient* list = Open();
    auto* palette = WindowSlots[SlotCommandList];
    EXPECT_EQ(Settings.ListPaletteOpen, 1);
    const TPoint parent = client->GetWindowRect().TopLeft();
    // Without a saved position the palette opens 360 right of and 50 below the parent's corner.
    EXPECT_EQ(palette->GetWindowRect().TopLeft(), TPoint(parent.x + 360, parent.y + 50));
    EXPECT_EQ(CommandListClient(), list);
    EXPECT_FALSE(palette->Attr.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    delete palette;
    EXPECT_EQ(Settings.ListPaletteOpen, 0);
    EXPECT_EQ(CommandListClient(), nullptr);

    // A saved position is taken as screen coordinates; the parent's corner is not added.
    Settings.PalettePos[PosCommandList] = {200, 120};
    Open();
    EXPECT_EQ(WindowSlots[SlotCommandList]->GetWindowRect().TopLeft(), TPoint(200, 120));
    delete WindowSlots[SlotCommandList];
}

TEST_F(ListWindowTest, MissingBackgroundIsNamedAndTheListStillWorks) {
    // The fixture has written the picture already, so it is removed before the window looks for
    // it.
    std::filesystem::remove("GF/CSListBg.bmp");
    ListClient* list = Open<CSListPalette>();
    // An ASSERT, because the next lines read the first box.
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].text, "GF\\CSListBg.bmp");
    EXPECT_EQ(MessageBoxLog()[0].caption, "No file find!!");
    list->Item(0, "abc", 7);
    EXPECT_EQ(list->Row(0).text, "abc");
    delete WindowSlots[SlotCommandList];
}

// Single-button lists show 終了 (or their own caption), the others 決定 and 中止.
TEST_F(ListWindowTest, ButtonModes) {
    auto* two = new ProbeList(log);
    Open(two);
    EXPECT_TRUE(two->DecideButton().IsShown());
    EXPECT_TRUE(two->CancelButton().IsShown());
    EXPECT_FALSE(two->EndButton().IsShown());
    delete WindowSlots[SlotCommandList];

    auto* one = new ProbeList(log);
    // Set before Open, as the caption is used when the buttons are created.
    one->closeCaption = "閉じる";
    Open(one, true);
    EXPECT_FALSE(one->DecideButton().IsShown());
    EXPECT_FALSE(one->CancelButton().IsShown());
    EXPECT_TRUE(one->EndButton().IsShown());
    EXPECT_EQ(one->EndButton().GetCaption(), "閉じる");
    delete WindowSlots[SlotCommandList];
}

// Every way a list closes runs its button's operation first, then the destructor once, which
// leaves the command.
TEST_F(ListWindowTest, ClosingLeavesTheCommandOnce) {
    const struct {
        const char* how;
        std::function<void(ListWindowTest&, ListClient&)> close;
        std::vector<std::string> expected;
    } kCases[] = {
        {.how = "決定",
         .close =
             [](ListWindowTest& t, ListClient& l) {
                 // The click is merely queued here; the Settle after close carries it out.
                 t.ClickAt(l.DecideButton().ClientToScreen({10, 10}));
             },
         .expected = {"decide", "destroyed"}},
        {.how = "中止",
         .close =
             [](ListWindowTest& t, ListClient& l) {
                 t.ClickAt(l.CancelButton().ClientToScreen({10, 10}));
             },
         .expected = {"cancel", "destroyed"}},
        {.how = "close box",
         .close = [](ListWindowTest&, ListClient& l) { l.GetParent()->PostMessage(WM_CLOSE); },
         .expected = {"destroyed"}},
        {.how = "another command",
         .close = [](ListWindowTest&, ListClient&) { SelectCommand(CommandEndPhase); },
         .expected = {"destroyed"}},
    };
    for (const auto& c : kCases) {
        log.clear();
        // Makes command 12 look as if it were running, so that the -1 values checked below can
        // only come from leaving it. CommandSwitchAllowed lets the last case change the command.
        Settings.CurrentCommand = 12;
        Settings.RequestedCommand = 12;
        Settings.CommandSwitchAllowed = 1;
        ListClient* list = Open(new ProbeList(log));
        c.close(*this, *list);
        Settle();
        // The whole log is compared, so a second destructor run or a wrong order would show.
        EXPECT_EQ(log, c.expected) << c.how;
        EXPECT_EQ(Settings.ListPaletteOpen, 0) << c.how;
        EXPECT_EQ(Settings.CurrentCommand, -1) << c.how;
        EXPECT_EQ(Settings.RequestedCommand, -1) << c.how;
        // The window has destroyed itself by now, so the slot is emptied and not deleted.
        WindowSlots[SlotCommandList] = nullptr;
    }
    log.clear();
    // Pick mode shows the single end button, which the cases above do not reach.
    ListClient* list = Open(new ProbeList(log), true);
    Click(list->EndButton().ClientToScreen({10, 10}));
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"end", "destroyed"}));
}

// Ordinary lists pick on release, for the row under the pointer, never for an empty row.
TEST_F(ListWindowTest, OrdinaryListPicksOnRelease) {
    FillBuffer(3);
    // Set before the list opens. Row r stands for entry r + 1 from here on.
    Display.ListTopIndex = 1;  // rows 0, 1 show entries 1, 2; row 2 onwards is empty
    auto* list = new ProbeList(log);
    Open(list);
    Press(RowPoint(*list, 0));
    Settle();
    EXPECT_TRUE(list->picks.empty()) << "a press never picks";
    // Pressed on row 0 but released on row 1, so the pick is 1 + 1 = 2: the place of the release
    // counts.
    Release(RowPoint(*list, 1));
    Settle();
    EXPECT_EQ(list->picks, std::vector<int>{2});

    Click(RowPoint(*list, 2));                // empty entry
    Click(list->ClientToScreen({200, 240}));  // below the rows
    // Button 1 reaches OnAltPick, with the same index rule: row 0 is entry 1.
    backend->Inject({InputEvent::ButtonDown, RowPoint(*list, 0), 1});
    backend->Inject({InputEvent::ButtonUp, RowPoint(*list, 0), 1});
    Settle();
    EXPECT_EQ(list->picks, std::vector<int>{2});
    EXPECT_EQ(list->altPicks, std::vector<int>{1});

    // The row still shows its old text, so the pick has to look at the buffer at the moment of the
    // click.
    Game.ListBuffer[1].id = -1;  // a row whose record went away
    Click(RowPoint(*list, 0));
    Settle();
    EXPECT_EQ(list->picks, std::vector<int>{2});
    delete WindowSlots[SlotCommandList];
}

// A point on the line between two rows belongs to the upper one.
TEST_F(ListWindowTest, RowHitTestIncludesTheRightAndBottomEdges) {
    ListClient* list = Open();
    // Row 0 takes y from 22 to 42, row 1 from 43 to 62 and row 9 from 203 to 222. The right edge
    // 420 belongs to the row as well, though GetItemRect's rectangles touch at 42.
    EXPECT_EQ(list->HitTestListRow({4, 22}), 0);
    EXPECT_EQ(list->HitTestListRow({420, 42}), 0);
    EXPECT_EQ(list->HitTestListRow({420, 43}), 1);
    EXPECT_EQ(list->HitTestListRow({421, 30}), -1);
    EXPECT_EQ(list->HitTestListRow({3, 30}), -1);
    EXPECT_EQ(list->HitTestListRow({10, 222}), 9);
    EXPECT_EQ(list->HitTestListRow({10, 223}), -1);
    EXPECT_EQ(list->HitTestListRow({10, 21}), -1);
    delete WindowSlots[SlotCommandList];
}

// A pick that opens a nested loop does not let a second pick start.
TEST_F(ListWindowTest, NoPickWhileAPickRuns) {
    FillBuffer(5);
    auto* list = new ProbeList(log);
    Open(list);
    bool nested = false;
    list->duringPick = [&] {
        // Keeps the callback from clicking again if the inner pick should get through, which would
        // otherwise nest without end.
        if (nested) return;
        nested = true;
        Click(RowPoint(*list, 3));
        Settle();
    };
    Click(RowPoint(*list, 1));
    Settle();
    // The inner click is dropped and not kept for later, as the Settle after the outer pick adds
    // nothing.
    EXPECT_EQ(list->picks, std::vector<int>{1});
    delete WindowSlots[SlotCommandList];
}

// Allocation lists pick on press and repeat while the player's polling step runs: at once,
// on the fifth tick of 100 ms, then every tick.
class AllocationListTest : public ListWindowTest {
  protected:
    // autoRepeat is set before the window opens. playerActing marks the player's turn, during
    // which PollCommandPhase lets a held pick repeat.
    void SetUp() override {
        ListWindowTest::SetUp();
        FillBuffer(4);
        list = new ProbeList(log);
        list->autoRepeat = true;
        Open(list);
        Game.playerActing = 1;
    }
    // The list goes first, while the screen it stands on still exists.
    void TearDown() override {
        delete WindowSlots[SlotCommandList];
        ListWindowTest::TearDown();
    }

  public:
    // Virtual time runs in 10 ms steps with the polling entry on each.
    void Poll(int ms) {
        // Meant for multiples of 10; other values are rounded up, so 15 would run 20 ms.
        for (int t = 0; t < ms; t += 10) {
            backend->Virtual().Advance(10);
            PollCommandPhase();
        }
    }
    ProbeList* list = nullptr;
};

TEST_F(AllocationListTest, HeldPickRepeatsOnPollingTicks) {
    Poll(200);  // the repeat clock starts
    Press(RowPoint(*list, 2));
    Settle();
    EXPECT_EQ(list->picks, std::vector<int>{2}) << "the press picks at once";
    // A tick needs more than 100 ms, which in steps of 10 means 110. So 440 ms hold four ticks
    // wherever the clock stood at the press, and the next 110 ms bring the fifth.
    Poll(440);
    EXPECT_EQ(list->picks.size(), 1u) << "four ticks of delay";
    Poll(110);
    EXPECT_EQ(list->picks.size(), 2u) << "the fifth tick repeats";
    Poll(330);
    EXPECT_EQ(list->picks.size(), 5u) << "then one per tick";

    Move(RowPoint(*list, 0));
    Settle();
    Poll(110);
    // The pointer is on row 0 by now, yet the sixth pick is still 2.
    EXPECT_EQ(list->picks, (std::vector<int>{2, 2, 2, 2, 2, 2})) << "the pressed row repeats";

    Release(RowPoint(*list, 0));
    Settle();
    EXPECT_EQ(list->picks.size(), 6u) << "a release never picks";
    Poll(1000);
    EXPECT_EQ(list->picks.size(), 6u);
}

TEST_F(AllocationListTest, RepetitionStops) {
    const struct {
        const char* why;
        std::function<void(AllocationListTest&)> stop;
    } kCases[] = {
        {.why = "pointer off the rows",
         .stop =
             [](AllocationListTest& t) {
                 // Right of the rows, which end at 420, and below them, as they end at 222.
                 t.MoveTo(t.list->ClientToScreen({430, 240}));
             }},
        {.why = "refused pick", .stop = [](AllocationListTest& t) { t.list->answer = 1; }},
    };
    for (const auto& c : kCases) {
        // Each case starts with accepted picks and an empty record, since the second one leaves
        // answer at 1.
        list->answer = 0;
        list->picks.clear();
        Press(RowPoint(*list, 1));
        Settle();
        // 700 ms hold six ticks of 110, of which the fifth and sixth repeat, so the press and at
        // least one repeat are there.
        Poll(700);
        const size_t repeating = list->picks.size();
        ASSERT_GE(repeating, 2u) << c.why;
        c.stop(*this);
        Settle();
        Poll(500);
        const size_t stopped = list->picks.size();
        // OnPick records the index before it returns the refusal, so the pick that stops the
        // repeating is still counted.
        EXPECT_LE(stopped, repeating + 1) << c.why << ": at most the refused pick";
        Poll(500);
        EXPECT_EQ(list->picks.size(), stopped) << c.why;
        // Ends the press before the next case starts; off the rows and on release, nothing is
        // picked.
        Release(list->ClientToScreen({430, 240}));
        Settle();
    }
}

// Without the player's polling step time passes and nothing repeats; a refused press, a press
// on an empty row and one off the rows never start repeating.
TEST_F(AllocationListTest, RepeatsOnlyFromThePollingStep) {
    Press(RowPoint(*list, 1));
    Settle();
    // Time moves by 50 ticks' worth, but PollCommandPhase is not called.
    backend->Virtual().Advance(5000);
    Settle();
    EXPECT_EQ(list->picks.size(), 1u);
    Release(RowPoint(*list, 1));
    Settle();

    list->answer = 1;
    // The press itself still calls OnPick, which makes two in all; the refusal keeps the polling
    // from adding more.
    Press(RowPoint(*list, 1));
    Settle();
    Poll(1000);
    EXPECT_EQ(list->picks.size(), 2u);
    Release(RowPoint(*list, 1));
    Settle();

    // Picks would be accepted again, so an unchanged count shows that none was tried.
    list->answer = 0;
    // FillBuffer(4) fills entries 0 to 3, which leaves row 4 empty.
    for (TPoint p : {RowPoint(*list, 4), list->ClientToScreen({400, 240})}) {
        Press(p);  // an empty entry, then no row at all
        Settle();
        Poll(1000);
        Release(p);
        Settle();
    }
    EXPECT_EQ(list->picks.size(), 2u);
}

// Polled every millisecond, a held pick repeats a little over every 100 ms.
TEST_F(AllocationListTest, AtMostOneRepeatPer100Ms) {
    std::vector<uint64_t> times;
    list->duringPick = [&] { times.push_back(Now()); };
    Press(RowPoint(*list, 0));
    Settle();
    // In steps of 1 ms a tick comes after 101 ms, so 1500 ms hold 14 of them. The press and the
    // repeats from the fifth tick on make about 11 picks, above the 9 asked for.
    for (int i = 0; i < 1500; ++i) {
        backend->Virtual().Advance(1);
        PollCommandPhase();
    }
    ASSERT_GE(times.size(), 9u);
    // Starts at 2 because the first gap, from the press to the first repeat, is the longer delay.
    for (size_t i = 2; i < times.size(); ++i) {
        EXPECT_GT(times[i] - times[i - 1], 100u) << i;
        EXPECT_LT(times[i] - times[i - 1], 110u) << i;
    }
    Release(RowPoint(*list, 0));
    Settle();
}

// The bar moves the list top and the rows follow, including the last page of a full buffer.
TEST_F(ListWindowTest, ScrollingRewritesTheRows) {
    FillBuffer(25);
    auto* list = new ProbeList(log);
    Open(list);
    list->SetListItemCount(25);
    int lo = -1, hi = -1;
    list->ScrollBar().GetRange(lo, hi);
    EXPECT_EQ(hi, 24);
    FillGeneralRows();
    const TRect bar = list->ScrollBar().GetWindowRect();
    // This far above the bar's end the click meets the shaft below the thumb, which moves ten
    // rows.
    Click({bar.left + 10, bar.bottom - 40});  // page down
    Settle();
    EXPECT_EQ(Display.ListTopIndex, 10);
    // Two spaces, two characters of two bytes and two digits are 8 bytes.
    EXPECT_EQ(list->Row(0).text.substr(0, 8), "  武将10");

    Click({bar.left + 10, bar.bottom - 5});  // line down
    Settle();
    EXPECT_EQ(Display.ListTopIndex, 11);

    list->ScrollBar().SetPosition(5);
    // 5 - 10 is below the range, so the position stops at 0.
    Click({bar.left + 10, bar.top + 20});  // page up from 5
    Settle();
    EXPECT_EQ(Display.ListTopIndex, 0);
    EXPECT_EQ(list->Row(0).text.substr(0, 8), "  武将00");

    FillBuffer(256);
    list->SetListItemCount(256);
    list->ScrollBar().SetPosition(254);
    Click({bar.left + 10, bar.bottom - 5});  // line down to the end
    Settle();
    EXPECT_EQ(Display.ListTopIndex, 255);
    // FillBuffer numbers the names modulo 100, so entry 255 is called 55.
    EXPECT_EQ(list->Row(0).text.substr(0, 8), "  武将55");
    // Row 1 would be entry 256, one past the buffer. It must read as empty and, below, must not be
    // picked.
    EXPECT_EQ(list->Row(1).text, "-------------- -- -- -- ---- ---- -- -- ---- ------")
        << "entries past the buffer are empty";
    Click(RowPoint(*list, 1));
    Settle();
    EXPECT_TRUE(list->picks.empty());

    // No entries give the range 0 to 0, not an upper end of -1.
    list->SetListItemCount(0);
    list->ScrollBar().GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 0);
    EXPECT_EQ(list->ScrollBar().GetPosition(), 0);
    delete WindowSlots[SlotCommandList];
}

TEST_F(ListWindowTest, RowTextsNotesAndHeaderLimits) {
    ListClient* list = Open();
    // 159 bytes are the longest row text. One more is refused with a message and the old text
    // stays, as the size check below shows.
    list->Item(3, std::string(159, 'a'), 6);
    EXPECT_EQ(list->Row(3).text.size(), 159u);
    EXPECT_EQ(list->Row(3).colour, TColor(255, 255, 0));
    EXPECT_TRUE(MessageBoxLog().empty());
    list->Item(3, std::string(160, 'b'), 7);
    // Rows run from 0 to 9, so both of these are refused, which makes three boxes with the long
    // text.
    list->Item(10, "x", 7);
    list->Item(-1, "x", 7);
    ASSERT_EQ(MessageBoxLog().size(), 3u);
    EXPECT_EQ(MessageBoxLog()[0].text, "Error : ListClient::Item()");
    EXPECT_EQ(list->Row(3).text.size(), 159u);

    // Notes and the header take up to 119 bytes; a longer text is dropped whole and not cut.
    list->SetListNoteLeft(std::string(119, 'n'));
    list->SetListNoteRight(std::string(120, 'n'));
    list->SetListHeader(std::string(120, 'h'));
    EXPECT_EQ(list->NoteLeft().text.size(), 119u);
    EXPECT_TRUE(list->NoteRight().text.empty());
    EXPECT_TRUE(list->Header().empty());

    // 2, 6 and 7 have colours of their own; 0 and 5 stand for other codes and share one.
    const struct {
        uint8_t code;
        TColor colour;
    } kColours[] = {{.code = 2, .colour = TColor(255, 0, 0)},
                    {.code = 6, .colour = TColor(255, 255, 0)},
                    {.code = 7, .colour = TColor(255, 255, 255)},
                    {.code = 0, .colour = TColor(0, 255, 255)},
                    {.code = 5, .colour = TColor(0, 255, 255)}};
    for (const auto& c : kColours) EXPECT_EQ(ListTextColour(c.code), c.colour) << int(c.code);
    delete WindowSlots[SlotCommandList];
}

// The hover frame follows the pointer; off the rows it goes, without pressing anything. A new list
// starts without a hovered row, whatever the last list left.
TEST_F(ListWindowTest, HoverFrame) {
    // A value left from an earlier list. If Open kept it, moving onto row 2 would look like no
    // change and no frame would be drawn.
    HoveredListRow = 2;
    ListClient* list = Open();
    // Row 2 starts at 22 + 2 * 20 = 62, so this is its upper left corner, read before the frame is
    // there. The point at 81 further down lies on its bottom line.
    const TColor background = PixelAt(*list, {4, 62});
    Move(RowPoint(*list, 2));
    Settle();
    EXPECT_EQ(HoveredListRow, 2);
    EXPECT_TRUE(list->Row(2).hovered);
    EXPECT_EQ(PixelAt(*list, {4, 62}), TColor(255, 255, 255));
    EXPECT_EQ(PixelAt(*list, {100, 81}), TColor(255, 255, 255));

    Move(RowPoint(*list, 5));
    Settle();
    EXPECT_FALSE(list->Row(2).hovered);
    EXPECT_EQ(PixelAt(*list, {4, 62}), background) << "the old frame is painted over";

    Move(list->ClientToScreen({400, 250}));
    Settle();
    EXPECT_EQ(HoveredListRow, -1);
    EXPECT_FALSE(list->Row(5).hovered);

    // The bar needs a range that includes 7 before the list can be scrolled there.
    list->ScrollBar().SetRange(0, 20);
    list->ScrollListTo(7);
    EXPECT_EQ(list->ScrollBar().GetPosition(), 7);
    EXPECT_EQ(HoveredListRow, 0);
    // The position does not change this time, yet row 0 must be given the hover again.
    list->ScrollListTo(7);
    EXPECT_TRUE(list->Row(0).hovered) << "forced again";
    delete WindowSlots[SlotCommandList];
}

TEST_F(ListWindowTest, ForwardedMapPickAndKind) {
    auto* list = new ProbeList(log);
    Open(list);
    list->SetListKind(ListKindAwaitCastle);
    EXPECT_EQ(list->ListKindValue(), ListKindAwaitCastle);
    list->ForwardMapPick(57);
    // Compared before the delete, which adds "destroyed" to the log.
    EXPECT_EQ(log, std::vector<std::string>{"map 57"});
    list->SetListMapLink(false);
    EXPECT_FALSE(list->MapLink());
    delete WindowSlots[SlotCommandList];
}

}  // namespace
