// The national map over pictures drawn from our own province raster, with a generated scenario's
// records: provinces coloured by one house's shares, and the tip of a province.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "app/game_screen_fixture.h"
#include "data/game_records.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/window_manager.h"
#include "screen/main_map.h"
#include "screen/province_colouring.h"
#include "support/golden.h"

namespace {

constexpr uint8_t kSea = 0xFF;
// Picture indices: sea, then the looks of overlay sets 0-3.
constexpr uint8_t kSeaIndex = 1, kLookIndex[4] = {2, 3, 4, 5};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The file must be exactly as long as the destination. A missing file reads as an empty string, so
// it gives false and leaves the array untouched.
bool ReadRecords(const std::string& path, void* data, size_t bytes) {
    const std::string file = ReadAll(path);
    if (file.size() != bytes) return false;
    std::memcpy(data, file.data(), bytes);
    return true;
}

TDib WithColours(TDib dib) {
    const TColor colours[] = {{0, 0, 0},      {40, 70, 140}, {200, 190, 150},
                              {230, 170, 90}, {200, 60, 50}, {90, 150, 80}};
    for (int i = 0; i < 6; ++i) dib.SetColor(i, colours[i]);
    return dib;
}

class NationalMapShotTest : public GameScreenTest {
  protected:
    // The pictures go to disk before GameScreenTest::SetUp, because the map client exists when
    // that returns and loads its pieces while being constructed. The scenario's records come after
    // it and replace whatever it left in the arrays.
    void SetUp() override {
        const std::string raster = ReadAll(ORVANTI_BUILD_DIR "/generated/province_map_640x475.raw");
        ASSERT_EQ(raster.size(), 640u * 475);
        // Rows run from the top: (1, 2) is byte 2 * 640 + 1 = 1281. Without the cast, a sea byte
        // would read as -1 where char is signed and never equal kSea.
        const auto at = [&](int x, int y) { return uint8_t(raster[size_t(y) * 640 + x]); };
        TDib base(640, 475);
        for (int y = 0; y < 475; ++y)
            for (int x = 0; x < 640; ++x)
                base.Row(y)[x] = at(x, y) == kSea ? kSeaIndex : kLookIndex[0];
        WritePicture("MAP/Map000.bmp", WithColours(base));
        for (int p = 0; p < kKuniCount; ++p) {
            const TRect r = ProvinceRect(p);
            for (int set = 0; set < 4; ++set) {
                // Province rectangles can overlap, so a piece keeps only the pixels whose raster
                // byte is p; sea and neighbours become transparent.
                TDib piece(r.Width(), r.Height());
                for (int y = 0; y < r.Height(); ++y)
                    for (int x = 0; x < r.Width(); ++x)
                        piece.Row(y)[x] =
                            at(r.left + x, r.top + y) == p ? kLookIndex[set] : kOverlayTransparent;
                char path[32];
                std::snprintf(path, sizeof path, "MAP/MAP%d_%02d.BMP", set, p);
                WritePicture(path, piece);
            }
        }
        GameScreenTest::SetUp();
        const std::string scenario = ORVANTI_BUILD_DIR "/game/DA/";
        ASSERT_TRUE(ReadRecords(scenario + "KUNI.BIN", Kuni, sizeof Kuni));
        ASSERT_TRUE(ReadRecords(scenario + "SIROB.BIN", Siro, sizeof Siro));
        ASSERT_TRUE(ReadRecords(scenario + "DAIMYO.BIN", Daim, sizeof Daim));
        frame->MoveWindow(0, 0, 760, 620);
        Settle();
        map = MainMapClient();
        ASSERT_EQ(map->GetClientRect().Size(), (TSize{640, 475}));
        // A piece that fails to load raises a message box, so an empty log shows that all four
        // sets were found.
        EXPECT_TRUE(MessageBoxLog().empty());
    }
    Surface MapOnDesktop() {
        Wm().Compose();
        const TPoint o = map->ClientToScreen({0, 0});
        Surface shot(640, 475);
        shot.Blit(Wm().Desktop(), {o.x, o.y, o.x + 640, o.y + 475}, {0, 0});
        return shot;
    }
    McMainMapClient* map = nullptr;
};

TEST_F(NationalMapShotTest, ProvincesColouredAndTheirTip) {
    // The house is taken from a castle of province 30, so the colouring concerns the same province
    // whose tip is checked below.
    const uint8_t house = Siro[Kuni[30].firstCastle].owner;
    ASSERT_LT(house, kDaimCount);
    ColourProvincesByMode(house, 1);
    TPoint land;
    ASSERT_TRUE(ProvinceLandPoint(map, 30, land));
    Move(map->ClientToScreen(land));
    // The move must be handled before the clock runs on, because the tip's 200 ms count from it.
    app->Pump();
    RunUntil(Now() + 200);
    ASSERT_TRUE(map->Tooltip()->IsTipShown());
    EXPECT_EQ(map->Tooltip()->TipText(), std::string(Kuni[30].name, strnlen(Kuni[30].name, 7)));
    ExpectMatchesGolden(MapOnDesktop(), "screen/golden/national_map");
}

}  // namespace
