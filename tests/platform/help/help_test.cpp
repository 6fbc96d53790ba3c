/*
 * Checks help text from parsing through line wrapping to the window that shows it. The parser and
 * wrapper tests run on literals alone, without a platform. The window tests share a fixture that
 * starts a headless platform, writes a small help file and creates an owner window. They open the
 * viewer through WinHelp, inject input into the backend, pump the application so that the input is
 * handled, and then read the viewer's state.
 */
#include "platform/help/help.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/help/help_viewer.h"
#include "platform/help/help_wrap.h"
#include "support/program_dir.h"

namespace {

TEST(HelpFile, SectionsByHeader) {
    // Mixes CRLF and LF endings on purpose. Text ahead of the first header belongs to no section
    // and is dropped, a blank line inside a section is kept, and @@ without a number stays
    // ordinary text.
    const std::vector<HelpSection> s = ParseHelpFile(
        "before\r\n@@0 目次\r\n新規ゲーム\r\n\r\n@@55541 ヘルプ\n@@x not a header\n@@7\n");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].context, 0u);
    EXPECT_EQ(s[0].title, "目次");
    EXPECT_EQ(s[0].lines, (std::vector<std::string>{"新規ゲーム", ""}));
    EXPECT_EQ(s[1].context, 55541u);
    EXPECT_EQ(s[1].lines, (std::vector<std::string>{"@@x not a header"}));
    EXPECT_EQ(s[2].title, "");
}

// Half-width characters 8 pixels wide, two-byte ones 16.
int EightPerByte(std::string_view s) {
    // Works because the text is CP932, where a full-width character takes two bytes: "あい" is 4
    // bytes, so 32 pixels.
    return int(s.size()) * 8;
}

TEST(HelpWrap, BreaksBetweenCharactersButNotInsideWords) {
    struct Case {
        const char* line;
        int width;
        std::vector<std::string> wrapped;
    };
    // Spaces stay at the end of the line they follow, even past the width: "ab   " measures 40
    // pixels in a column of 24. In the first case five characters fit, but "abc d" would split a
    // word, so the break falls after the space.
    const Case cases[] = {
        {.line = "abc def ghi", .width = 40, .wrapped = {"abc ", "def ", "ghi"}},
        {.line = "ab   cd", .width = 24, .wrapped = {"ab   ", "cd"}},
        // a word longer than the line is cut
        {.line = "abcdefghij", .width = 40, .wrapped = {"abcde", "fghij"}},
        {.line = "項 説明。more", .width = 80, .wrapped = {"項 説明。", "more"}},
        {.line = "abcde", .width = 40, .wrapped = {"abcde"}},
        {.line = "あいう", .width = 40, .wrapped = {"あい", "う"}},  // never half a character
        {.line = "aあb", .width = 20, .wrapped = {"a", "あ", "b"}},
        {.line = "あ", .width = 10, .wrapped = {"あ"}},  // wider than the column: a line of its own
        {.line = "", .width = 40, .wrapped = {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapLines({c.line}, c.width, EightPerByte), c.wrapped) << c.line;
}

class Help : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform::Start(std::make_unique<HeadlessBackend>());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test opens it. Context 100 appears twice to test which duplicate is found.
        std::ofstream("varneta.hlp")
            << "@@1 目次\n遊び方\n@@100 新規ゲーム\n新しく始めます\n@@100 重複\n";
        owner = new TWindow(nullptr);
        owner->Attr.Style = WS_POPUP;
        owner->Create();
    }
    void TearDown() override {
        // The windows must go before the platform they were created on is stopped.
        delete owner;  // and the help window it owns
        Platform::Stop();
    }
    TWindow* owner = nullptr;
    // As a member it is constructed before SetUp writes the help file and destroyed only after
    // TearDown.
    ScopedProgramDir programDir{"help"};
};

