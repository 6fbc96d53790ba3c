/*
 * Tests the parsing of help text into sections, and WinHelp, which shows a section in a single
 * viewer window. The parser is fed a string directly. The fixture writes a small help file and
 * creates an owner window, then the tests send WinHelp commands and look at
 * THelpViewer::Current().
 */
#include "platform/help/help.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/help/help_viewer.h"
#include "support/program_dir.h"

namespace {

// Text before the first header is dropped, both line endings are accepted and blank lines are
// kept. A line with @@ but no number is ordinary text, and a header may lack a title.
TEST(HelpFile, SectionsByHeader) {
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

class Help : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform::Start(std::make_unique<HeadlessBackend>());
        // The name is written in lower case but asked for as .\VARNETA.HLP, so the lookup has to
        // cope with case and backslash. The temporary stream closes at the end of the statement,
        // before a test reads the file.
        std::ofstream("varneta.hlp")
            << "@@1 目次\n遊び方\n@@100 新規ゲーム\n新しく始めます\n@@100 重複\n";
        owner = new TWindow(nullptr);
        owner->Attr.Style = WS_POPUP;
        owner->Create();
    }
    void TearDown() override {
        delete owner;  // and the help window it owns
        Platform::Stop();
    }
    TWindow* owner = nullptr;
    // As a member it is set up before SetUp() writes the help file and goes away after TearDown().
    ScopedProgramDir programDir{"help"};
};

TEST_F(Help, OpensAtContentsOrContext) {
    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_FINDER, 0));
    THelpViewer* v = THelpViewer::Current();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->IsWindowVisible());
    EXPECT_EQ(v->Section().title, "目次");

    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_CONTEXT, 100));
    EXPECT_EQ(THelpViewer::Current(), v);  // one window, showing the first section of that number
    // Context 100 occurs twice in the file. Only the first has a text line, which tells the two
    // apart.
    EXPECT_EQ(v->Section().lines, std::vector<std::string>{"新しく始めます"});

    EXPECT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_QUIT, 0));
    EXPECT_EQ(THelpViewer::Current(), nullptr);
}

TEST_F(Help, FailuresShowNothing) {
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
    // Esc destroys the window but Current() still returns the viewer, whereas HELP_QUIT leaves it
    // null. Hence the check on IsWindow() and not on the pointer.
    EXPECT_FALSE(THelpViewer::Current()->IsWindow());
    ASSERT_TRUE(WinHelp(owner, ".\\VARNETA.HLP", HELP_FINDER, 0));  // opens again
    EXPECT_TRUE(THelpViewer::Current()->IsWindow());
}

}  // namespace
