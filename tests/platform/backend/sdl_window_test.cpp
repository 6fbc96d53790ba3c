#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/backend/sdl/sdl_backend.h"

namespace {

constexpr TSize kDesktop{1024, 768};

// The real window on SDL's dummy driver, no display needed. Its software renderer keeps what
// was presented, which the offscreen driver's fixed-size GL surface cannot do for a resize.
class SdlWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = CreateSdlBackend("test", kDesktop);
    }
    // Resizes the window and lets the backend see the news, as the loop's next pass would.
    void Resize(TSize to) {
        ResizeSdlWindow(*backend, to);
        std::vector<InputEvent> ignored;
        backend->Poll(ignored);
    }
    std::unique_ptr<Backend> backend;
};

// Every pixel its own colour, so a misplaced or stale frame cannot match.
Surface Pattern() {
    Surface s(kDesktop.cx, kDesktop.cy);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            s.Row(y)[x] =
                TColor(uint8_t(x), uint8_t(y), uint8_t(x / 256 * 64 + y / 256 * 16)).Pixel();
    return s;
}

TEST_F(SdlWindowTest, AResizedWindowShowsTheLastFrameAtTheLargestWholeScale) {
    const Surface desktop = Pattern();
    Resize(kDesktop);
    backend->Present(desktop);
    struct Case {
        TSize window;
        int scale;
    };
    // Each resize shows the frame again without the game presenting a new one.
    for (const Case c :
         {Case{.window = {2048, 1536}, .scale = 2}, Case{.window = {1300, 900}, .scale = 1},
          Case{.window = {2100, 1600}, .scale = 2}, Case{.window = {1024, 768}, .scale = 1},
          Case{.window = {1025, 1600}, .scale = 1}}) {
        SCOPED_TRACE(std::to_string(c.window.cx) + "x" + std::to_string(c.window.cy));
        Resize(c.window);
        const Surface shown = ReadSdlWindow(*backend);
        ASSERT_EQ(shown.Width(), c.window.cx);
        ASSERT_EQ(shown.Height(), c.window.cy);
        const int ox = (c.window.cx - kDesktop.cx * c.scale) / 2;
        const int oy = (c.window.cy - kDesktop.cy * c.scale) / 2;
        int wrong = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                const int dx = (x - ox) / c.scale, dy = (y - oy) / c.scale;
                const bool inside = x >= ox && y >= oy && dx < kDesktop.cx && dy < kDesktop.cy;
                const uint32_t want = inside ? desktop.At(dx, dy) : TColor::Black().Pixel();
                if (shown.At(x, y) != want) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// One-pixel black strokes on white, as in the digits of the palettes: shrunk, each stroke must
// still darken the window where it lies, and blank paper stays white.
TEST_F(SdlWindowTest, AWindowBelowOneToOneKeepsEveryOnePixelStroke) {
    Surface desktop(kDesktop.cx, kDesktop.cy, TColor::White());
    auto stroke = [](int i) { return 8 * i + i % 3; };  // irregular spacing
    for (int i = 0; stroke(i) < kDesktop.cx; ++i)
        desktop.Fill({stroke(i), 0, stroke(i) + 1, 300}, TColor::Black());
    Resize(kDesktop);
    backend->Present(desktop);
    for (const TSize window : {TSize{800, 600}, TSize{640, 480}, TSize{1000, 760}}) {
        SCOPED_TRACE(std::to_string(window.cx) + "x" + std::to_string(window.cy));
        Resize(window);
        const Surface shown = ReadSdlWindow(*backend);
        const double f = std::min(double(window.cx) / kDesktop.cx, double(window.cy) / kDesktop.cy);
        const int ox = (window.cx - int(kDesktop.cx * f)) / 2;
        const int oy = (window.cy - int(kDesktop.cy * f)) / 2;
        const int row = oy + int(150 * f);
        for (int i = 0; stroke(i) < kDesktop.cx; ++i) {
            const int from = ox + int(stroke(i) * f), to = ox + int((stroke(i) + 1) * f);
            int darkest = 255;
            for (int x = from; x <= to && x < window.cx; ++x)
                darkest = std::min<int>(darkest, TColor::FromPixel(shown.At(x, row)).r);
            EXPECT_LT(darkest, 170) << "stroke at " << stroke(i);
        }
        EXPECT_EQ(shown.At(ox + int(512 * f), oy + int(500 * f)), TColor::White().Pixel());
    }
}

}  // namespace
