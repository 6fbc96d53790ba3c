#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/game_screen_fixture.h"
#include "data/game_files.h"
#include "data/game_records.h"
#include "turn/game_step.h"

// The generated scenario with house 3 as the player, the sequencer running.
class HousePhaseTest : public GameScreenTest {
  protected:
    static constexpr uint8_t kPlayer = 3;
    static constexpr uint32_t At(uint32_t phase, uint32_t subStep) { return phase + subStep; }

    void SetUp() override {
        GameScreenTest::SetUp();
        const std::filesystem::path game = std::filesystem::path(ORVANTI_BUILD_DIR) / "game";
        std::filesystem::copy(game / "DA", programDir.Path() / "DA",
                              std::filesystem::copy_options::recursive);
        {
            std::fstream sysdat("DA/SYSDAT.BIN", std::ios::in | std::ios::out | std::ios::binary);
            sysdat.seekp(8);
            sysdat.put(char(kPlayer));
        }
        LoadGameData(kFirstScenario);
        ASSERT_EQ(SysDat.playerHouse, kPlayer);
        Game.gameRunning = 1;
        Game.turnEnabled = 1;
        client->MainCommand.Resume();
    }

    uint32_t Code() const { return uint32_t(client->MainCommand.Code()); }

    // The window pictures of the game, for tests that show the palettes as the player sees them.
    void CopyGamePictures() {
        std::filesystem::copy(std::filesystem::path(ORVANTI_BUILD_DIR) / "game" / "GF", "GF",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // The sequencer at the season's update, as after the last phase of a season.
    void FromSeasonStart() {
        Game.turnResumed = 1;
        SysDat.phase = 6;
        client->MainCommand.SeekTo(StepSeason);
    }

    // Runs steps until the sequencer reaches `code`; false when it never does.
    bool RunUntil(uint32_t code) {
        // A step runs before the first comparison, so a call made while already at `code` waits
        // for the next arrival. The limit turns an endless wait into a failure.
        for (int i = 0; i < 20000; ++i) {
            RunGameStep(client);
            if (Code() == code) return true;
        }
        return false;
    }

    // Gives the length of the order if the player is not in it.
    int PlayerPosition() const {
        return int(std::find(std::begin(SysDat.houseOrder), std::end(SysDat.houseOrder), kPlayer) -
                   std::begin(SysDat.houseOrder));
    }
};
