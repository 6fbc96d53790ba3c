#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "data/game_files.h"
#include "data/game_records.h"
#include "data/record_digest.h"
#include "support/headless_test.h"
#include "support/new_game_script.h"
#include "support/program_dir.h"

namespace fs = std::filesystem;

namespace {

// Slot 1 from the start dialog's continue road, played on.
std::string LoadSlot1(int seasons) {
    return ScriptText(
               u8"wait-window \"Orvanti ～Zemlora～  ゲーム開始\"\n"
               u8"click-button 102\n"
               u8"wait-window 保存シナリオ\n"
               u8"click-button 101\n"
               u8"advance 20000\n") +
           "autoplay " + std::to_string(seasons) + "\n";
}

struct ScriptRun {
    std::vector<std::string> states;  // the state lines in order
    bool ended = false;               // an ending showed
};

class DeterminismTest : public HeadlessTest {
  protected:
    // Runs scripts side by side in the game directory, each with its data directory; their
    // outputs in order.
    std::vector<ScriptRun> Play(const std::vector<std::pair<std::string, fs::path>>& runs) {
        std::string command;
        for (size_t i = 0; i < runs.size(); ++i) {
            const fs::path script = dir.Path() / ("run" + std::to_string(i) + ".script");
            std::ofstream(script) << runs[i].first;
            command += "(cd '" ORVANTI_BUILD_DIR "/game' && ORVANTI_DATA_DIR='" +
                       runs[i].second.string() + "' '" ORVANTI_BUILD_DIR "/orvanti-script' '" +
                       script.string() + "' > '" + script.string() +
                       ".out' 2>&1; echo \"exit $?\" >> '" + script.string() + ".out') & ";
        }
        std::system((command + "wait").c_str());
        std::vector<ScriptRun> out;
        for (size_t i = 0; i < runs.size(); ++i) {
            std::ifstream in(dir.Path() / ("run" + std::to_string(i) + ".script.out"));
            ScriptRun r;
            for (std::string line; std::getline(in, line);) {
                if (line.rfind("state ", 0) == 0) r.states.push_back(line);
                if (line.rfind("ending ", 0) == 0) r.ended = true;
                if (line.rfind("exit ", 0) == 0) {
                    EXPECT_EQ(line, "exit 0") << "run " << i;
                }
            }
            out.push_back(r);
        }
        return out;
    }
    static std::string Field(const std::string& state, const std::string& name) {
        std::smatch m;
        return std::regex_search(state, m, std::regex(" " + name + "=(\\S+)")) ? m[1].str() : "";
    }
    ScopedProgramDir dir{"determinism"};
};

// One seed plays one game: every season's records are the same in both runs, and the seasons
// go on until the last one asked for or an ending.
TEST_F(DeterminismTest, OneSeedPlaysOneGame) {
    const std::string script = NewGameScript(20) + "autoplay 20\n";
    const std::vector<ScriptRun> runs =
        Play({{script, dir.Path() / "a"}, {script, dir.Path() / "b"}});
    ASSERT_FALSE(runs[0].states.empty());
    EXPECT_TRUE(runs[0].states.size() == 20 || runs[0].ended) << runs[0].states.size();
    EXPECT_EQ(runs[0].states, runs[1].states);
    for (const std::string& s : runs[0].states) EXPECT_EQ(Field(s, "seed"), "20");
}

// A save stores the records as they are; a loaded slot, played twice, plays one game. (A load
// repeats the phase from the player's turn and a save draws a new seed, so a loaded game is
// compared with another load, not with the game it was saved from.)
TEST_F(DeterminismTest, SavedSlotReplays) {
    const fs::path saved = dir.Path() / "saved";
    const std::string save = NewGameScript(11) + ScriptText(
                                                     u8"autoplay 4\n"
                                                     u8"wait-turn\n"
                                                     u8"menu 55532\n"
                                                     u8"wait-window 保存シナリオ\n"
                                                     u8"click-button 101\n"
                                                     u8"wait-window 確認\n"
                                                     u8"click-button 100\n"
                                                     u8"idle 5\n"
                                                     u8"state\n");
    const std::vector<ScriptRun> first = Play({{save, saved}});
    ASSERT_FALSE(first[0].states.empty());
    const std::string atSave = first[0].states.back();

    // The loaded records are those of the save; the phase byte is stored one less, so that a
    // loaded game runs its phase again.
    setenv("ORVANTI_DATA_DIR", saved.c_str(), 1);
    LoadGameData(0);
    SysDatBlock asSaved = SysDat;
    ++asSaved.phase;
    char digest[9];
    std::snprintf(digest, sizeof digest, "%08X", unsigned(RecordDigest(asSaved)));
    EXPECT_EQ(digest, Field(atSave, "digest"));
    setenv("ORVANTI_DATA_DIR", dir.Path().c_str(), 1);

    fs::copy(saved, dir.Path() / "a", fs::copy_options::recursive);
    fs::copy(saved, dir.Path() / "b", fs::copy_options::recursive);
    const std::vector<ScriptRun> runs =
        Play({{LoadSlot1(10), dir.Path() / "a"}, {LoadSlot1(10), dir.Path() / "b"}});
    ASSERT_FALSE(runs[0].states.empty());
    EXPECT_TRUE(runs[0].states.size() == 10 || runs[0].ended) << runs[0].states.size();
    EXPECT_EQ(runs[0].states, runs[1].states);
}

}  // namespace
