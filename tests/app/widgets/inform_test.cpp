/*
 * Runs the popup and its wait variant modally and checks when they close and where they stand. The
 * first callable given to DuringModal acts on loop passes while the window is up; the second
 * starts the modal loop. Checks after Execute see the closed window.
 */
#include "app/widgets/inform.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/gfx/dc.h"
#include "platform/ui/ui_fixture.h"

namespace {

class InformTest : public UiTest {};

struct PauseCase {
    const char* what;
    int32_t countdown;
    uint8_t closeOnClick;
    std::optional<uint64_t> releaseAt;  // ms after the start
    uint64_t closesAt;
};

// On the virtual clock: n ticks last n + 2 ticks; a release takes effect at the next tick, but
// never before the third. Without a countdown the popup still closes at a release.
TEST_F(InformTest, WaitWindowClosesOnTheTicks) {
    // A tick is 100 ms, so a countdown of 20 lasts 22 ticks, 2200 ms. A release at 150 ms would
    // close at 200, but the third tick holds it to 300; one at 1050 closes at 1100.
    const PauseCase cases[] = {
        {.what = "countdown 20",
         .countdown = 20,
         .closeOnClick = 1,
         .releaseAt = std::nullopt,
         .closesAt = 2200},
        {.what = "countdown 1",
         .countdown = 1,
         .closeOnClick = 1,
         .releaseAt = std::nullopt,
         .closesAt = 300},
        {.what = "release at 150 ms",
         .countdown = 20,
         .closeOnClick = 1,
         .releaseAt = 150,
         .closesAt = 300},
        {.what = "release at 250 ms",
         .countdown = 20,
         .closeOnClick = 1,
         .releaseAt = 250,
         .closesAt = 300},
        {.what = "release at 1050 ms",
         .countdown = 20,
         .closeOnClick = 1,
         .releaseAt = 1050,
         .closesAt = 1100},
        {.what = "right release",
         .countdown = 20,
         .closeOnClick = 1,
         .releaseAt = 50,
         .closesAt = 300},
        {.what = "release ignored",
         .countdown = 20,
         .closeOnClick = 0,
         .releaseAt = 150,
         .closesAt = 2200},
        {.what = "no countdown, release at 650 ms",
         .countdown = -1,
         .closeOnClick = 1,
         .releaseAt = 650,
         .closesAt = 700},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.what);
        WaitWindow pause(nullptr);
        SetInformCountdown(&pause, c.countdown);
        SetInformCloseOnClick(&pause, c.closeOnClick);
        const uint64_t start = Now();
        bool released = !c.releaseAt;
        // The limit gives the loop a pass at the release time itself, between two ticks, so that
        // the hook can inject the release there.
        if (c.releaseAt) backend->SetWaitLimit(start + *c.releaseAt);
        DuringModal(
            [&](int) {
                // The flag is tested first: it starts true when there is no release time, so the
                // empty optional is not read.
                if (released || Now() < start + *c.releaseAt) return;
                released = true;
                backend->SetWaitLimit(0);
                // The button is chosen by the case's label; renaming that case would turn it into
                // a left release.
                const int button = std::string(c.what) == "right release" ? 1 : 0;
                backend->Inject({InputEvent::ButtonUp, {900, 700}, button});
            },
            [&] { EXPECT_EQ(pause.Execute(), 0); });
        // Clears the limit even if the popup closed before its release was injected.
        backend->SetWaitLimit(0);
        EXPECT_EQ(Now() - start, c.closesAt);
        EXPECT_FALSE(pause.IsWindow());
        EXPECT_EQ(Wm().Capture(), nullptr);
    }
}

// A popup with text is as large as its text and centred on its parent; a wait window shows
// nothing.
TEST_F(InformTest, PlacementAndVisibility) {
    TWindow owner(nullptr);
    owner.Attr.Style = WS_POPUP | WS_VISIBLE;
    owner.Attr.X = 100;
    owner.Attr.Y = 50;
    owner.Attr.W = 400;
    owner.Attr.H = 300;
    owner.Create();
    Inform popup(&owner, "兵が足りません", TColor::White(), TColor(0, 0, 128));
    WaitWindow pause(&owner);
    TSize textSize;
    DuringModal(
        [&](int pass) {
            if (pass != 1) return;
            textSize = popup.Client()->GetClientRect().Size();
            const TRect r = popup.GetWindowRect();
            // The halves round down: a width of 121 puts the left edge at 100 + 279 / 2 = 239.
            EXPECT_EQ(r.left, 100 + (400 - r.Width()) / 2);
            EXPECT_EQ(r.top, 50 + (300 - r.Height()) / 2);
            EXPECT_TRUE(popup.IsWindowVisible());
        },
        [&] { popup.Execute(); });
    Surface scratch(1, 1);
    const TSize extent = TDC(scratch, {}, scratch.Bounds()).GetTextExtent("兵が足りません");
    // Rules out a match between two empty sizes, since textSize stays at its default until the
    // hook fills it.
    EXPECT_GT(extent.cx, 0);
    EXPECT_EQ(textSize, extent);
    DuringModal(
        [&](int pass) {
            if (pass == 1) {
                EXPECT_FALSE(pause.IsWindowVisible());
            }
        },
        [&] { pause.Execute(); });
    EXPECT_EQ(pause.Client()->GetClientRect().Size(), (TSize{}));
}

}  // namespace
