/*
 * Drives a message loop one pass at a time and checks what it delivers: posted messages, idle
 * calls, timer ticks, clicks and modal results. A hook on the headless backend runs as each pass
 * starts; the loop tests act from inside it, and Probe windows record what arrives. A modal run
 * started in the hook nests a second loop that calls the hook again, so pass numbers run on
 * through it. The last test needs no loop and follows which application object is current.
 */
#include "platform/core/application.h"

#include <functional>
#include <vector>

#include "platform/ui/window.h"
#include "support/headless_test.h"

namespace {

// A top-level window that records what reaches it.
class Probe : public TWindow {
  public:
    Probe(TWindow* owner, const char* title, TRect r) : TWindow(owner, title) {
        Attr.Style = (owner ? WS_POPUP : WS_OVERLAPPED) | WS_VISIBLE;
        Attr.X = r.left;
        Attr.Y = r.top;
        Attr.W = r.Width();
        Attr.H = r.Height();
    }
    bool IdleAction(long count) override {
        ++idleCalls;
        // The base class still gets the call, but its result is dropped: idleMore alone decides
        // what this window answers.
        TWindow::IdleAction(count);
        return idleMore;
    }
    void EvLButtonDown(uint32_t, TPoint p) override { clicks.push_back(p); }
    void EvTimer(uint32_t id) override {
        // Recorded before onTick runs, so a callback that looks at ticks.size() already counts the
        // current tick.
        ticks.push_back({id, GetTickCount()});
        if (onTick) onTick(id);
    }
    bool EvCommand(uint32_t id, WindowId, uint32_t) override {
        commands.push_back(id);
        return true;
    }

