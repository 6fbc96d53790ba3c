#include "platform/ui/frame_window.h"

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/mdi.h"
#include "ui_fixture.h"

namespace {

class FrameTest : public UiTest {};

// A fixed-size client that records what happens to it.
class Probe : public TWindow {
  public:
    Probe(std::vector<std::string>* log_, const char* name_, int w = 100, int h = 60)
        : TWindow(nullptr), log(log_), name(name_) {
        Attr.W = w;
        Attr.H = h;
    }
    ~Probe() override {
        if (log) log->push_back(std::string("~") + name + (IsWindow() ? " live" : " gone"));
    }
    void EvDestroy() override {
        if (log) log->push_back(std::string("destroy ") + name);
    }
    void EvLButtonDown(uint32_t, TPoint p) override {
        log->push_back(name + std::string(" down ") + Pt(p));
    }
    void EvMouseMove(uint32_t, TPoint p) override {
        log->push_back(name + std::string(" move ") + Pt(p));
    }
    void EvLButtonUp(uint32_t, TPoint p) override {
        log->push_back(name + std::string(" up ") + Pt(p));
    }
    static std::string Pt(TPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
    std::vector<std::string>* log;
    const char* name;
};

class Palette : public TFloatingFrame {
  public:
    Palette(std::vector<std::string>* log_, const char* name_, TWindow* client, int x, int y)
        : TFloatingFrame(nullptr, name_, client), log(log_), name(name_) {
        Attr.Style &= ~WS_THICKFRAME;
        Attr.X = x;
        Attr.Y = y;
        SetFlag(wfDeleteOnClose);
    }
    ~Palette() override {
        log->push_back(std::string("~") + name + (IsWindow() ? " live" : " gone"));
    }
    void EvDestroy() override { log->push_back(std::string("destroy ") + name); }
    std::vector<std::string>* log;
    const char* name;
};

TPoint CaptionPoint(TWindow* w) {
    const TRect wr = w->GetWindowRect(), c = w->CaptionRect();
    return {wr.left + c.left + 20, wr.top + (c.top + c.bottom) / 2};
}

TPoint CloseBoxPoint(TWindow* w) {
    const TRect wr = w->GetWindowRect(), c = w->CloseBoxRect();
    return {wr.left + (c.left + c.right) / 2, wr.top + (c.top + c.bottom) / 2};
}

}  // namespace

// Palettes have the small caption and are sized around their fixed client;
// the one on top takes the pointer where they overlap, and pressing the other
// one's caption brings it up.
TEST_F(FrameTest, OverlappingPalettesStackAndHitTest) {
    std::vector<std::string> log;
    auto* ca = new Probe(&log, "a");
    auto* cb = new Probe(&log, "b");
    auto* a = new Palette(&log, "A", ca, 100, 100);
    auto* b = new Palette(&log, "B", cb, 150, 120);
    ASSERT_TRUE(a->Create());
    ASSERT_TRUE(b->Create());
    Settle();

    EXPECT_EQ(a->GetClientRect().Size(), (TSize{100, 60}));
    TFrameWindow normal(nullptr, "N");
    const int small = a->NonClientInsets().top - a->NonClientInsets().left;
    const int full = normal.NonClientInsets().top - normal.NonClientInsets().left;
    EXPECT_NEAR(double(small) / full, 0.58, 0.03);

    const TPoint overlap{170, 150};
    EXPECT_EQ(Wm().WindowFromPoint(overlap), cb);
    EXPECT_EQ(Wm().WindowFromPoint({110, 140}), ca);
    EXPECT_EQ(Wm().WindowFromPoint(CaptionPoint(a)), a);
    EXPECT_EQ(Wm().WindowFromPoint({50, 50}), nullptr);

    Click(CaptionPoint(a));
    Settle();
    EXPECT_EQ(Wm().TopLevels().back(), a);
    EXPECT_EQ(Wm().Active(), a);
    EXPECT_EQ(Wm().WindowFromPoint(overlap), ca);
    delete a;
    delete b;
}

// Dragging the caption moves the frame without sizing it; the client moves with it.
TEST_F(FrameTest, CaptionDragMovesFrame) {
    std::vector<std::string> log;
    auto* pal = new Palette(&log, "P", new Probe(&log, "c"), 100, 100);
    pal->Create();
    const TRect before = pal->GetWindowRect();
    const TPoint grab = CaptionPoint(pal);
    Press(grab);
    Move({grab.x + 10, grab.y + 5});
    Release({grab.x + 30, grab.y + 20});
    Settle();
    EXPECT_EQ(pal->GetWindowRect(), before.Offset(30, 20));
    EXPECT_EQ(pal->GetClientWindow()->GetWindowRect().TopLeft(), pal->ClientToScreen({0, 0}));
    for (const std::string& l : log)
        EXPECT_EQ(l.find("c "), std::string::npos) << l;  // the client saw no mouse
    delete pal;
}

// The close box closes and deletes a palette after the message; the frame's
// window goes before its client's, and both destructors run with the windows gone.
TEST_F(FrameTest, CloseBoxDestroysFrameThenClientAndDeletesBoth) {
    std::vector<std::string> log;
    auto* pal = new Palette(&log, "P", new Probe(&log, "c"), 100, 100);
    pal->Create();
    Click(CloseBoxPoint(pal));
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"destroy P", "destroy c", "~P gone", "~c gone"}));
}

