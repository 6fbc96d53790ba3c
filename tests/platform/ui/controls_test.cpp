#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/ui_colors.h"
#include "ui_fixture.h"

namespace {

class ControlsTest : public UiTest {};

// A parent that records its controls' notifications and draw requests.
class Panel : public TWindow {
  public:
    Panel() : TWindow(nullptr) {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.W = 300;
        Attr.H = 200;
    }
    struct Draw {
        uint32_t action, state;
        friend bool operator==(const Draw&, const Draw&) = default;
    };
    bool EvCommand(uint32_t id, WindowId, uint32_t code) override {
        clicks.push_back(int(id) | int(code << 16));
        return true;
    }
    void EvDrawItem(uint32_t, const DRAWITEMSTRUCT& d) override {
        draws.push_back({d.itemAction, d.itemState & (ODS_SELECTED | ODS_DISABLED)});
    }
    void EvVScroll(uint32_t code, int pos, WindowId) override {
        scrolls.push_back({int(code), pos});
    }
    std::vector<int> clicks;
    std::vector<Draw> draws;
    std::vector<std::pair<int, int>> scrolls;
};

}  // namespace

// Clicking a button tells the parent but leaves the keyboard focus where it was.
TEST_F(ControlsTest, ButtonsNeverTakeTheFocus) {
    Panel panel;
    auto* field = new TWindow(&panel);
    field->Attr.X = 150;
    field->Attr.W = field->Attr.H = 40;
    auto* b = new TButton(&panel, 100, "決定", 10, 10, 60, 24);
    panel.Create();
    Wm().Activate(&panel);
    field->SetFocus();
    Click(b->ClientToScreen({5, 5}));
    Settle();
    EXPECT_EQ(Wm().Focus(), field);
    EXPECT_EQ(panel.clicks, (std::vector<int>{100}));
}

// An owner-drawn button is drawn whole when painted and asked for a selection
// change as a press selects it, the pointer leaves and comes back, and the
// release unselects it; a disabled one is drawn whole in the disabled state.
TEST_F(ControlsTest, OwnerDrawActionsAndStates) {
    Panel panel;
    auto* b = new TButton(&panel, 100, "", 10, 10, 60, 24);
    b->Attr.Style |= BS_OWNERDRAW;
    panel.Create();
    Settle();
    using D = Panel::Draw;
    EXPECT_EQ(panel.draws, (std::vector<D>{{ODA_DRAWENTIRE, 0}}));

    panel.draws.clear();
    const TPoint in = b->ClientToScreen({5, 5});
    Press(in);
    Settle();
    Move({200, 150});
    Settle();
    Move(in);
    Settle();
    Release(in);
    Settle();
    EXPECT_EQ(panel.draws, (std::vector<D>{{ODA_SELECT, ODS_SELECTED},
                                           {ODA_SELECT, 0},
                                           {ODA_SELECT, ODS_SELECTED},
                                           {ODA_SELECT, 0}}));
    EXPECT_EQ(panel.clicks, (std::vector<int>{100}));

    panel.draws.clear();
    b->EnableWindow(false);
    Settle();
    EXPECT_EQ(panel.draws, (std::vector<D>{{ODA_DRAWENTIRE, ODS_DISABLED}}));
    Click(in);  // a disabled button hears nothing
    Settle();
    EXPECT_EQ(panel.clicks.size(), 1u);

    // Releasing outside the button is no click.
    b->EnableWindow(true);
    Press(in);
    Release({200, 150});
    Settle();
    EXPECT_EQ(panel.clicks.size(), 1u);
}

// A vertical bar 16 x 116: arrows of 16 at both ends, range 0-20.
TEST_F(ControlsTest, ScrollBarStepsClampAndNotify) {
    Panel panel;
    auto* bar = new TScrollBar(&panel, 5, 100, 0, 16, 116, false);
    bar->PageMagnitude = 10;
    panel.Create();
    bar->SetRange(0, 20);
    const TPoint up = bar->ClientToScreen({8, 4}), down = bar->ClientToScreen({8, 110});
    const TPoint below = bar->ClientToScreen({8, 90});
    struct Step {
        TPoint at;
        int code;
        int pos;
    };
    const Step steps[] = {
        {.at = up, .code = SB_LINEUP, .pos = 0},        // already at the top
        {.at = down, .code = SB_LINEDOWN, .pos = 1},    //
        {.at = below, .code = SB_PAGEDOWN, .pos = 11},  //
        {.at = below, .code = SB_PAGEDOWN, .pos = 20},  // clamped to the range
        {.at = down, .code = SB_LINEDOWN, .pos = 20},   //
        {.at = up, .code = SB_LINEUP, .pos = 19},
    };
    for (const Step& s : steps) {
        panel.scrolls.clear();
        Click(s.at);
        Settle();
        EXPECT_EQ(panel.scrolls,
                  (std::vector<std::pair<int, int>>{{s.code, s.pos}, {SB_ENDSCROLL, s.pos}}))
            << "pos " << s.pos;
        EXPECT_EQ(bar->GetPosition(), s.pos);
    }

    // Dragging the thumb to the far end tracks, then settles on the last position.
    bar->SetPosition(0);
    panel.scrolls.clear();
    const TPoint thumb = bar->ClientToScreen({8, 20});
    Press(thumb);
    Move(bar->ClientToScreen({8, 60}));
    Move(bar->ClientToScreen({8, 400}));
    Release(bar->ClientToScreen({8, 400}));
    Settle();
    ASSERT_GE(panel.scrolls.size(), 4u);
    EXPECT_EQ(panel.scrolls[0].first, SB_THUMBTRACK);
    EXPECT_GT(panel.scrolls[0].second, 0);
    EXPECT_EQ(panel.scrolls[panel.scrolls.size() - 3], (std::pair<int, int>{SB_THUMBTRACK, 20}));
    EXPECT_EQ(panel.scrolls[panel.scrolls.size() - 2], (std::pair<int, int>{SB_THUMBPOSITION, 20}));
    EXPECT_EQ(panel.scrolls.back().first, SB_ENDSCROLL);
    EXPECT_EQ(bar->GetPosition(), 20);
}

