#include "app/widgets/mc_select_yn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/widgets/dialog_fixture.h"
#include "app/widgets/mbutton.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "platform/gfx/font.h"
#include "platform/gfx/palette.h"
#include "support/golden.h"

namespace {

// The question over the common background, with its four button faces and the game's font.
class McSelectYNTest : public DialogTest {
  protected:
    McSelectYNTest() : DialogTest("select_yn") {}
    void SetUp() override {
        DialogTest::SetUp();
        const uint8_t faceColour[4] = {10, 60, 120, 200};
        for (int i = 0; i < 4; ++i)
            WritePicture("RES/" + std::to_string(309 + i) + ".BMP",
                         PlainPicture(88, 24, faceColour[i]));
    }
    // Runs the question, doing `during` on each loop pass.
    int Ask(McSelectYN& q, const std::function<void(int)>& during) {
        int result = -1;
        DuringModal(during, [&] { result = q.Execute(); });
        return result;
    }
    TPoint Centre(TWindow* w) { return w->ClientToScreen({44, 12}); }
};

// Lines start at y 26 for one line, 14 and 34 for two, 4, 24 and 44 for three, each centred
// on x 160 by its byte length.
TEST_F(McSelectYNTest, LineLayoutsMatchGoldens) {
    const struct {
        const char* text;
        const char* golden;
    } cases[] = {
        {.text = "ゲームを終了してもよろしいですか？", .golden = "app/widgets/golden/select_yn_1"},
        {.text = "スロット3に保存します\nよろしいですか？",
         .golden = "app/widgets/golden/select_yn_2"},
        {.text = "森川家より使者が来ました\n同盟を結びますか？\n(3年間)",
         .golden = "app/widgets/golden/select_yn_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        McSelectYN q(nullptr, "確認");
        q.SetText(c.text, 309, 310, 311, 312);
        Surface shot;
        Ask(q, [&](int pass) {
            if (pass == 3) {
                Wm().Compose();
                const TRect r = q.GetWindowRect();
                shot.Resize(r.Width(), r.Height());
                shot.Blit(Wm().Desktop(), r, {0, 0});
            }
            if (pass == 4) q.noButton->Click();
        });
        ExpectMatchesGolden(shot, c.golden);
    }
}

TEST_F(McSelectYNTest, TextIsCutToThreeLinesOf159Bytes) {
    McSelectYN q(nullptr, "確認");
    // 158 bytes and a two-byte character: the character does not fit and goes whole.
    const std::string longLine = std::string(158, 'a') + "兵";
    q.SetText(longLine + "\n2\n3\n4", 395, 396, 397, 398);
    EXPECT_EQ(q.lineIndex, 2);
    EXPECT_EQ(q.lines[0], std::string(158, 'a'));
    EXPECT_EQ(q.lines[2], "3");
    q.SetText(std::string(200, 'b'), 309, 310, 311, 312);
    EXPECT_EQ(q.lineIndex, 0);
    EXPECT_EQ(q.lines[0], std::string(159, 'b'));
}

// 決定 answers 1, 中止 2; Alt+F4 leaves the question open, and clicks never give the buttons the
// focus.
TEST_F(McSelectYNTest, AnswersAndAltF4) {
    {
        McSelectYN q(nullptr, "確認");
        EXPECT_EQ(Ask(q,
                      [&](int pass) {
                          if (pass == 2) ClickAt(Centre(q.yesButton));
                      }),
                  1);
        EXPECT_NE(Wm().Focus(), q.yesButton);
    }
    {
        McSelectYN q(nullptr, "確認");
        EXPECT_EQ(Ask(q,
                      [&](int pass) {
                          if (pass == 2) ClickAt(Centre(q.noButton));
                      }),
                  2);
        EXPECT_NE(Wm().Focus(), q.noButton);
    }
    {
        McSelectYN q(nullptr, "確認");
        bool openAfterAltF4 = false;
        EXPECT_EQ(Ask(q,
                      [&](int pass) {
                          if (pass == 2) Key(VK_F4, true);
                          if (pass == 8) {
                              openAfterAltF4 = q.IsWindow() && q.IsModalRunning();
                              ClickAt(Centre(q.noButton));
                          }
                      }),
                  2);
        EXPECT_TRUE(openAfterAltF4);
    }
}

}  // namespace
