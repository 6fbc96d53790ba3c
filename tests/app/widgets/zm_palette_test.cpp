/*
 * Checks how a palette shares two variables with its creator, the open flag and the saved place,
 * from creation through moves to destruction. Open hands both to ZmPalette, which updates them as
 * the window changes, so the tests compare pos and open after each action.
 */
#include "app/widgets/zm_palette.h"

#include <gtest/gtest.h>

#include "platform/ui/message_box.h"
#include "platform/ui/ui_fixture.h"
#include "support/program_dir.h"

namespace {

class ZmPaletteTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        owner.Attr.Style = WS_POPUP | WS_VISIBLE;
        owner.Attr.X = 40;
        owner.Attr.Y = 30;
        owner.Attr.W = owner.Attr.H = 500;
        owner.Create();
        MessageBoxLog().clear();
    }
    ZmPalette* Open(const WindowPos& saved) {
        pos = saved;
        auto* p =
            new ZmPalette(&owner, "年度", new ZmClient(nullptr, 100, 20, &kMissing), open, pos);
        p->Create();
        return p;
    }
    // The fresh program directory holds no such file, so a palette opened here takes the
    // missing-file road; the last two strings are the box's text and caption.
    static constexpr BackgroundFile kMissing{".\\GF\\YearBg.bmp", "GF\\YearBg.bmp",
                                             "No file find!!"};
    ScopedProgramDir programDir{"palette"};
    TWindow owner{nullptr};
    uint8_t open = 0;
    WindowPos pos;
};

// Without a saved place the palette takes its default and saves it; a saved place is used as it
// is; every move is saved; closing deletes the palette and clears its flag.
TEST_F(ZmPaletteTest, PlaceOpenFlagAndClose) {
    // {0, 0} stands for no saved place; the default is the owner's corner, 40, 30.
    ZmPalette* p = Open({0, 0});
    EXPECT_EQ(open, 1);
    EXPECT_EQ(p->GetWindowRect().TopLeft(), (TPoint{40, 30}));
    EXPECT_EQ(pos.x, 40);
    EXPECT_EQ(pos.y, 30);
    EXPECT_EQ(p->GetClientWindow()->GetClientRect().Size(), (TSize{100, 20}));
    p->MoveWindow(300, 250, p->Attr.W, p->Attr.H);
    EXPECT_EQ(pos.x, 300);
    EXPECT_EQ(pos.y, 250);
    p->PostMessage(WM_CLOSE);
    // The posted close is handled here and deletes p, which must not be used until it is set
    // again.
    Settle();
    EXPECT_EQ(open, 0);

    p = Open({123, 45});
    EXPECT_EQ(p->GetWindowRect().TopLeft(), (TPoint{123, 45}));
    delete p;
    EXPECT_EQ(open, 0);
}

TEST_F(ZmPaletteTest, MissingBackgroundShowsItsBoxAndBuildsOn) {
    ZmPalette* p = Open({0, 0});
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].text, "GF\\YearBg.bmp");
    EXPECT_EQ(MessageBoxLog()[0].caption, "No file find!!");
    EXPECT_TRUE(p->IsWindow());
    delete p;
}

}  // namespace
