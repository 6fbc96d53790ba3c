/*
 * Battle popups are shown and watched from a callback while they run, which collects their
 * captions and background colours. The checks cover when popups appear at all, which colour goes
 * with which side, and how long a pause lasts. All of it depends on the watch mode in the global
 * Battle, which each test sets before showing anything.
 */
#include "battle/battle_popups.h"

#include "app/widgets/inform.h"
#include "battle_fixture.h"
#include "platform/ui/window_manager.h"

namespace {

struct Shown {
    std::string text;
    TColor back;
};

}  // namespace

class BattlePopupsTest : public BattleTest {
  protected:
    // The popups that `show` runs, in order.
    std::vector<Shown> Run(const std::function<void()>& show) {
        std::vector<Shown> seen;
        DuringModal(
            [&](int) {
                // The callback sees the same popup many times, so a caption equal to the last one
                // is skipped. Two popups in a row with the same text would therefore count as one.
                for (WindowId id : Wm().ModalStack())
                    if (auto* popup = dynamic_cast<Inform*>(Wm().Find(id)))
                        if (seen.empty() || seen.back().text != popup->Client()->GetCaption())
                            seen.push_back(
                                {popup->Client()->GetCaption(), popup->Client()->backColour});
            },
            show, 20000);
        return seen;
    }
};

TEST_F(BattlePopupsTest, NothingShowsWhileThePlayerTakesNoPart) {
    BattleClient* w = OpenWindow();
    Battle.watchMode = WatchNone;
    const std::vector<Shown> seen = Run([&] {
        ShowBattleMessage(w, "text");
        ShowBattlePause(w);
        ShowBattlePauseFor(w, 30);
    });
    EXPECT_TRUE(seen.empty());
}

TEST_F(BattlePopupsTest, MessagesAboutSideOneShowOnMaroon) {
    BattleClient* w = OpenWindow();
    Battle.watchMode = WatchDefending;
    const std::vector<Shown> seen = Run([&] {
        ShowBattleSideMessage(w, 0, "  Name10軍は退却しました");
        ShowBattleSideMessage(w, 1, "side one");
        ShowBattleMessage(w, "plain");
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "Name10軍は退却しました");  // the two leading blanks go
    EXPECT_EQ(seen[0].back, TColor(0, 0, 128));
    EXPECT_EQ(seen[1].back, TColor(128, 0, 0));
    // The colour goes back to navy for a plain message, although BattleMessageSide still holds 1.
    EXPECT_EQ(seen[2].back, TColor(0, 0, 128));
    EXPECT_EQ(BattleMessageSide, 1);
}

TEST_F(BattlePopupsTest, PauseLastsItsTicks) {
    BattleClient* w = OpenWindow();
    Battle.watchMode = WatchAttacking;
    const uint64_t start = Now();
    ShowBattlePauseFor(w, 30);
    EXPECT_GE(Now() - start, 3000u);
    // 30 ticks of 100 make 3000; the extra 400 leaves room for closing the popup.
    EXPECT_LT(Now() - start, 3400u);
}
