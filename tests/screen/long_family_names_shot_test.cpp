#include <gtest/gtest.h>

#include "data/game_files.h"
#include "data/name_text.h"
#include "screen/list_fixture.h"
#include "screen/list_selection.h"
#include "screen/siro_data_palette.h"
#include "support/generated_scenario.h"
#include "support/golden.h"

namespace {

// The first scenario over the generated pictures, played by house 9, whose province 9 it
// shares with house 11 of the long family name 大河内原 (stored as its code).
class LongFamilyNameShotTest : public ListTest {
  protected:
    void SetUp() override {
        ListTest::SetUp();
        CopyGeneratedDirs(programDir.Path(), {"GF", "RES", "DA"});
        SetScenarioPlayer(programDir.Path() / "DA", kPlayer);
        LoadGameData(kFirstScenario);
        ASSERT_TRUE(IsLongFamilyName(Busyo[Daim[kLongHouse].head].name));
    }
    static Surface ShotOf(TWindow* w) {
        Platform::Get().Windows().Compose();
        const TRect r = w->GetWindowRect();
        Surface shot(r.Width(), r.Height());
        shot.Blit(Platform::Get().Windows().Desktop(), r, {0, 0});
        return shot;
    }

    static constexpr uint8_t kPlayer = 9, kLongHouse = 11;
};

// The ruler column of the province list holds the stored 6-byte name.
TEST_F(LongFamilyNameShotTest, ProvinceListRow) {
    Game.commandNumber = 41;
    Display.CurrentProvince = kPlayer;
    ListClient* list = Open<CKListPalette>();
    BuildProvinceSelection();
    ShowProvinceList();
    Settle();
    bool shown = false;
    for (int r = 0; r < 10; ++r)
        shown |= list->Row(r).text.find(std::string(kLongFamilyCode[0], 6) + "家") !=
                 std::string::npos;
    EXPECT_TRUE(shown);
    ExpectMatchesGolden(ShotOf(list->GetParent()), "screen/golden/long_name_province_list");
}

// The castle palette's owner and its corps commanders.
TEST_F(LongFamilyNameShotTest, CastlePalette) {
    const int castle = Kuni[kLongHouse].firstCastle;
    ASSERT_EQ(Siro[castle].owner, kLongHouse);
    auto* palette = new SiroDataPalette(client, "城情報");
    WindowSlots[SlotCastleInfo] = palette;
    palette->Client()->SetCastle(castle);
    ASSERT_TRUE(palette->Create());
    Settle();
    ExpectMatchesGolden(ShotOf(palette), "screen/golden/long_name_castle_palette");
}

}  // namespace
