#include "data/game_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "app/slot_menu.h"
#include "data/data_check.h"
#include "data/game_records.h"
#include "data/random.h"
#include "data/record_fixture.h"
#include "data/slot_save.h"
#include "platform/files/file_io.h"
#include "support/headless_test.h"
#include "support/program_dir.h"
#include "support/record_images.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, so the size checks of the callers also catch
// a missing file.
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
    // Taken before the draws below, so it is the seed that belongs to the save.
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

    // Spoils the records in memory, so that they can match the saved image only if the load really
    // brings them back.
    std::memset(Busyo, 0, sizeof Busyo);
    std::memset(Siro, 0xAB, sizeof Siro);
    LoadGameData(2);
    EXPECT_EQ(RecordImages(), saved);
    EXPECT_EQ(uint16_t(SysDat.randomSeed), seed);
    // The phase was 3, was stored as 2 and is not raised again by the load.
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
    // The year is stored with its low byte first.
    const uint16_t year = uint16_t(uint8_t(sysdat[0]) | uint8_t(sysdat[1]) << 8);
    const std::vector<char> chronicle = Bytes("KANIME.BIN");
    // Two bytes of year and one of season. A scenario in the winter of 1555 would start with 1556,
    // that is 0x14, 0x06, followed by 0 for spring.
    ASSERT_EQ(chronicle.size(), 3u);
    EXPECT_EQ(uint16_t(uint8_t(chronicle[0]) | uint8_t(chronicle[1]) << 8), year + 1);
    EXPECT_EQ(chronicle[2], 0);
}

using SlotFiles = std::map<std::string, std::vector<char>>;

SlotFiles FilesOf(const fs::path& dir) {
    SlotFiles files;
    if (fs::exists(dir))
        for (const auto& e : fs::directory_iterator(dir))
            files[e.path().filename()] = Bytes(e.path());
    return files;
}

void PutFiles(const fs::path& dir, const SlotFiles& files) {
    fs::remove_all(dir);
    fs::create_directory(dir);
    for (const auto& [name, bytes] : files)
        std::ofstream(dir / name, std::ios::binary)
            .write(bytes.data(), std::streamsize(bytes.size()));
}

// A save into slot 4 over an older one, the generator at a fixed state so that every try writes
// the same new save; `hook` watches the disk calls meanwhile.
class WholeSaveTest : public GameFilesTest {
  protected:
    void SetUp() override {
        GameFilesTest::SetUp();
        StartScenario(3);
        ASSERT_TRUE(SaveGameToSlot(4));
        oldSave = FilesOf("D4");
        Busyo[0].age = uint8_t(Busyo[0].age + 1);
        Daim[3].gold += 100;
        SysDat.phase = 4;
        TrySave(nullptr);
        newSave = FilesOf("D4");
        ASSERT_NE(oldSave, newSave);
        for (const char* f : {"SYSTEM.BIN", "SYSDAT.BIN", "BUSYO.BIN", "DAIMYO.BIN"})
            ASSERT_NE(oldSave[f], newSave[f]) << f;
        int calls = 0;
        TrySave([&](const char*, const std::string&) { return ++calls, true; });
        callsPerSave = calls;
    }
    void TearDown() override {
        SetFileFaultHook(nullptr);
        GameFilesTest::TearDown();
    }
    // The old save in the slot, nothing beside it, then one save with `hook` watching.
    bool TrySave(FileFaultHook hook) {
        PutFiles("D4", oldSave);
        SeedRandom(77);
        SetFileFaultHook(std::move(hook));
        const bool saved = SaveGameToSlot(4);
        SetFileFaultHook(nullptr);
        return saved;
    }
    // After the start-up recovery the slot is the old save or the new one, and nothing is left
    // beside it; true for the new one.
    bool SlotIsWhole(int step) {
        RecoverInterruptedSaves();
        EXPECT_FALSE(fs::exists("D4.new")) << step;
        EXPECT_FALSE(fs::exists("D4.old")) << step;
        const SlotFiles now = FilesOf("D4");
        EXPECT_TRUE(now == oldSave || now == newSave) << "a mix after step " << step;
        return now == newSave;
    }

    SlotFiles oldSave, newSave;
    int callsPerSave = 0;
};

// A failure at any one disk call (a file created or written, a directory made, renamed,
// removed, a flush): before the swap the save fails with one box and the old save stays;
// after it the new save stands.
TEST_F(WholeSaveTest, AFailureAtAnyStepLeavesTheOldSaveOrTheNew) {
    ASSERT_GT(callsPerSave, 20);
    bool sawOld = false, sawNew = false;
    for (int fail = 1; fail <= callsPerSave; ++fail) {
        MessageBoxLog().clear();
        int calls = 0;
        const bool saved =
            TrySave([&](const char*, const std::string&) { return ++calls != fail; });
        const bool isNew = SlotIsWhole(fail);
        EXPECT_EQ(saved, isNew) << fail;
        if (!saved) {
            EXPECT_EQ(MessageBoxLog().size(), 1u) << "one box for a failed save, step " << fail;
        }
        (isNew ? sawNew : sawOld) = true;
    }
    EXPECT_TRUE(sawOld && sawNew);
    // A later save is tried afresh and succeeds.
    EXPECT_TRUE(TrySave(nullptr));
    EXPECT_TRUE(SlotIsWhole(0));
}