// A page longer and wider than the window: it is wrapped whole to the window's width, scrolled by
// keys and by the scroll bar, moved by its caption, narrowed by its border, closed by its box.
TEST_F(Help, ALongPageIsWrappedScrolledMovedAndClosed) {
    {
        // Replaces the fixture's file. The enclosing block closes the stream before WinHelp reads
        // it.
        std::ofstream f("varneta.hlp");
        f << "@@1 目次\n";
        for (int i = 0; i < 30; ++i)
            f << "第" << i << "項 この説明はとても長いので窓の幅には収まらず、次の行に続きます。"
              << "more words that also need a second line\n";
    }
    TApplication app("help");
    // The cast is valid because SetUp started the platform with this backend type.
    auto& backend = static_cast<HeadlessBackend&>(Platform::Get().GetBackend());
    auto click = [&](TPoint p) {
        backend.Inject({InputEvent::MouseMove, p});
        backend.Inject({InputEvent::ButtonDown, p});
        backend.Inject({InputEvent::ButtonUp, p});
        app.Pump();
    };
    auto drag = [&](TPoint from, TPoint to) {
        backend.Inject({InputEvent::MouseMove, from});
        backend.Inject({InputEvent::ButtonDown, from});
        backend.Inject({InputEvent::MouseMove, to});
        backend.Inject({InputEvent::ButtonUp, to});
        app.Pump();
    };
    auto key = [&](uint32_t vk) {
        backend.Inject({InputEvent::KeyDown, {}, 0, vk});
        app.Pump();
    };
    // The name differs in case from the file on disk and carries a path prefix, yet must still
    // find it.
    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_FINDER, 0));
    THelpViewer* v = THelpViewer::Current();
    app.Pump();
    EXPECT_EQ(v->GetCaption(), "目次");
    // Asserted, not just expected, because the clicks further down are computed from these
    // rectangles.
    ASSERT_FALSE(v->CloseBoxRect().IsEmpty());
    ASSERT_FALSE(v->ScrollBarRect(SB_VERT).IsEmpty());

    // Nothing is lost to the wrapping.
    std::string page, shown;
    for (const std::string& l : v->Section().lines) page += l;
    // Joining the pieces gives back the page only if wrapping keeps the spaces it breaks after.
    for (const std::string& l : v->Lines()) shown += l;
    EXPECT_EQ(shown, page);
    const size_t wrapped = v->Lines().size();
    EXPECT_GE(wrapped, 2 * v->Section().lines.size());
    // The highest top line that still fills the window: 90 lines with 20 visible would give 70.
    const int last = int(wrapped) - v->VisibleLines();

    key(VK_END);
    EXPECT_EQ(v->FirstLine(), last);
    key(VK_DOWN);
    EXPECT_EQ(v->FirstLine(), last);
    key(VK_HOME);
    EXPECT_EQ(v->FirstLine(), 0);
    key(VK_NEXT);
    EXPECT_EQ(v->FirstLine(), v->VisibleLines());
    key(VK_UP);
    EXPECT_EQ(v->FirstLine(), v->VisibleLines() - 1);

    // The viewer's rectangles are relative to its window, while injected points are on the screen,
    // hence the offset.
    const TRect wr = v->GetWindowRect(), bar = v->ScrollBarRect(SB_VERT).Offset(wr.TopLeft());
    key(VK_HOME);
    click({bar.left + 8, bar.bottom - 4});  // the down arrow
    EXPECT_EQ(v->FirstLine(), 1);
    click({bar.left + 8, bar.bottom - 24});  // the track below the thumb
    EXPECT_EQ(v->FirstLine(), 1 + v->VisibleLines());
    key(VK_HOME);
    // Home has put the thumb against the upper arrow, so 3 pixels past that 16-pixel arrow grabs
    // it. The release far below the bar must clamp to the last position.
    drag({bar.left + 8, bar.top + 16 + 3},
         {bar.left + 8, bar.bottom + 200});  // the thumb, to the end
    EXPECT_EQ(v->FirstLine(), last);

    const TRect cap = v->CaptionRect().Offset(wr.TopLeft());
    // The pointer travels 10 - 40 = -30 across and 65 - 5 = 60 down, and the window must move by
    // the same amount.
    drag({cap.left + 40, cap.top + 5}, {cap.left + 10, cap.top + 65});
    EXPECT_EQ(v->GetWindowRect(), wr.Offset(-30, 60));

    // Narrower: more lines, and the scroll bar follows.
    const TRect moved = v->GetWindowRect();
    drag({moved.right - 2, moved.top + 100}, {moved.right - 202, moved.top + 100});
    EXPECT_EQ(v->GetWindowRect().Width(), moved.Width() - 200);
    EXPECT_GT(v->Lines().size(), wrapped);
    key(VK_END);
    // Computed afresh, since the narrower window has more lines than last was based on.
    EXPECT_EQ(v->FirstLine(), int(v->Lines().size()) - v->VisibleLines());

    const TRect box = v->CloseBoxRect().Offset(v->GetWindowRect().TopLeft());
    click({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    // Closing destroys the window but not the viewer object, so v can still be asked.
    EXPECT_FALSE(v->IsWindow());
    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_FINDER, 0));
    EXPECT_TRUE(THelpViewer::Current()->IsWindow());
}

TEST_F(Help, OpensAtContentsOrContext) {
    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_FINDER, 0));
    THelpViewer* v = THelpViewer::Current();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->IsWindowVisible());
    EXPECT_EQ(v->Section().title, "目次");

    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_CONTEXT, 100));
    EXPECT_EQ(THelpViewer::Current(), v);  // one window, showing the first section of that number
    EXPECT_EQ(v->Section().lines, std::vector<std::string>{"新しく始めます"});

    EXPECT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_QUIT, 0));
    // Unlike the close box or Esc, HELP_QUIT leaves no current viewer, so v is not used after it.
    EXPECT_EQ(THelpViewer::Current(), nullptr);
}

TEST_F(Help, FailuresShowNothing) {
    // Both failures come before any successful open, so they also show that a failed call leaves
    // no viewer behind.
    EXPECT_FALSE(WinHelp(owner, ".\\VARNETA.HLP", HELP_CONTEXT, 55541));
    EXPECT_FALSE(WinHelp(owner, ".\\MISSING.HLP", HELP_FINDER, 0));
    EXPECT_EQ(THelpViewer::Current(), nullptr);
    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_CONTEXT, 1));
    EXPECT_FALSE(WinHelp(owner, ".\\VARNETA.HLP", HELP_CONTEXT, 2));
    EXPECT_EQ(THelpViewer::Current()->Section().context, 1u);  // the shown section stays
}

TEST_F(Help, EscClosesTheWindow) {
    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_FINDER, 0));
    TApplication app("help");
    auto& backend = static_cast<HeadlessBackend&>(Platform::Get().GetBackend());
    backend.Inject({InputEvent::KeyDown, {}, 0, VK_ESCAPE});
    app.Pump();
    EXPECT_FALSE(THelpViewer::Current()->IsWindow());
    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_FINDER, 0));  // opens again
    EXPECT_TRUE(THelpViewer::Current()->IsWindow());
}

}  // namespace
