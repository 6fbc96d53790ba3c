#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game_script_commands.h"
#include "battle_fixture.h"
#include "data/random.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/script/script_runner.h"

// The scripted player attacks: he deploys in the first formation with his cards in order, ends
// each of his field turns, and the battle runs to its end.
TEST_F(BattleTest, ScriptedPlayerGetsThroughTheFieldBattle) {
    SysDat.playerHouse = 1;
    Game.gameRunning = 1;
    { std::ofstream("battle.script") << "autoplay 1\n"; }
    std::ostringstream out;
    ScriptRunner runner(*backend, out);
    AddGameScriptCommands(runner);
    std::string error;
    ASSERT_TRUE(runner.Load("battle.script", error)) << error;
    SeedRandom(5);
    runner.Attach();
    StartBattle(client, 0);
    backend->SetPassHook({});
    EXPECT_EQ(Battle.watchMode, WatchAttacking);
    EXPECT_GT(Battle.round, 0);  // an empty line would have routed at once
    EXPECT_NE(Battle.outcome, OutcomeFieldBattle);
    EXPECT_EQ(WindowSlots[SlotBattle], nullptr);
    ExpectRecordsConsistent();
}