// Window scroll bars tell the window itself and leave the position to it; the
// position stays within the range less the page.
TEST_F(ControlsTest, WindowScrollBarsReportAndClamp) {
    Panel panel;
    panel.Attr.Style |= WS_VSCROLL | WS_HSCROLL;
    panel.Create();
    EXPECT_EQ(panel.GetClientRect().Size(), (TSize{300 - 16, 200 - 16}));
    panel.SetScrollRange(SB_VERT, 0, 474);
    panel.SetScrollPage(SB_VERT, 184);
    EXPECT_EQ(panel.SetScrollPos(SB_VERT, 1000), 0);
    EXPECT_EQ(panel.GetScrollPos(SB_VERT), 474 - 184 + 1);
    panel.SetScrollPos(SB_VERT, 5);
    const TRect bar = panel.ScrollBarRect(SB_VERT);
    Click({bar.left + 8, bar.bottom - 4});
    Settle();
    EXPECT_EQ(panel.scrolls,
              (std::vector<std::pair<int, int>>{{SB_LINEDOWN, 5}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(panel.GetScrollPos(SB_VERT), 5);
}

// A bar with nothing to scroll (a page as large as the range, or a range of one position) looks
// disabled, grey arrows and no thumb, and ignores presses on its arrows and track; a control bar
// and a window bar alike.
TEST_F(ControlsTest, EmptyScrollBarsLookDisabledAndStayQuiet) {
    Panel panel;
    panel.Attr.Style |= WS_VSCROLL;
    auto* control = new TScrollBar(&panel, 5, 100, 0, 16, 116, false);
    panel.Create();
    const TRect windowBar = panel.ScrollBarRect(SB_VERT).Offset(panel.GetWindowRect().TopLeft());
    const TRect controlBar = control->GetWindowRect();
    struct Range {
        int lo, hi, page;
    };
    for (const Range& r :
         {Range{.lo = 0, .hi = 474, .page = 475}, Range{.lo = 0, .hi = 0, .page = 0},
          Range{.lo = 3, .hi = 3, .page = 0}}) {
        SCOPED_TRACE(r.hi);
        control->SetRange(r.lo, r.page ? r.lo : r.hi);  // control bars have no page
        panel.SetScrollRange(SB_VERT, r.lo, r.hi);
        panel.SetScrollPage(SB_VERT, r.page);
        Settle();
        Wm().Compose();
        for (const TRect& bar : {windowBar, controlBar}) {
            const int cx = (bar.left + bar.right) / 2;
            // Tip of the upper arrow head, then the middle of the track.
            EXPECT_EQ(Wm().Desktop().At(cx, bar.top + 6), kUiGrayText.Pixel());
            EXPECT_EQ(Wm().Desktop().At(cx, bar.top + 20), kUiTrack.Pixel());
            panel.scrolls.clear();
            for (const TPoint p :
                 {TPoint{cx, bar.top + 4}, TPoint{cx, bar.top + 30}, TPoint{cx, bar.bottom - 4}}) {
                Press(p);
                Move({p.x, p.y + 40});
                Release({p.x, p.y + 40});
            }
            Settle();
            EXPECT_TRUE(panel.scrolls.empty());
        }
    }
    // With something to scroll the same bars work again.
    control->SetRange(0, 20);
    Settle();
    Wm().Compose();
    EXPECT_EQ(Wm().Desktop().At((controlBar.left + controlBar.right) / 2, controlBar.top + 6),
              kUiText.Pixel());
}

// A disabled button is passed over by the mouse: its parent hears it, the button does nothing.
TEST_F(ControlsTest, DisabledButtonLeavesTheMouseToItsParent) {
    struct Pad : Panel {
        void EvMouseMove(uint32_t, TPoint p) override { moves.push_back(p); }
        std::vector<TPoint> moves;
    } panel;
    auto* b = new TButton(&panel, 100, "決定", 10, 10, 60, 24);
    panel.Create();
    b->EnableWindow(false);
    const TPoint p = b->ClientToScreen({5, 5});
    EXPECT_EQ(Wm().WindowFromPoint(p), &panel);
    Click(p);
    Settle();
    EXPECT_TRUE(panel.clicks.empty());
    ASSERT_FALSE(panel.moves.empty());
    EXPECT_EQ(panel.moves.back(), (TPoint{15, 15}));
    b->EnableWindow(true);
    EXPECT_EQ(Wm().WindowFromPoint(p), b);
}