// Closing the client closes its frame, and the frame is deleted with it.
TEST_F(FrameTest, ClosingTheClientClosesTheFrame) {
    std::vector<std::string> log;
    auto* client = new Probe(&log, "c");
    auto* pal = new Palette(&log, "P", client, 100, 100);
    pal->Create();
    client->CloseWindow();
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"destroy c", "destroy P", "~P gone", "~c gone"}));
}

// A frame that swallows its close command keeps both the close box and Alt+F4 from closing it.
TEST_F(FrameTest, SwallowedCloseCommandKeepsFrame) {
    struct Map : TFrameWindow {
        Map() : TFrameWindow(nullptr, "map") {
            Attr.X = 50;
            Attr.Y = 50;
        }
        void EvSysCommand(uint32_t cmd, TPoint p) override {
            if ((cmd & 0xFFF0) == SC_CLOSE) {
                ++swallowed;
                return;
            }
            TFrameWindow::EvSysCommand(cmd, p);
        }
        int swallowed = 0;
    } map;
    map.Create();
    map.GetSystemMenu()->EnableMenuItem(6, MF_BYPOSITION | MF_GRAYED);
    Click(CloseBoxPoint(&map));  // greyed: the box does nothing
    Wm().Activate(&map);
    Key(VK_F4, true);
    Settle();
    EXPECT_TRUE(map.IsWindow());
    EXPECT_EQ(map.swallowed, 1);
}

// The window that got the press receives the moves and the release even
// outside itself, in its own client coordinates.
TEST_F(FrameTest, ImplicitCaptureFollowsThePress) {
    std::vector<std::string> log;
    Probe top(&log, "t", 300, 300);
    top.Attr.Style = WS_POPUP | WS_VISIBLE;
    auto* inner = new Probe(&log, "i", 50, 50);
    inner->SetParent(&top);
    inner->Attr.Style = WS_CHILD | WS_VISIBLE;
    inner->Attr.X = 10;
    inner->Attr.Y = 10;
    top.Create();
    Press({20, 20});
    Move({200, 200});
    Release({250, 260});
    Move({30, 30});
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"i move 10,10", "i down 10,10", "i move 190,190",
                                             "i move 240,250", "i up 240,250", "i move 20,20"}));
    top.log = nullptr;
    inner->log = nullptr;
}

// A handler may delete its own window, or the frame holding it.
TEST_F(FrameTest, DeletingWindowsFromTheirOwnHandlers) {
    struct Host : TWindow {
        explicit Host(TWindow** frame_) : TWindow(nullptr), frame(frame_) {
            Attr.W = 120;
            Attr.H = 60;
            new TButton(this, 7, "x", 10, 10, 40, 20);
        }
        bool EvCommand(uint32_t id, WindowId, uint32_t) override {
            if (id != 7) return false;
            TWindow** slot = frame;  // this object goes with the frame
            delete *slot;            // the button's own click is still on the stack
            *slot = nullptr;
            return true;
        }
        TWindow** frame;
    };
    TWindow* frame = nullptr;
    frame = new TFloatingFrame(nullptr, "F", new Host(&frame));
    frame->Create();
    const TRect b = frame->ChildWithId(7)->GetWindowRect();
    Click({b.left + 5, b.top + 5});
    Settle();
    EXPECT_EQ(frame, nullptr);

    struct SelfDeleting : TWindow {
        SelfDeleting() : TWindow(nullptr) {
            Attr.Style = WS_POPUP | WS_VISIBLE;
            Attr.W = Attr.H = 40;
        }
        void EvLButtonUp(uint32_t, TPoint) override { delete this; }
    };
    auto* self = new SelfDeleting;
    self->Create();
    const WindowId id = self->GetHandle();
    Click({5, 5});
    Move({6, 6});
    Settle();
    EXPECT_EQ(Wm().Find(id), nullptr);
}

// An MDI child pressed comes to the top of its siblings unless its position
// policy keeps the order.
TEST_F(FrameTest, MdiChildComesForwardUnlessItKeepsItsPlace) {
    struct Pinned : TMDIChild {
        using TMDIChild::TMDIChild;
        void EvWindowPosChanging(WINDOWPOS& wp) override { wp.flags |= SWP_NOZORDER; }
    };
    auto* client = new TMDIClient;
    TDecoratedMDIFrame frame("main", *client);
    frame.Attr.W = 600;
    frame.Attr.H = 400;
    auto* pinned = new Pinned(*client, "pinned");
    pinned->Attr.W = pinned->Attr.H = 150;
    auto* free = new TMDIChild(*client, "free");
    free->Attr.X = free->Attr.Y = 200;
    free->Attr.W = free->Attr.H = 150;
    frame.Create();
    const TPoint inPinned = pinned->ClientToScreen({5, 5});
    const TPoint inFree = free->ClientToScreen({5, 5});
    auto order = [&] { return std::vector<TWindow*>(client->GetChildren()); };
    EXPECT_EQ(order(), (std::vector<TWindow*>{pinned, free}));
    Click(inPinned);
    Settle();
    EXPECT_EQ(order(), (std::vector<TWindow*>{pinned, free}));
    free->SetWindowPos(HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<TWindow*>{free, pinned}));
    Click(inFree);
    Settle();
    EXPECT_EQ(order(), (std::vector<TWindow*>{pinned, free}));
    EXPECT_EQ(client->GetActiveMDIChild(), free);
}