// The program killed before each disk call of a save: the slot is still one save or the other.
TEST_F(WholeSaveTest, AKillAtAnyStepLeavesTheOldSaveOrTheNew) {
    bool sawOld = false, sawNew = false;
    for (int kill = 1; kill <= callsPerSave + 1; ++kill) {
        PutFiles("D4", oldSave);
        SeedRandom(77);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int calls = 0;
            SetFileFaultHook([&](const char*, const std::string&) {
                if (++calls == kill) ::raise(SIGKILL);
                return true;
            });
            SaveGameToSlot(4);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(WIFSIGNALED(status), kill <= callsPerSave) << kill;
        (SlotIsWhole(kill) ? sawNew : sawOld) = true;
    }
    EXPECT_TRUE(sawOld && sawNew);
}

// A slot with a file missing, of the wrong size or holding a value the game would follow out of
// its table is refused with one box naming it; records, state and chronicle stay as they were.
TEST_F(GameFilesTest, DamagedSlotIsRefusedAndNothingChanges) {
    StartScenario(3);
    ASSERT_TRUE(SaveGameToSlot(2));
    const long kCut = -1, kGone = -2;
    const struct {
        const char* what;
        const char* file;
        long at;  // kCut: one byte short; kGone: the file removed
        std::vector<uint8_t> bytes;
    } kDamage[] = {
        {.what = "a record file one byte short", .file = "GUNDAN.BIN", .at = kCut, .bytes = {}},
        {.what = "SYSDAT.BIN one byte short", .file = "SYSDAT.BIN", .at = kCut, .bytes = {}},
        {.what = "the layout missing", .file = "SYSCFG.SCF", .at = kGone, .bytes = {}},
        {.what = "a record file one byte long", .file = "KUNI.BIN", .at = 3264, .bytes = {0}},
        {.what = "house 109 in the turn order", .file = "SYSDAT.BIN", .at = 9, .bytes = {109}},
        {.what = "corps 65383 in a house's corps list",
         .file = "DAIMYO.BIN",
         .at = 30,
         .bytes = {0x67, 0xFF}},
        {.what = "house level 6", .file = "DAIMYO.BIN", .at = 14, .bytes = {6}},
        {.what = "court title 41", .file = "DAIMYO.BIN", .at = 17, .bytes = {41}},
        {.what = "a general serving in corps 576",
         .file = "BUSYO.BIN",
         .at = 24,
         .bytes = {0x40, 0x02}},
        {.what = "a castle owned by house 61", .file = "SIROB.BIN", .at = 11, .bytes = {61}},
        {.what = "a castle link to castle 500",
         .file = "SIROB.BIN",
         .at = 28,
         .bytes = {0xF4, 0x01}},
        {.what = "a province in region 10", .file = "KUNI.BIN", .at = 18, .bytes = {10}},
        {.what = "a province's castles past the last",
         .file = "KUNI.BIN",
         .at = 30,
         .bytes = {0xB0, 0x01}},
        {.what = "a general's name without its end", .file = "BUSYO.BIN", .at = 12, .bytes = {'A'}},
        {.what = "the season 4", .file = "SYSDAT.BIN", .at = 4, .bytes = {4}},
        {.what = "no player's house in a save", .file = "SYSDAT.BIN", .at = 8, .bytes = {0xFF}},
        {.what = "the event picture at place 2", .file = "SYSCFG.SCF", .at = 6, .bytes = {2}},
        {.what = "a chronicle cut inside a snapshot",
         .file = "KANIME.BIN",
         .at = kCut,
         .bytes = {}},
    };
    std::ofstream("D2/KANIME.BIN", std::ios::binary | std::ios::app) << std::string(17, '\0');
    const SlotFiles withSnapshot = FilesOf("D2");
    for (const auto& d : kDamage) {
        SCOPED_TRACE(d.what);
        PutFiles("D2", withSnapshot);
        std::vector<char> bytes = Bytes(fs::path("D2") / d.file);
        if (d.at == kGone) {
            fs::remove(fs::path("D2") / d.file);
        } else {
            if (d.at == kCut) bytes.pop_back();
            for (size_t i = 0; i < d.bytes.size(); ++i) {
                if (size_t(d.at) + i >= bytes.size()) bytes.resize(size_t(d.at) + i + 1);
                bytes[size_t(d.at) + i] = char(d.bytes[i]);
            }
            std::ofstream(fs::path("D2") / d.file, std::ios::binary)
                .write(bytes.data(), std::streamsize(bytes.size()));
        }
        Daim[3].gold = 4321;
        const std::vector<char> records = RecordImages();
        const std::vector<char> chronicle = Bytes("KANIME.BIN");
        const uint16_t year = SysDat.year;
        MessageBoxLog().clear();
        EXPECT_FALSE(LoadGameData(2));
        ASSERT_EQ(MessageBoxLog().size(), 1u);
        EXPECT_EQ(MessageBoxLog()[0].text, "スロット３のデータが壊れているため読込めません");
        EXPECT_EQ(RecordImages(), records);
        EXPECT_EQ(uint16_t(SysDat.year), year);
        EXPECT_EQ(SysDat.playerHouse, 3);
        EXPECT_EQ(Bytes("KANIME.BIN"), chronicle);
    }
    // The undamaged slot, with its chronicle grown by a snapshot, loads.
    PutFiles("D2", withSnapshot);
    MessageBoxLog().clear();
    EXPECT_TRUE(LoadGameData(2));
    EXPECT_TRUE(MessageBoxLog().empty());
    EXPECT_EQ(Bytes("KANIME.BIN"), withSnapshot.at("KANIME.BIN"));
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
    // Three characters of two bytes each and the terminator make 7 bytes.
    std::memcpy(SlotHeaderCache[0].family, "山田　", 7);
    SlotHeaderCache[0].level = 2;
    SlotHeaderCache[0].kokudaka = 35;
    std::string line;
    EXPECT_TRUE(FormatSlotLine(0, line));
    EXPECT_EQ(line, "1571年 秋 政略   山田　家  小大名    35万石");

    SlotHeaderCache[1].year = kEmptySlotYear;
    // An empty slot returns false but still fills in the line, which the list can show as it is.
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
    // The title starts at offset 18 of the file, after the zeros put here.
    std::string title(18, '\0');
    title += "桶狭間";
    std::ofstream("DA/TITLE.BIN", std::ios::binary) << title;
    EXPECT_TRUE(FormatSlotLine(11, line));
    EXPECT_EQ(line, "1555年 春  シナリオ名 [       桶狭間 ]");
    // Five bytes end before offset 18, so the title stays blank.
    std::ofstream("DA/TITLE.BIN", std::ios::binary) << "short";
    EXPECT_TRUE(FormatSlotLine(11, line));
    EXPECT_EQ(line, "1555年 春  シナリオ名 [              ]");
}

