#include <gtest/gtest.h>

#include <cstring>

#include "app/game_screen_fixture.h"
#include "app/new_game.h"
#include "app/start_dialogs.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "media/bitmap8.h"
#include "support/generated_scenario.h"
#include "support/golden.h"

namespace {

// The fixed-pitch row dialogs over the generated pictures, with the houses of the
// generated scenarios whose rows are widest: the two long family names, the largest
// kokudaka and three-character family names.
class StartDialogsShotTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        // The last scenario.
        CopyGeneratedDirs(programDir.Path(), {"GF", "RES", "DD"});
        SetScenarioPlayer(programDir.Path() / "DD", kLongHouse);
        LoadGameData(kFirstScenario + 3);
    }
    // The dialog that takes input, as the player sees it, once `run` has opened it.
    Surface Shot(const std::function<void()>& run) {
        Surface shot;
        DuringModal(
            [&](int pass) {
                if (pass == 3) {
                    Wm().Compose();
                    const TRect r = Wm().InputTarget()->GetWindowRect();
                    shot.Resize(r.Width(), r.Height());
                    shot.Blit(Wm().Desktop(), r, {0, 0});
                }
                if (pass == 4) Key(VK_ESCAPE);
            },
            run);
        return shot;
    }

    static constexpr uint8_t kLongHouse = 11;       // 大河内原
    static constexpr uint8_t kOtherLongHouse = 57;  // 高千穂野
    static constexpr uint8_t kLargestHouse = 16;    // 津島田, the largest kokudaka
    static constexpr uint8_t kThreeCharHouse = 53;  // 大分田
};

TEST_F(StartDialogsShotTest, HouseRowsLineUp) {
    // The largest house's home province, its next castles given to the other three.
    const uint8_t province = 16;
    const int first = Kuni[province].firstCastle;
    ASSERT_GE(Kuni[province].lastCastle - first, 3);
    ASSERT_EQ(Siro[first].owner, kLargestHouse);
    Siro[first + 1].owner = kLongHouse;
    Siro[first + 2].owner = kOtherLongHouse;
    Siro[first + 3].owner = kThreeCharHouse;
    ExpectMatchesGolden(Shot([&] { ChooseHouseInProvince(province); }),
                        "app/golden/house_dialog");
}

// The picture dialogs: their faces, labels and headings drawn into the pictures are shown
// at their own size, not stretched by the proportional fonts' dialog units.
TEST_F(StartDialogsShotTest, PictureDialogsShowTheirPicturesWhole) {
    BitMap8 common(".\\GF\\CmnBg.bmp");
    Settings.CommonBackground = &common;
    ExpectMatchesGolden(Shot([] { AskStartChoice(nullptr); }), "app/golden/start_dialog");
    ExpectMatchesGolden(Shot([] { AskDifficulty(); }), "app/golden/difficulty_dialog");
}

TEST_F(StartDialogsShotTest, SlotRowsLineUp) {
    auto save = [](int slot, uint8_t house, uint8_t phase) {
        SlotHeader& h = SlotHeaderCache[slot];
        h = {};
        h.year = SysDat.year;
        h.season = SysDat.season;
        h.phase = phase;
        std::memcpy(h.family, Busyo[Daim[house].head].name, 6);
        h.level = Daim[house].level;
        h.kokudaka = uint16_t(Daim[house].kokudaka / 10);
    };
    for (SlotHeader& h : SlotHeaderCache) h.year = kEmptySlotYear;
    save(0, kLongHouse, 2);
    save(2, kLargestHouse, 4);
    save(3, kOtherLongHouse, 3);
    save(6, 24, 2);  // 蒲原: a two-character family name
    std::array<std::string, 11> lines;
    std::array<bool, 11> enabled{};
    for (int i = 0; i < kPlayerSlots; ++i) enabled[size_t(i)] = FormatSlotLine(i, lines[size_t(i)]);
    ExpectMatchesGolden(Shot([&] { RunSlotDialog(client, false, lines, enabled); }),
                        "app/golden/slot_dialog");
}

}  // namespace
