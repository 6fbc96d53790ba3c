#include "platform/ui/tooltip.h"

#include "ui_fixture.h"

namespace {

class TooltipTest : public UiTest {};

// A map-like window with one tool over a rectangle, relaying its mouse messages.
class MapClient : public TWindow {
  public:
    explicit MapClient(bool alwaysTip) : TWindow(nullptr, "map") {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.X = Attr.Y = 100;
        Attr.W = 300;
        Attr.H = 200;
        tip = new TTooltip(this, alwaysTip);
    }
    void SetupWindow() override {
        TWindow::SetupWindow();
        tip->SetDelayTime(TTDT_AUTOMATIC, 200);
        tip->AddTool(TToolInfo(*this, 100, {50, 50, 150, 100}, "山城"));
    }
    bool PreProcessMsg(Message& m) override {
        tip->RelayEvent(m);
        return false;
    }
    TTooltip* tip;
};

}  // namespace

// The tip appears once the pointer has rested 200 ms on the tool, shows the
// tool's text, and goes when the pointer leaves.
TEST_F(TooltipTest, AppearsAfterTheInitialDelay) {
    MapClient map(false);
    map.Create();
    Wm().Activate(&map);
    Settle();
    Move(map.ClientToScreen({60, 60}));
    app->Pump();  // the move, relayed: the delay starts now
    const uint64_t t0 = Now();
    RunUntil(t0 + 199);
    EXPECT_FALSE(map.tip->IsTipShown());
    RunUntil(t0 + 200);
    EXPECT_TRUE(map.tip->IsTipShown());
    EXPECT_EQ(map.tip->TipText(), "山城");
    EXPECT_EQ(Wm().Active(), &map);  // showing the tip activates nothing
    // The tip does not take the pointer from the window under it.
    const TPoint onTip = map.tip->GetWindowRect().TopLeft() + TPoint{2, 2};
    EXPECT_NE(Wm().WindowFromPoint(onTip), map.tip);

    Move(map.ClientToScreen({200, 150}));
    Settle();
    EXPECT_FALSE(map.tip->IsTipShown());
    RunUntil(Now() + 1000);
    EXPECT_FALSE(map.tip->IsTipShown());
}

// Over an inactive window a tip shows only when the tooltip is made to show always.
TEST_F(TooltipTest, InactiveOwnerShowsOnlyAlwaysTips) {
    for (const bool always : {false, true}) {
        MapClient map(always);
        map.Create();
        TWindow other(nullptr, "other");
        other.Attr.Style = WS_POPUP | WS_VISIBLE;
        other.Attr.X = 600;
        other.Attr.W = other.Attr.H = 50;
        other.Create();
        Wm().Activate(&other);
        Move(map.ClientToScreen({60, 60}));
        Settle();
        RunUntil(Now() + 300);
        EXPECT_EQ(map.tip->IsTipShown(), always);
    }
}
