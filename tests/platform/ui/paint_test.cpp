#include <algorithm>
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
    const Case cases[] = {{.to = {0, 0}, .uncovered = {50, 50}, .kept = {-1, -1}},
                          {.to = {40, 40}, .uncovered = {80, 80}, .kept = {30, 30}}};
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

// Changes far apart are painted apart, not with everything between them; overlapping ones are
// painted once, as their union.
TEST_F(PaintTest, DirtyAreasStayApart) {
    Plain w(kRed, {0, 0, 200, 200});
    w.Create();
    Settle();
    struct Case {
        std::vector<TRect> invalidated, painted;
    };
    const Case cases[] = {
        {.invalidated = {{0, 0, 10, 10}, {180, 180, 190, 190}},
         .painted = {{0, 0, 10, 10}, {180, 180, 190, 190}}},
        {.invalidated = {{0, 0, 10, 10}, {5, 5, 20, 20}}, .painted = {{0, 0, 20, 20}}},
        // The third meets neither alone, but the union of the first two.
        {.invalidated = {{0, 0, 10, 10}, {20, 0, 30, 10}, {15, 5, 16, 6}, {5, 2, 25, 3}},
         .painted = {{0, 0, 30, 10}}},
    };
    for (const Case& c : cases) {
        w.painted.clear();
        for (const TRect& r : c.invalidated) w.InvalidateRect(r);
        Settle();
        std::vector<TRect> painted = w.painted;
        const auto byCorner = [](const TRect& a, const TRect& b) {
            return std::make_pair(a.top, a.left) < std::make_pair(b.top, b.left);
        };
        std::sort(painted.begin(), painted.end(), byCorner);
        EXPECT_EQ(painted, c.painted) << c.invalidated.size();
    }
}

// What a window above hides is not painted; it stays dirty and is painted once it shows.
TEST_F(PaintTest, CoveredPartsWaitUntilTheyShow) {
    Plain below(kRed, {0, 0, 100, 100});
    Plain above(kBlue, {50, 0, 150, 100});
    below.Create();
    above.Create();
    Settle();
    below.painted.clear();
    below.BkgndColor = TColor::White();
    below.Invalidate();
    EXPECT_EQ(At({70, 50}), kBlue);
    EXPECT_EQ(below.painted, (std::vector<TRect>{{0, 0, 50, 100}}));
    below.painted.clear();
    above.Show(SW_HIDE);
    EXPECT_EQ(At({70, 50}), TColor::White());
    EXPECT_EQ(below.painted, (std::vector<TRect>{{50, 0, 100, 100}}));
}
