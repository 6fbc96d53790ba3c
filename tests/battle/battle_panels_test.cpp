// The unit panels of a watched field battle with the battle pictures on, painted as the player
// sees them.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "battle/battle_field_board.h"
#include "battle/battle_field_combat.h"
#include "battle/battle_muster.h"
#include "battle/battle_sides.h"
#include "battle/battle_window.h"
#include "battle/battle_window_board.h"
#include "battle_fixture.h"
#include "data/random.h"
#include "platform/gfx/dc.h"
#include "support/golden.h"

namespace {

class BattlePanelsTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path game = fs::path(ORVANTI_BUILD_DIR) / "game";
        for (const char* d : {"GF", "RES"})
            fs::copy(game / d, d,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        SysDat.battlePictures = 1;
        SysDat.year = 1600;
        window = OpenField();
        ASSERT_TRUE(window->LoadFieldBackground(".\\GF\\FOpHBg.BMP"));
        window->SetBattleViewMode(ViewFieldWithPanels);
        MessageBoxLog().clear();
    }

    static void Put(int side, int p, int slot, int column, int soldiers, int morale) {
        BattleUnit& u = Battle.units[side][slot];
        u.soldiers = int16_t(soldiers);
        u.guns = 0;
        u.morale = u.maxMorale = int16_t(morale);
        u.acted = u.fate = u.splitOff = 0;
        PlaceUnit(side, p, slot, p + 1, column);
    }

    Surface Shot() {
        Surface shot(640, 440);
        TDC dc(shot, {0, 0}, shot.Bounds());
        TRect all = shot.Bounds();
        window->Paint(dc, false, all);
        return shot;
    }

    BattleClient* window = nullptr;
};

// After an attack the target survives, the combatants' side captions give way to the unit
// panels again; a unit of more than 5,600 men keeps its soldier bar inside its own panel.
TEST_F(BattlePanelsTest, UnitPanelsComeBackAfterTheCombatantsAndBarsStayInTheirPanel) {
    ASSERT_EQ(Battle.sides[0].house, 1);
    Put(0, 0, 0, 5, 700, 90);  // the player's strong unit, lane 1
    Put(0, 1, 1, 5, 40, 60);
    Put(1, 0, 0, 4, 300, 90);  // straight ahead, too strong to rout
    UpdateFrontPanels(window);
    RedrawBattleBoard(window, true);
    SeedRandom(3);
    DuringModal([](int) {}, [&] { ResolveAttack(window, 0, 0, 1, 0, OrderAttack); }, 20000);
    ASSERT_GT(Battle.units[1][0].morale, 0) << "the target holds";
    ExpectMatchesGolden(Shot(), "battle/golden/panels_after_attack");

    // Drawn alone, the strong unit's panel leaves its neighbour as it was.
    const Surface before = Shot();
    UpdateUnitPanel(window, 0, 0);
    const Surface after = Shot();
    for (int y = 370; y < 440; ++y)
        for (int x = 127; x < 254; ++x) ASSERT_EQ(after.At(x, y), before.At(x, y)) << x << "," << y;
}

}  // namespace
