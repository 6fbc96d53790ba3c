/*
 * Paints one window with several fonts on the headless backend and compares the whole desktop with
 * a golden image. The platform starts first, then come the application and the window. Pump and
 * Compose run before the comparison, so that it sees the painted window.
 */
#include <gtest/gtest.h>

#include "platform/backend/headless/headless_backend.h"
#include "platform/core/application.h"
#include "platform/core/platform.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/ui/window.h"
#include "support/golden.h"

namespace {

// A window with the game's three text sizes, bold and vertical text.
class TextSampleWindow : public TWindow {
  public:
    // At (10, 10) and 320 x 150, the window leaves a ten-pixel margin on every side of the 340 x
    // 170 desktop, so the image also shows its edges.
    TextSampleWindow() : TWindow(nullptr, "text") {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.X = 10;
        Attr.Y = 10;
        Attr.W = 320;
        Attr.H = 150;
        BkgndColor = TColor(0, 0, 128);
    }
    // Font, colours and background mode stay set from one TextOut to the next, so the order
    // matters: the second and third lines are white only because the first one set it.
    void Paint(TDC& dc, bool, TRect&) override {
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(TColor::White());
        dc.SelectFont(large);
        dc.TextOut(4, 4, "Orvanti ～Zemlora～");
        dc.SelectFont(normal);
        dc.TextOut(4, 28, "第12軍団 兵 300 ｷｬﾝｾﾙ");
        dc.SelectFont(small);
        dc.TextOut(4, 48, "天正10年（1582） 秋、桂木家の軍備思考中");
        dc.SelectFont(bold);
        dc.SetTextColor(TColor(208, 208, 0));
        dc.TextOut(4, 64, "関白に任命されました");
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(TColor::Black());
        dc.SetTextColor(TColor(220, 220, 240));
        dc.SelectFont(vertical);
        dc.TextOut(310, 4, "桶狭間の戦い 1560");
        dc.SelectFont(proportional);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(TColor::White());
        dc.TextOut(4, 100, "保存シナリオの継続 Level");
    }

  private:
    TFont large{"ＭＳ ゴシック", 20, 400, true};
    TFont normal{"ＭＳ ゴシック", 16, 400, true};
    TFont small{"ＭＳ ゴシック", 12, 400, true};
    TFont bold{"ＭＳ ゴシック", 16, 700, true};
    // The leading @ is the Windows convention for a face's vertical form.
    TFont vertical{"@ＭＳ ゴシック", 18, 600, true};
    TFont proportional{"ＭＳ Ｐゴシック", 16};
};

TEST(TextWindow, ScreenshotMatchesGolden) {
    Platform::Start(std::make_unique<HeadlessBackend>(), {340, 170});
    {
        // The inner scope destroys the window and then the application before Platform::Stop()
        // runs.
        TApplication app("text");
        TextSampleWindow w;
        ASSERT_TRUE(w.Create());
        app.Pump();
        Platform::Get().Windows().Compose();
        ExpectMatchesGolden(Platform::Get().Windows().Desktop(), "platform/gfx/golden/text_window");
    }
    Platform::Stop();
}

}  // namespace
