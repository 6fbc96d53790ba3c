#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "platform/gfx/dib.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_fixture.h"
#include "support/game_globals_guard.h"
#include "support/program_dir.h"

// Writes an 8-bit picture file (a program-directory path with "/").
inline void WritePicture(const std::string& path, const TDib& dib) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const std::vector<uint8_t> bytes = EncodeBmp(dib);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A picture of one colour index whose colour table is a grey ramp with the index in red.
inline TDib PlainPicture(int w, int h, uint8_t index) {
    TDib d(w, h);
    for (int i = 0; i < 256; ++i) d.SetColor(i, TColor(uint8_t(i), uint8_t(i / 2), uint8_t(i / 2)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) d.Row(y)[x] = uint8_t(index + (x / 8 + y / 8) % 2);
    return d;
}

// The game's main screen in a fresh program directory: the MDI client with
// its national map inside a main frame, the sequencer held so no game step
// runs. The game's globals start from their initial values.
class GameScreenTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        WritePicture("RES/1.BMP", PlainPicture(1, 1, 0));
        WritePicture("RES/78.BMP", PlainPicture(48, 32, 40));
        WritePicture("GF/CmnBg.bmp", PlainPicture(640, 480, 60));
        client = new TZmMDIClient;
        Settings.TheMdiClient = client;
        client->MainCommand.Suspend();
        frame = new TDecoratedMDIFrame("main", *client);
        frame->Attr.X = 20;
        frame->Attr.Y = 10;
        frame->Attr.W = 700;
        frame->Attr.H = 560;
        ASSERT_TRUE(frame->Create());
        Settle();
        MessageBoxLog().clear();
    }
    void TearDown() override {
        delete frame;
        UiTest::TearDown();
    }

    GameGlobalsGuard globals;
    ScopedProgramDir programDir{"screen"};
    TZmMDIClient* client = nullptr;
    TDecoratedMDIFrame* frame = nullptr;
};
