/*
 * Opens EvPalette windows over a prepared game palette and checks where they land, which palette
 * entries a loaded bitmap takes over and what appears when there is no bitmap. Placement goes
 * through Placed(), which sets the option, creates a window and reads back its rectangle, with or
 * without a message palette open. The colour checks rely on SetUp() giving the game palette
 * recognisable values, so that a changed entry stands out.
 */
#include "screen/event_picture.h"

#include "app/game_screen_fixture.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "platform/gfx/palette.h"
#include "screen/message_line.h"

namespace {

class EventPicture : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        PALETTEENTRY entries[TPalette::kEntries];
        // Red holds the entry's own index and green is 1, which tells an overwritten entry from
        // one left alone.
        for (int i = 0; i < TPalette::kEntries; ++i) entries[i] = {uint8_t(i), 1, 2, 0};
        palette = std::make_unique<TPalette>(entries, TPalette::kEntries);
        Display.GamePalette = palette.get();
    }
    void OpenMessagePalette(int x, int y) {
        Settings.PalettePos[PosMessage] = {x, y};
        WindowSlots[SlotMessage] = OpenPalette<MsgPalette>(*client);
    }
    // Option 0 asks for the place below the message palette, 1 for the place above it. The window
    // is gone on return, so only its rectangle is handed back.
    TRect Placed(int option) {
        Settings.EventPicturePos = option;
        EvPalette w(client, 0, "");
        w.Create();
        return w.GetWindowRect();
    }

    std::unique_ptr<TPalette> palette;
};

TEST_F(EventPicture, SitsBelowOrAboveTheMessageLine) {
    // Without a saved message position the picture takes the MDI client's corner.
    EXPECT_EQ(Placed(0).TopLeft(), client->GetWindowRect().TopLeft());

    OpenMessagePalette(100, 300);
    ASSERT_TRUE(Settings.MsgPaletteOpen);
    const TRect msg = WindowSlots[SlotMessage]->GetWindowRect();
    ASSERT_EQ(msg.TopLeft(), TPoint(100, 300));
    const TRect below = Placed(0), above = Placed(1);
    EXPECT_EQ(below.left, 100);
    EXPECT_EQ(below.top, msg.bottom);
    EXPECT_EQ(above.left, 100);
    EXPECT_EQ(above.bottom, msg.top);
    EXPECT_EQ(above.Width(), below.Width());

    // Closing clears MsgPaletteOpen but the saved position stays, so both options now meet at y =
    // 300: one picture starts there, the other ends there.
    delete WindowSlots[SlotMessage];
    WindowSlots[SlotMessage] = nullptr;
    ASSERT_FALSE(Settings.MsgPaletteOpen);
    EXPECT_EQ(Placed(0).top, 300);  // the closed palette adds no height
    EXPECT_EQ(Placed(1).bottom, 300);
}

// Under a message palette moved low, or above one moved high, the picture still opens whole on
// the desktop.
TEST_F(EventPicture, OpensOnTheDesktopNextToAMessagePaletteAtItsEdge) {
    const TSize desk = Wm().DesktopSize();
    OpenMessagePalette(desk.cx - 100, desk.cy - 30);  // itself kept on the desktop
    const TRect msg = WindowSlots[SlotMessage]->GetWindowRect();
    EXPECT_EQ(msg.right, desk.cx);
    EXPECT_EQ(msg.bottom, desk.cy);
    // The message palette already reaches the bottom edge, so the picture is moved up until it
    // ends at desk.cy too, overlapping the palette.
    const TRect below = Placed(0);
    EXPECT_EQ(below.bottom, desk.cy);
    EXPECT_EQ(below.left, msg.left);
    delete WindowSlots[SlotMessage];
    OpenMessagePalette(5, 4);
    // Directly above y = 4 the picture would start off the desktop, so its top is held at 0 while
    // x stays 5.
    EXPECT_EQ(Placed(1).TopLeft(), TPoint(5, 0));
    delete WindowSlots[SlotMessage];
    WindowSlots[SlotMessage] = nullptr;
}

TEST_F(EventPicture, ThePicturesColoursTakeOnlyTheReservedEntries) {
    TDib file(kEventPictureWidth, kEventPictureHeight);
    for (int i = 0; i < 256; ++i) file.SetColor(i, TColor(uint8_t(255 - i), uint8_t(i), 77));
    for (int y = 0; y < kEventPictureHeight; ++y)
        for (int x = 0; x < kEventPictureWidth; ++x) file.Row(y)[x] = uint8_t((x + y) % 64);
    WritePicture("EVENT/E2.BMP", file);

    // Event number 1 loads E2.BMP: the number in the file name is one higher.
    EvPalette w(client, 1, "");
    ASSERT_TRUE(w.Create());
    EvClient* c = w.Client();
    ASSERT_NE(c->Picture(), nullptr);
    EXPECT_TRUE(c->Text().empty());
    EXPECT_EQ(c->GetClientRect().Width(), kEventPictureWidth);
    EXPECT_EQ(c->GetClientRect().Height(), kEventPictureHeight);
    EXPECT_EQ(c->Picture()->Row(10)[20], 30);
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& e = palette->Entry(i);
        // Reserved entry kEventPaletteFirst + k takes the file's colour k, so k = 30 gives red 225
        // and green 30. The bitmap's own table still counts from 0, and its pixel values are not
        // shifted.
        if (i >= kEventPaletteFirst && i < kEventPaletteFirst + kEventPaletteCount) {
            const int k = i - kEventPaletteFirst;
            EXPECT_EQ(e.peRed, 255 - k);
            EXPECT_EQ(e.peGreen, k);
            EXPECT_EQ(e.peFlags, PC_NOCOLLAPSE);
            EXPECT_EQ(c->Picture()->GetColor(k), TColor(uint8_t(255 - k), uint8_t(k), 77));
        } else {
            EXPECT_EQ(e.peRed, i) << i;  // the rest of the game palette is untouched
            EXPECT_EQ(e.peFlags, 0);
        }
    }
    // The file gave colour 64 as (191, 64, 77), so black shows that it was not carried over.
    EXPECT_EQ(c->Picture()->GetColor(64), TColor::Black());
}

TEST_F(EventPicture, AMissingPictureShowsTheTitleInstead) {
    EvPalette w(client, 2, "");
    ASSERT_TRUE(w.Create());
    EXPECT_EQ(w.Client()->Picture(), nullptr);
    EXPECT_EQ(w.Client()->Text(), "ｲﾍﾞﾝﾄ [旱魃]");
    EXPECT_TRUE(MessageBoxLog().empty());
    // Green is still the 1 from SetUp(), so the failed load left this reserved entry alone.
    EXPECT_EQ(palette->Entry(kEventPaletteFirst).peGreen, 1);
}

}  // namespace
