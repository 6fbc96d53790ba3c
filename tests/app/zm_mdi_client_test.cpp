#include "app/zm_mdi_client.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/window_settings.h"
#include "data/data_file.h"
#include "data/game_records.h"
#include "platform/gfx/dib.h"
#include "platform/ui/mdi.h"
#include "support/headless_test.h"
#include "support/program_dir.h"

namespace {

void WriteBmp(const char* path, const TDib& dib) {
    std::filesystem::create_directories("RES");
    const auto bytes = EncodeBmp(dib);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class ZmMDIClientTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        TDib carrier(1, 1, 146);
        WriteBmp("RES/1.BMP", carrier);
        // A 48 x 32 wallpaper: index 7 everywhere, its colour taken from the game palette.
        TDib wall(48, 32, 256);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) wall.Row(y)[x] = 150;  // base colour green
        WriteBmp("RES/78.BMP", wall);
    }
    ScopedProgramDir dir{"mdi_client"};
};

TEST_F(ZmMDIClientTest, WallpaperCoversPartialTilesAndPlainErases) {
    auto* client = new TZmMDIClient;
    TDecoratedMDIFrame frame("frame", *client);
    frame.Attr.Style &= ~WS_VISIBLE;
    frame.Attr.W = 300;
    frame.Attr.H = 200;
    ASSERT_TRUE(frame.Create());
    frame.Show(SW_SHOW);
    ASSERT_TRUE(client->IsCreated());
    // The map child would cover the corner we look at.
    Settings.MainMapFrame->Show(SW_HIDE);
    TWindowManager& wm = Platform::Get().Windows();
    wm.Compose();
    // The client is not a multiple of 48 x 32: its last pixel still shows wallpaper.
    const TPoint corner = client->ClientToScreen(
        {client->GetClientRect().right - 1, client->GetClientRect().bottom - 1});
    EXPECT_EQ(TColor::FromPixel(wm.Desktop().At(corner.x, corner.y)), TColor(64, 144, 64));

    Display.WallpaperPattern = -1;  // plain: the default background
    client->Invalidate();
    wm.Compose();
    EXPECT_EQ(TColor::FromPixel(wm.Desktop().At(corner.x, corner.y)), client->BkgndColor);
    Display.WallpaperPattern = 0;
    frame.Destroy();
}

TEST_F(ZmMDIClientTest, IdlePassesRunStepsOnlyWhileCreated) {
    auto* client = new TZmMDIClient;
    client->IdleAction(0);
    EXPECT_EQ(client->MainCommand.Code(), -1);  // not created: no step ran
    TDecoratedMDIFrame frame("frame", *client);
    ASSERT_TRUE(frame.Create());
    EXPECT_TRUE(client->IdleAction(0));
    EXPECT_EQ(uint32_t(client->MainCommand.Code()), uint32_t(StepResetTurn));
    frame.Destroy();
}

// The file layer suspends the sequencer only when nobody did, and resumes only what it suspended.
TEST_F(ZmMDIClientTest, FileCallsKeepTheSequencerAsTheyFoundIt) {
    TZmMDIClient client;
    Settings.TheMdiClient = &client;
    std::ofstream("F.BIN") << "abcd";
    char buf[4];
    client.MainCommand.Next();
    ReadDataFile(".\\F.BIN", buf, 4, sizeof buf);
    EXPECT_TRUE(client.MainCommand.IsState(2));
    EXPECT_EQ(uint32_t(client.MainCommand.Code()), uint32_t(StepResetTurn));
    client.MainCommand.Suspend();  // inside a game step
    ReadDataFile(".\\F.BIN", buf, 4, sizeof buf);
    EXPECT_TRUE(client.MainCommand.IsState(1));
    Settings.TheMdiClient = nullptr;
}

}  // namespace