// A palette owned by a child window (as the game's palettes are by the MDI client) stays above
// the frame when the frame comes to the top, as when another palette closes.
TEST_F(FrameTest, PaletteOwnedByAChildStaysAboveTheFrame) {
    std::vector<std::string> log;
    TFrameWindow frame(nullptr, "F", new Probe(&log, "inside", 400, 300));
    frame.Attr.W = 420;
    frame.Attr.H = 340;
    ASSERT_TRUE(frame.Create());
    auto* palette = new TFloatingFrame(frame.GetClientWindow(), "P", new Probe(&log, "p"));
    palette->Attr.X = 60;
    palette->Attr.Y = 60;
    ASSERT_TRUE(palette->Create());
    Settle();
    Wm().BringToTop(&frame);
    Settle();
    EXPECT_EQ(Wm().TopLevels().back(), palette);
    delete palette;
}

// A window kept on the desktop opens whole on it where it fits and with its caption on it where
// it does not, in its own coordinates: a child keeps to the part of its parent's client that the
// desktop shows. Desktop 1024 x 768.
TEST_F(FrameTest, WindowsKeptOnTheDesktopWhenTheyOpen) {
    TWindow parent(nullptr);  // no frame: its client starts at its corner
    parent.Attr.Style = WS_POPUP | WS_VISIBLE;
    parent.Attr.X = 900;
    parent.Attr.Y = 600;
    parent.Attr.W = parent.Attr.H = 300;
    parent.Create();
    struct Case {
        bool child;
        TRect asked, placed;  // in the window's own coordinates
    };
    const Case cases[] = {
        {.child = false,
         .asked = TRect::FromSize(1000, 760, 100, 50),
         .placed = TRect::FromSize(924, 718, 100, 50)},
        {.child = false,
         .asked = TRect::FromSize(-40, -5, 100, 50),
         .placed = TRect::FromSize(0, 0, 100, 50)},
        {.child = false,
         .asked = TRect::FromSize(30, 100, 1100, 50),
         .placed = TRect::FromSize(0, 100, 1100, 50)},
        {.child = false,
         .asked = TRect::FromSize(-200, 100, 1100, 50),
         .placed = TRect::FromSize(-76, 100, 1100, 50)},
        {.child = false,
         .asked = TRect::FromSize(10, 300, 100, 900),
         .placed = TRect::FromSize(10, 0, 100, 900)},
        {.child = true,
         .asked = TRect::FromSize(200, 10, 50, 50),
         .placed = TRect::FromSize(74, 10, 50, 50)},
        {.child = true,
         .asked = TRect::FromSize(-20, 150, 50, 50),
         .placed = TRect::FromSize(0, 118, 50, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.left);
        TWindow w(c.child ? &parent : nullptr);
        w.Attr.Style = (c.child ? WS_CHILD : WS_POPUP | WS_CAPTION) | WS_VISIBLE;
        w.Attr.X = c.asked.left;
        w.Attr.Y = c.asked.top;
        w.Attr.W = c.asked.Width();
        w.Attr.H = c.asked.Height();
        w.SetFlag(wfKeepOnDesktop);
        w.Create();
        EXPECT_EQ(TRect::FromSize(w.Attr.X, w.Attr.Y, w.Attr.W, w.Attr.H), c.placed);
        w.Destroy();
    }
}

// Growing near the bottom moves it up; the player may still drag it partly off the desktop, and
// KeepOnDesktop (a layout being restored) brings it back.
TEST_F(FrameTest, WindowsKeptOnTheDesktopWhenTheyChangeShape) {
    std::vector<std::string> log;
    auto* pal = new Palette(&log, "P", new Probe(&log, "c", 100, 40), 500, 740);
    pal->SetFlag(wfKeepOnDesktop);
    pal->Create();
    const int h = pal->Attr.H;
    EXPECT_EQ(pal->Attr.Y, 768 - h);
    pal->SetWindowPos(HWND_TOP, 0, 0, pal->Attr.W, h + 100, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(pal->Attr.Y, 768 - h - 100);
    const TPoint grab = CaptionPoint(pal);
    Press(grab);
    Move({grab.x, grab.y + 150});
    Release({grab.x, grab.y + 150});
    Settle();
    EXPECT_EQ(pal->Attr.Y, 768 - h + 50);
    pal->KeepOnDesktop();
    EXPECT_EQ(pal->Attr.Y, 768 - h - 100);
    EXPECT_EQ(pal->Attr.X, 500);
    delete pal;
}