    int idleCalls = 0;
    bool idleMore = false;
    std::vector<TPoint> clicks;
    std::vector<std::pair<uint32_t, uint32_t>> ticks;
    std::vector<uint32_t> commands;
    std::function<void(uint32_t)> onTick;
};

class TestApp : public TApplication {
  public:
    TestApp() : TApplication("test") {}
    void InitMainWindow() override {
        main = new Probe(nullptr, "main", {0, 0, 400, 300});
        SetMainWindow(main);
    }
    Probe* main = nullptr;
};

class ApplicationTest : public HeadlessTest {
  protected:
    // Runs the program, calling `step` at the start of every pass.
    int RunWith(TestApp& app, std::function<void(int pass)> step) {
        int pass = 0;
        // The counter goes up before step is entered, so a nested loop started inside step(2)
        // carries on with 3, 4 and so on. The captures are references to locals, valid until
        // RunWith returns.
        backend->SetPassHook([&] { step(pass++); });
        return app.Run();
    }
};

TEST_F(ApplicationTest, IdlePassesCallTheMainWindowTreeAndMessagesComeFirst) {
    TestApp app;
    std::vector<int> idleAtPass;
    RunWith(app, [&](int pass) {
        if (pass == 0) {
            // Three messages queued before the first idle pass.
            for (int i = 1; i <= 3; ++i) app.main->PostMessage(WM_COMMAND, i);
        }
        // Taken before the pass does its work, so entry n holds the idle calls of the passes
        // before n. Pass 3 is the first to idle, entry 4 shows 1, and entry 10 shows the seven
        // calls of passes 3 to 9.
        idleAtPass.push_back(app.main->idleCalls);
        if (pass == 10) app.PostQuit(3);
    });
    EXPECT_EQ(app.main->commands, (std::vector<uint32_t>{1, 2, 3}));
    // Passes 0-2 take the messages (the new window is not painted for its own sake); idle from
    // pass 3 on.
    EXPECT_EQ(idleAtPass[3], 0);
    EXPECT_EQ(idleAtPass[4], 1);
    EXPECT_EQ(idleAtPass[10], 7);
}

TEST_F(ApplicationTest, ModalRunEndsWithResultKeepsIdleHooksAndBlocksOtherInput) {
    TestApp app;
    int result = -2;
    int mainIdleDuringModal = 0;
    Probe* modal = nullptr;
    RunWith(app, [&](int pass) {
        if (pass == 2) {
            Probe dialog(app.main, "modal", {500, 100, 700, 200});
            dialog.Create();
            modal = &dialog;
            const int before = app.main->idleCalls;
            // Blocks inside the hook while nested passes run, until EndModal(42) at pass 20. The
            // dialog lives in this block, so modal is cleared before the block ends and later
            // passes find null.
            result = dialog.BeginModal();
            mainIdleDuringModal = app.main->idleCalls - before;
            modal = nullptr;
            app.PostQuit(0);
        }
        if (modal && pass == 5) {
            Click({10, 10});    // on the main window: blocked
            Click({510, 110});  // on the modal window
        }
        if (modal && pass == 20) modal->EndModal(42);
    });
    EXPECT_EQ(result, 42);
    EXPECT_GT(mainIdleDuringModal, 0);
    EXPECT_TRUE(app.main->clicks.empty());
}

TEST_F(ApplicationTest, ModalWindowOwnIdleHookRunsWhenOutsideTheMainTree) {
    TestApp app;
    int modalIdle = 0;
    RunWith(app, [&](int pass) {
        if (pass == 1) {
            Probe lone(nullptr, "lone", {0, 0, 10, 10});
            lone.Create();
            // Takes the place of RunWith's hook, with a count of its own that ends the modal run
            // on its tenth pass. The window has no owner, so the main window's tree does not lead
            // to it.
            backend->SetPassHook([&, n = 0]() mutable {
                if (++n == 10) lone.EndModal(1);
            });
            lone.BeginModal();
            modalIdle = lone.idleCalls;
            app.PostQuit(0);
        }
    });
    EXPECT_GT(modalIdle, 0);
}

TEST_F(ApplicationTest, TimersOnTheVirtualClock) {
    TestApp app;
    RunWith(app, [&](int pass) {
        if (pass == 0) {
            app.main->SetTimer(1, 100);
            app.main->SetTimer(2, 250);
            app.main->onTick = [&](uint32_t) {
                // The seventh tick is timer 2's at 500. Timer 1 is due at the same moment and
                // comes first.
                if (app.main->ticks.size() == 7) app.PostQuit(0);
            };
        }
    });
    // Nothing else to do, so time jumps from deadline to deadline.
    const std::vector<std::pair<uint32_t, uint32_t>> expected{
        {1, 100}, {1, 200}, {2, 250}, {1, 300}, {1, 400}, {1, 500}, {2, 500}};
    EXPECT_EQ(app.main->ticks, expected);
}

TEST_F(ApplicationTest, PauseOfTwentyTwoTicksCostsNoWallTime) {
    // A modal pause ends at its 22nd 100 ms tick, while the main window keeps asking for idle time.
    TestApp app;
    uint64_t started = 0, ended = 0;
    const uint64_t wallStart = MonotonicNs();
    RunWith(app, [&](int pass) {
        if (pass == 1) {
            app.main->idleMore = true;
            Probe pause(app.main, "", {0, 0, 0, 0});
            pause.Attr.Style &= ~WS_VISIBLE;
            pause.Create();
            started = Now();
            pause.SetTimer(1, 100);
            pause.onTick = [&](uint32_t) {
                if (pause.ticks.size() == 22) pause.EndModal(0);
            };
            pause.BeginModal();
            ended = Now();
            app.PostQuit(0);
        }
    });
    // 22 ticks of 100 ms make 2200 ms on the virtual clock. The wall limit below is 2 s, so a loop
    // that really slept through the pause would fail.
    EXPECT_EQ(ended - started, 2200u);
    EXPECT_LT(MonotonicNs() - wallStart, 2000000000u);
}

TEST_F(ApplicationTest, PumpHandlesPendingMessagesWithoutIdling) {
    TestApp app;
    RunWith(app, [&](int pass) {
        if (pass == 1) {
            app.main->PostMessage(WM_COMMAND, 9);
            const int idle = app.main->idleCalls;
            const uint64_t passes = app.IdlePasses();
            app.Pump();
            EXPECT_EQ(app.main->commands, std::vector<uint32_t>{9});
            EXPECT_EQ(app.main->idleCalls, idle);
            app.Pump();  // nothing pending: counts as an idle pass for scripts, still no idle hook
            EXPECT_EQ(app.main->idleCalls, idle);
            // The count was read before both Pump calls, so a rise of exactly one also shows that
            // the call which handled the message was not counted.
            EXPECT_EQ(app.IdlePasses(), passes + 1);
            app.PostQuit(0);
        }
    });
}

TEST_F(ApplicationTest, DestroyingTheMainWindowEndsTheLoop) {
    TestApp app;
    const int rc = RunWith(app, [&](int pass) {
        // Nothing here calls PostQuit, so Run returns only because the close ends the loop. The
        // Probe is still read afterwards and has to outlive its window.
        if (pass == 3) app.main->PostMessage(WM_CLOSE);
    });
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(app.main->IsWindow());
}

}  // namespace

// A test fixture may make its next application object before dropping the last one.
TEST(ApplicationObjects, TheNewestLiveOneIsCurrentWhateverOrderTheyGo) {
    EXPECT_EQ(TApplication::Current(), nullptr);
    auto a = std::make_unique<TApplication>("a");
    auto b = std::make_unique<TApplication>("b");
    EXPECT_EQ(TApplication::Current(), b.get());
    a.reset();
    EXPECT_EQ(TApplication::Current(), b.get());
    auto c = std::make_unique<TApplication>("c");
    b.reset();
    EXPECT_EQ(TApplication::Current(), c.get());
    c.reset();
    EXPECT_EQ(TApplication::Current(), nullptr);
}
