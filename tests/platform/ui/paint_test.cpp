#include <vector>

#include "platform/gfx/dc.h"
#include "platform/ui/client_dc.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"
#include "ui_fixture.h"

namespace {

class PaintTest : public UiTest {
  protected:
    TColor At(TPoint p) {
        Wm().Compose();
        return TColor::FromPixel(Wm().Desktop().At(p.x, p.y));
    }
};

const TColor kDesktop(0, 96, 96);
const TColor kRed(200, 0, 0);
const TColor kBlue(0, 0, 200);

// A borderless popup filled with one colour, counting its paints.
class Plain : public TWindow {
  public:
    Plain(TColor c, TRect r) : TWindow(nullptr) {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.X = r.left;
        Attr.Y = r.top;
        Attr.W = r.Width();
        Attr.H = r.Height();
        BkgndColor = c;
    }
    void Paint(TDC&, bool, TRect& rect) override { painted.push_back(rect); }
    std::vector<TRect> painted;
};

}  // namespace

// The loop never paints by itself: a window is painted when the desktop is composed, only where
// it was invalidated, and once however often it was invalidated before that.
TEST_F(PaintTest, WindowsPaintWhenTheDesktopIsComposed) {
    Plain w(kRed, {10, 10, 110, 110});
    w.Create();
    Settle();
    w.painted.clear();
    for (int i = 0; i < 3; ++i) {
        w.InvalidateRect({20, 20, 30, 30});
        for (int k = 0; k < 5; ++k) app->Pump();
    }
    EXPECT_TRUE(w.painted.empty());
    EXPECT_EQ(At({40, 40}), kRed);
    EXPECT_EQ(w.painted, (std::vector<TRect>{{20, 20, 30, 30}}));
    EXPECT_EQ(At({40, 40}), kRed);
    EXPECT_EQ(w.painted.size(), 1u);  // nothing dirty: composing again paints nothing
}

// A top-level window sized to nothing (or smaller) uncovers what was under it at once; its old
// picture must not linger on the desktop.
TEST_F(PaintTest, ShrinkingATopLevelWindowUncoversTheDesktop) {
    struct Case {
        TSize to;
        TPoint uncovered, kept;
    };
    const Case cases[] = {{{0, 0}, {50, 50}, {-1, -1}}, {{40, 40}, {80, 80}, {30, 30}}};
    for (const Case& c : cases) {
        Plain w(kRed, {0, 0, 100, 100});
        w.Create();
        EXPECT_EQ(At({50, 50}), kRed);
        w.MoveWindow(0, 0, c.to.cx, c.to.cy);
        Settle();
        EXPECT_EQ(At(c.uncovered), kDesktop) << c.to.cx;
        if (c.kept.x >= 0) EXPECT_EQ(At(c.kept), kRed) << c.to.cx;
        w.Destroy();
    }
}

// Drawing outside Paint lands on the window's current picture and stays there, and the sibling
// above it is repainted over it; a context that draws nothing leaves the sibling alone.
TEST_F(PaintTest, ClientDrawingKeepsItsPlaceAmongPendingPaints) {
    Plain top(kDesktop, {0, 0, 200, 200});
    auto* below = new Plain(kRed, {0, 0, 100, 100});
    auto* above = new Plain(kBlue, {60, 60, 90, 90});
    for (Plain* c : {below, above}) {
        c->Attr.Style = WS_CHILD | WS_VISIBLE;
        c->SetParent(&top);
    }
    top.Create();
    Settle();
    below->Invalidate();  // painted before the drawing below, not over it
    {
        TClientDC dc(*below);
        dc.FillRect({0, 0, 80, 80}, TColor::White());
    }
    EXPECT_EQ(At({10, 10}), TColor::White());
    EXPECT_EQ(At({95, 95}), kRed);
    EXPECT_EQ(At({70, 70}), kBlue);
    above->painted.clear();
    { TClientDC idle(*below); }
    Settle();
    EXPECT_TRUE(above->painted.empty());
}
