#include <algorithm>

#include "app/widgets/mc_select_yn.h"
#include "data/data_check.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "platform/core/application.h"
#include "platform/ui/window_manager.h"
#include "rules/house_thinking.h"
#include "rules/military_planner.h"
#include "rules/season_phase.h"
#include "support/generated_scenario.h"
#include "support/headless_test.h"
#include "support/program_dir.h"
#include "turn/main_command.h"

namespace {

class PoliticalPlanRun : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        app = std::make_unique<TApplication>("test");
        // The player declines every question of the computer houses.
        backend->SetPassHook([] {
            if (auto* q = dynamic_cast<McSelectYN*>(Platform::Get().Windows().InputTarget()))
                q->EndModal(2);
        });
    }
    void TearDown() override {
        backend->SetPassHook({});
        app.reset();
        HeadlessTest::TearDown();
    }

    ScopedProgramDir dir{"political_plan_run"};
    std::unique_ptr<TApplication> app;
};

bool Lives(uint8_t house) {
    return house != SysDat.playerHouse && Daim[house].head < kBusyoCount &&
           Busyo[Daim[house].head].corps != kNoCorps;
}

// Over ten years of the three house phases the computer houses choose targets and order
// attacks, spend none of their season's pools into nothing and keep the records consistent.
TEST_F(PoliticalPlanRun, ComputerHousesOrderAttacksAndKeepTheirPools) {
    CopyGeneratedScenario(dir.Path(), 3);
    LoadGameData(kFirstScenario);
    Game.turnEnabled = 1;
    Game.turnResumed = 1;
    MessageBoxLog().clear();

    int targets = 0, orders = 0, moved = 0;
    for (int season = 0; season < 40; ++season) {
        for (uint32_t sub = 1; sub <= 0x17; ++sub) RunSeasonStep(StepSeason + (sub << 16));
        for (uint8_t h : SysDat.houseOrder)
            if (Lives(h)) ThinkMilitary(h);
        for (uint8_t h : SysDat.houseOrder) {
            if (!Lives(h)) continue;
            DaimData& d = Daim[h];
            const uint32_t before = d.cp + d.aiCpPools[kCpMoves] + d.aiCpPools[kCpDiplomacy] +
                                    d.aiCpPools[kCpPolitical];
            ThinkPolitics(h);
            EXPECT_EQ(d.aiCpPools[kCpMoves] + d.aiCpPools[kCpDiplomacy] + d.aiCpPools[kCpPolitical],
                      0);
            EXPECT_EQ(d.aiGoldPools[kGoldMoves] + d.aiGoldPools[kGoldDiplomacy], 0u);
            EXPECT_LE(d.cp, before);
            targets += d.aiTargetProvinces[0] != kNoProvince;
            for (uint16_t c : d.corpsList) moved += c < kGunCount && Gun[c].fatigue > 0;
        }
        for (uint8_t h : SysDat.houseOrder)
            if (Lives(h)) ThinkOperations(h);
        for (uint8_t h : SysDat.houseOrder) {
            if (!Lives(h)) continue;
            for (uint8_t pool : Daim[h].aiCpPools) EXPECT_EQ(pool, 0);
            // The campaign funds went back to the gold; the next plan clears their pool.
            EXPECT_EQ(Daim[h].aiGoldPools[kGoldDiplomacy] + Daim[h].aiGoldPools[kGoldMoves], 0u);
            for (uint16_t c : Daim[h].corpsList)
                orders += c < kGunCount && Gun[c].targetCastle != kNoCastle;
        }
        CheckGameData();
        // The attacks wait for the campaign resolution, which is not played here.
        for (GunData& g : Gun) g.targetCastle = kNoCastle;
        SysDat.phase = 6;
    }
    for (const MessageBoxRecord& b : MessageBoxLog()) EXPECT_NE(b.caption, "Data Check") << b.text;
    EXPECT_GT(targets, 0);
    EXPECT_GT(moved, 0);
    EXPECT_GT(orders, 0);
}

}  // namespace
