#include "data/game_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "data/data_check.h"
#include "data/game_records.h"
#include "data/random.h"
#include "data/record_fixture.h"
#include "support/headless_test.h"
#include "support/program_dir.h"
#include "support/record_images.h"

namespace fs = std::filesystem;

namespace {

std::vector<char> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A program directory with the generated scenario DA and the eleven empty slots.
class GameFilesTest : public HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        const fs::path game = fs::path(ORVANTI_BUILD_DIR) / "game";
        for (const char* d : {"DA", "DB", "DC", "DD"})
            fs::copy(game / d, dir.Path() / d, fs::copy_options::recursive);
        MakeEmptySlots();
    }
    // Loads DA as a started game of house `house`.
    void StartScenario(uint8_t house) {
        LoadGameData(kFirstScenario);
        SysDat.playerHouse = house;
        SysDat.phase = 3;  // the political phase
    }
    ScopedProgramDir dir{"game_files"};
};

TEST_F(GameFilesTest, SaveAndLoadRoundTrip) {
    StartScenario(3);
    ASSERT_TRUE(SaveGameToSlot(2));
    const std::vector<char> saved = RecordImages();
    const uint16_t seed = SysDat.randomSeed;
    // The draws right after saving...
    std::vector<int> afterSave;
    for (int i = 0; i < 5; ++i) afterSave.push_back(RandomUpTo(1000));

    const std::vector<char> header = Bytes("D2/SYSTEM.BIN");
    ASSERT_EQ(header.size(), 16u);
    EXPECT_EQ(uint8_t(header[3]), 3);                  // the counter as it was
    EXPECT_EQ(uint8_t(Bytes("D2/SYSDAT.BIN")[7]), 2);  // stored minus 1
    EXPECT_EQ(Bytes("D2/SYSCFG.SCF").size() > 0, true);
    EXPECT_EQ(Bytes("D2/KANIME.BIN"), Bytes("KANIME.BIN"));

    std::memset(Busyo, 0, sizeof Busyo);
    std::memset(Siro, 0xAB, sizeof Siro);
    LoadGameData(2);
    EXPECT_EQ(RecordImages(), saved);
    EXPECT_EQ(uint16_t(SysDat.randomSeed), seed);
    EXPECT_EQ(SysDat.phase, 2);
    // ...equal the draws after loading: the stored seed reseeds the generator.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RandomUpTo(1000), afterSave[size_t(i)]);
}

TEST_F(GameFilesTest, WinterScenarioChronicleStartsInSpringOfTheNextYear) {
    std::vector<char> sysdat = Bytes("DA/SYSDAT.BIN");
    sysdat[4] = 3;  // winter
    std::ofstream("DA/SYSDAT.BIN", std::ios::binary)
        .write(sysdat.data(), std::streamsize(sysdat.size()));
    LoadGameData(kFirstScenario);
    const uint16_t year = uint16_t(uint8_t(sysdat[0]) | uint8_t(sysdat[1]) << 8);
    const std::vector<char> chronicle = Bytes("KANIME.BIN");
    ASSERT_EQ(chronicle.size(), 3u);
    EXPECT_EQ(uint16_t(uint8_t(chronicle[0]) | uint8_t(chronicle[1]) << 8), year + 1);
    EXPECT_EQ(chronicle[2], 0);
}

TEST_F(GameFilesTest, FailedSaveKeepsTheOldSlot) {
    StartScenario(3);
    ASSERT_TRUE(SaveGameToSlot(4));
    const std::vector<char> before = RecordImages();
    std::map<std::string, std::vector<char>> files;
    for (const auto& e : fs::directory_iterator("D4")) files[e.path().filename()] = Bytes(e.path());

    // A file of the new save cannot be written (its temporary name is taken by a directory).
    fs::create_directory("D4/BUSYO.BIN.NEW");
    Busyo[0].age = uint8_t(Busyo[0].age + 1);
    MessageBoxLog().clear();
    EXPECT_FALSE(SaveGameToSlot(4));
    EXPECT_FALSE(MessageBoxLog().empty());
    fs::remove("D4/BUSYO.BIN.NEW");
    for (const auto& [name, bytes] : files) EXPECT_EQ(Bytes(fs::path("D4") / name), bytes) << name;
    LoadGameData(4);
    EXPECT_EQ(RecordImages(), before);
}

