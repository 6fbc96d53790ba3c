/*
 * Sets up the palette, background and font that tests of small windows draw with. SetUp hangs them
 * on the Display and Settings globals, which get raw pointers while the fixture keeps ownership.
 */
#pragma once

#include <memory>
#include <string>

#include "app/game_screen_fixture.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "platform/gfx/font.h"
#include "platform/gfx/palette.h"
#include "support/game_globals_guard.h"

// A small window's surroundings in a fresh program directory: the common background picture
// in the game palette and the game's normal font.
class DialogTest : public UiTest {
  protected:
    explicit DialogTest(const std::string& directory) : programDir(directory) {}
    void SetUp() override {
        UiTest::SetUp();
        PALETTEENTRY entries[TPalette::kEntries];
        for (int i = 0; i < TPalette::kEntries; ++i)
            entries[i] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
        palette = std::make_unique<TPalette>(entries, TPalette::kEntries);
        background = std::make_unique<BitMap8>(".\\GF\\CMNBG.BMP");
        BitMap8::CopyPalette(*background, 0, *palette, 0, TPalette::kEntries);
        Display.GamePalette = palette.get();
        Display.FontNormal = &font;
        Settings.CommonBackground = background.get();
    }

    GameGlobalsGuard globals;
    ScopedProgramDir programDir;
    // Members initialise in declaration order: this writes the picture after programDir is set up
    // and before SetUp loads it.
    bool written = [] {
        WritePicture("GF/CmnBg.bmp", PlainPicture(640, 480, 30));
        return true;
    }();
    TFont font{"ＭＳ ゴシック", 16, 400, true};
    std::unique_ptr<TPalette> palette;
    std::unique_ptr<BitMap8> background;
};
