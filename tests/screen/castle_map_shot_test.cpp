// The castle map at the reduced scale over the generated map picture and icon sheet, with a
// generated scenario's castles as one house sees them, some of them under attack, some
// silhouetted or crossed out as a command shows them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game_screen_fixture.h"
#include "data/castle_relations.h"
#include "data/game_records.h"
#include "platform/ui/window_manager.h"
#include "screen/castle_icons.h"
#include "screen/sub_map.h"
#include "support/golden.h"

namespace {

// Succeeds only if the file supplies all the bytes asked for. A missing file counts as zero bytes
// read, a longer one passes, and a short one leaves its part in the array.
bool ReadRecords(const std::filesystem::path& path, void* data, size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    in.read(static_cast<char*>(data), std::streamsize(bytes));
    return size_t(in.gcount()) == bytes;
}

class CastleMapShotTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // copy_file needs an existing directory and throws if the target is already there.
        std::filesystem::create_directories("MAP");
        std::filesystem::copy_file(game / "MAP/SubMapS.bmp", "MAP/SubMapS.bmp");
        std::filesystem::copy_file(game / "RES/8.BMP", "RES/8.BMP");
        ASSERT_TRUE(ReadRecords(game / "DA/KUNI.BIN", Kuni, sizeof Kuni));
        ASSERT_TRUE(ReadRecords(game / "DA/SIROB.BIN", Siro, sizeof Siro));
        ASSERT_TRUE(ReadRecords(game / "DA/DAIMYO.BIN", Daim, sizeof Daim));
        ASSERT_TRUE(ReadRecords(game / "DA/GUNDAN.BIN", Gun, sizeof Gun));
    }
    void TearDown() override {
        delete WindowSlots[SlotSubMapFrame];
        GameScreenTest::TearDown();
    }
    const std::filesystem::path game = ORVANTI_BUILD_DIR "/game";
};

TEST_F(CastleMapShotTest, ProvinceOnTheReducedMap) {
    const KuniData& k = Kuni[30];
    const uint8_t house = Siro[k.firstCastle].owner;
    // The relations are seen from a real house, so the first castle must not be independent.
    ASSERT_LT(house, kDaimCount);
    MarkCastleRelations(house);
    Siro[k.firstCastle].attackers[0] = 70;
    Siro[k.lastCastle].pickMark = PickSilhouette;
    // Needs a castle strictly between the two ends: with castles 10 and 11, first + 1 would be 11
    // and the cross would replace its silhouette.
    if (k.lastCastle > k.firstCastle + 1) Siro[k.firstCastle + 1].pickMark = 2;

    Settings.SubMapSmall = 1;
    OpenSubMap(*client)->MoveWindow(0, 0, 520, 420);
    McSubMapClient* map = SubMapClient();
    ASSERT_NE(map->Picture(), nullptr);
    map->ShowProvinceOnSubMap(30);
    Settle();
    EXPECT_TRUE(MessageBoxLog().empty());
    // The desktop surface has to be composed before it is copied.
    Wm().Compose();
    const TRect c = map->GetClientRect();
    const TPoint o = map->ClientToScreen({0, 0});
    Surface shot(c.Width(), c.Height());
    // Only the client area, moved to screen coordinates, is compared, so the frame and caption
    // cannot affect the golden picture.
    shot.Blit(Wm().Desktop(), {o.x, o.y, o.x + c.Width(), o.y + c.Height()}, {0, 0});
    ExpectMatchesGolden(shot, "screen/golden/castle_map");
}

}  // namespace
