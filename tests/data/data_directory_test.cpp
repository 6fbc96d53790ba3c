#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/game_files.h"
#include "data/game_records.h"
#include "support/generated_scenario.h"
#include "support/headless_test.h"
#include "support/new_game_script.h"
#include "support/program_dir.h"
#include "support/record_images.h"

namespace fs = std::filesystem;

namespace {

const char* const kSlots[] = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "DP2", "DP3", "DP4"};

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every regular file under `dir` with its bytes.
std::map<std::string, std::string> Files(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = Bytes(e.path());
    return out;
}

// What a listing of a directory shows: every entry with its size and time of change.
std::map<std::string, std::string> Listing(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const auto size = e.is_regular_file() ? e.file_size() : 0;
        out[fs::relative(e.path(), dir).string()] =
            std::to_string(size) + " " +
            std::to_string(e.last_write_time().time_since_epoch().count());
    }
    return out;
}

class DataDirectoryTest : public HeadlessTest {
  protected:
    ScopedProgramDir dir{"data_directory"};
};

TEST_F(DataDirectoryTest, MissingSlotsAreMadeEmpty) {
    fs::create_directories("D5.old");  // a save of slot 6 was under way
    fs::create_directories("D2");
    std::ofstream("D2/SYSTEM.BIN", std::ios::binary) << "a used slot 16b";
    MakeEmptySlots();
    for (const char* slot : kSlots) {
        SCOPED_TRACE(slot);
        if (std::string(slot) == "D5" || std::string(slot) == "D2") continue;
        const std::string header = Bytes(fs::path(slot) / "SYSTEM.BIN");
        ASSERT_EQ(header.size(), 16u);
        EXPECT_EQ(header.substr(0, 2), "\xFF\xFF");
    }
    EXPECT_FALSE(fs::exists("D5"));  // left to the recovery of that save
    EXPECT_EQ(Bytes("D2/SYSTEM.BIN"), "a used slot 16b");
}

// The data generator runs again after the game code changes: it writes the scenarios and
// leaves a saved slot as it was, even where the slots sit beside the scenarios.
TEST_F(DataDirectoryTest, SavedSlotOutlivesTheDataGenerator) {
    CopyGeneratedScenario(dir.Path(), 3);
    MakeEmptySlots();
    LoadGameData(kFirstScenario);
    ASSERT_TRUE(SaveGameToSlot(1));
    const std::vector<char> saved = RecordImages();
    const std::map<std::string, std::string> slot = Files("D1");

    const std::string command = "'" ORVANTI_BUILD_DIR "/orvanti-scenarios' '" ORVANTI_TEST_DATA
                                "/../tools/scenarios/data' '" ORVANTI_BUILD_DIR
                                "/generated/map_graph.txt' '" +
                                dir.Path().string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Files("D1"), slot);
    std::memset(Busyo, 0, sizeof Busyo);
    LoadGameData(1);
    EXPECT_EQ(RecordImages(), saved);
}

// A headless game played for a season writes its automatic saves and its chronicle into the
// data directory and nothing into the game directory.
TEST_F(DataDirectoryTest, HeadlessRunWritesOnlyIntoTheDataDirectory) {
    const fs::path game = fs::path(ORVANTI_BUILD_DIR) / "game";
    const fs::path data = dir.Path() / "data";
    std::ofstream("season.script") << NewGameScript(3) << "autoplay 1\n";
    const auto before = Listing(game);
    const std::string command = "cd '" + game.string() + "' && ORVANTI_DATA_DIR='" + data.string() +
                                "' '" ORVANTI_BUILD_DIR "/orvanti-script' '" +
                                (dir.Path() / "season.script").string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Listing(game), before);
    for (const char* slot : {"DP2", "DP3", "DP4"})
        EXPECT_EQ(Bytes(data / slot / "SYSDAT.BIN").size(), 603u) << slot;
    EXPECT_GT(Bytes(data / "KANIME.BIN").size(), 3u);
    EXPECT_EQ(Bytes(data / "D0" / "SYSTEM.BIN").substr(0, 2), "\xFF\xFF");
}

}  // namespace