// A slot header missing or short shows the slot as empty, so it is not offered for loading.
TEST_F(GameFilesTest, MissingOrShortSlotHeaderShowsAnEmptySlot) {
    fs::remove("D3/SYSTEM.BIN");
    std::ofstream("D4/SYSTEM.BIN", std::ios::binary) << std::string(15, '\x01');
    SlotHeaderCache[3].year = SlotHeaderCache[4].year = 1600;
    EXPECT_EQ(NewOrOpenGame(nullptr, 1), 1);  // the dialog is cancelled
    EXPECT_EQ(SlotHeaderCache[3].year, kEmptySlotYear);
    EXPECT_EQ(SlotHeaderCache[4].year, kEmptySlotYear);
}

// Every scenario loads through the game's own loader and passes the data check.
TEST_F(GameFilesTest, EveryScenarioLoadsCleanly) {
    for (int index = kFirstScenario; index < kGameDirectoryCount; ++index) {
        SCOPED_TRACE(GameDirectories[index]);
        MessageBoxLog().clear();
        LoadGameData(index);
        CheckGameData();
        for (const MessageBoxRecord& b : MessageBoxLog())
            EXPECT_NE(b.caption, "Data Check") << b.text;
        EXPECT_EQ(SysDat.phase, 6);
    }
}

class SnapshotTest : public RecordFixture {};

TEST_F(SnapshotTest, TwoBitsPerProvinceFirstInTheHighBits) {
    // Province 0 all the house's, 1-2 none of it, 3 half of it.
    Province(0, 0, 0);
    Castle(0, 5);
    // Province 3 spans castles 1 and 2, and house 5 gets only the first, hence half of it.
    Province(3, 1, 2);
    Castle(1, 5);
    Castle(2, 9);
    uint8_t snap[17];
    ComposeTerritorySnapshot(5, snap);
    // Four provinces share a byte. Province 0 has code 2 in the top two bits, which is 128,
    // provinces 1 and 2 add nothing, and province 3 has code 1 in the lowest bits: 129 in all.
    EXPECT_EQ(snap[0], 2 * 64 + 1);
    for (int i = 1; i < 17; ++i) EXPECT_EQ(snap[i], 0) << i;
}

}  // namespace