TEST_F(GameFilesTest, SaveCreatesAMissingSlotDirectory) {
    StartScenario(3);
    fs::remove_all("D6");
    EXPECT_TRUE(SaveGameToSlot(6));
    EXPECT_EQ(Bytes("D6/SYSTEM.BIN").size(), 16u);
}

TEST_F(GameFilesTest, SlotLines) {
    SlotHeaderCache[0] = SlotHeader{};
    SlotHeaderCache[0].year = 1571;
    SlotHeaderCache[0].season = 2;
    SlotHeaderCache[0].phase = 3;
    std::memcpy(SlotHeaderCache[0].family, "山田　", 7);
    SlotHeaderCache[0].level = 2;
    SlotHeaderCache[0].kokudaka = 35;
    std::string line;
    EXPECT_TRUE(FormatSlotLine(0, line));
    EXPECT_EQ(line, "1571年 秋 政略   山田　家  小大名    35万石");

    SlotHeaderCache[1].year = kEmptySlotYear;
    EXPECT_FALSE(FormatSlotLine(1, line));
    EXPECT_EQ(line, "----年 -- ---- --------家 -------- ----万石");

    // Indices out of their tables show blanks instead of reading past them.
    SlotHeaderCache[0].season = 9;
    SlotHeaderCache[0].phase = 200;
    SlotHeaderCache[0].level = 77;
    EXPECT_TRUE(FormatSlotLine(0, line));
    EXPECT_EQ(line, "1571年           山田　家            35万石");

    // A scenario: its title from TITLE.BIN, cut to the file when it has no terminator.
    SlotHeaderCache[11].year = 1555;
    SlotHeaderCache[11].season = 0;
    std::string title(18, '\0');
    title += "桶狭間";
    std::ofstream("DA/TITLE.BIN", std::ios::binary) << title;
    EXPECT_TRUE(FormatSlotLine(11, line));
    EXPECT_EQ(line, "1555年 春  シナリオ名 [       桶狭間 ]");
    std::ofstream("DA/TITLE.BIN", std::ios::binary) << "short";
    EXPECT_TRUE(FormatSlotLine(11, line));
    EXPECT_EQ(line, "1555年 春  シナリオ名 [              ]");
}

TEST_F(GameFilesTest, MissingSlotHeaderShowsAnEmptySlot) {
    fs::remove("D3/SYSTEM.BIN");
    SlotHeaderCache[3].year = 1600;
    EXPECT_EQ(NewOrOpenGame(nullptr, 1), 1);  // the dialog is cancelled
    EXPECT_EQ(SlotHeaderCache[3].year, kEmptySlotYear);
}

// Every scenario loads through the game's own loader and passes the data check.
TEST_F(GameFilesTest, EveryScenarioLoadsCleanly) {
    for (int index = kFirstScenario; index < kGameDirectoryCount; ++index) {
        SCOPED_TRACE(GameDirectories[index]);
        MessageBoxLog().clear();
        LoadGameData(index);
        CheckGameData();
        for (const MessageBoxRecord& b : MessageBoxLog()) EXPECT_NE(b.caption, "Data Check") << b.text;
        EXPECT_EQ(SysDat.phase, 6);
    }
}

class SnapshotTest : public RecordFixture {};

TEST_F(SnapshotTest, TwoBitsPerProvinceFirstInTheHighBits) {
    // Province 0 all the house's, 1-2 none of it, 3 half of it.
    Province(0, 0, 0);
    Castle(0, 5);
    Province(3, 1, 2);
    Castle(1, 5);
    Castle(2, 9);
    uint8_t snap[17];
    ComposeTerritorySnapshot(5, snap);
    EXPECT_EQ(snap[0], 2 * 64 + 1);
    for (int i = 1; i < 17; ++i) EXPECT_EQ(snap[i], 0) << i;
}

}  // namespace
