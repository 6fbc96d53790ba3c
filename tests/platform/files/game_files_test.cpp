/*
 * Checks how the game's backslash paths become real files: names are matched regardless of case,
 * and what the game writes is sent to a separate data directory. The fixture builds a small
 * program directory, and its tests go through path lookup, file handles, numbered picture
 * resources and starting a program, often checking the result on disk with std::filesystem. The
 * last test stands apart from the fixture and checks how the environment selects the data
 * directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/game_path.h"
#include "platform/files/process.h"
#include "platform/files/resources.h"
#include "support/program_dir.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh program directory.
class GameFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // Members are constructed before SetUp runs, so programDir is already in place when these
        // relative paths are used.
        fs::create_directories("gf");
        fs::create_directories("D0");
        Write("gf/CMNBG.BMP", "bg");
        Write("gf/Map000.bmp", "map");
    }
    static void Write(const std::string& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string Read(const std::string& gamePath) {
        std::vector<uint8_t> v;
        // The marker keeps a file that could not be read apart from one that is empty.
        return ReadWholeFile(gamePath, v) ? std::string(v.begin(), v.end()) : "<none>";
    }
    ScopedProgramDir programDir{"files"};
    const fs::path dir = programDir.Path();
};

TEST_F(GameFiles, LookupIgnoresCase) {
    EXPECT_EQ(Read(".\\GF\\CmnBg.bmp"), "bg");
    EXPECT_EQ(Read(".\\Gf\\MAP000.BMP"), "map");
    EXPECT_EQ(Read("GF/map000.bmp"), "map");
    EXPECT_EQ(Read(dir.string() + "\\GF\\cmnbg.bmp"), "bg");  // the program directory + a name
    EXPECT_EQ(Read(".\\GF\\Missing.bmp"), "<none>");
    // The existing directory takes its spelling on disk, gf; the missing file keeps the name as
    // asked for.
    EXPECT_EQ(ResolveGamePath(".\\GF\\New.bin"), "gf/New.bin");
}

TEST_F(GameFiles, OpenReadWriteSeek) {
    EXPECT_EQ(FileOpen(".\\D0\\SYSTEM.BIN", OF_READ | OF_PROMPT), HFILE_ERROR);
    EXPECT_EQ(FileOpen(".\\D0\\SYSTEM.BIN", OF_EXIST), HFILE_ERROR);

    int h = FileOpen(".\\d0\\SYSTEM.BIN", OF_CREATE | OF_WRITE);
    ASSERT_NE(h, HFILE_ERROR);
    EXPECT_EQ(FileWrite(h, "0123456789", 10), 10);
    EXPECT_EQ(FileClose(h), 0);
    EXPECT_TRUE(
        fs::exists(dir / "D0" / "SYSTEM.BIN"));  // the directory as found, the name as written

    h = FileOpen(".\\D0\\system.bin", OF_READWRITE);
    ASSERT_NE(h, HFILE_ERROR);
    EXPECT_EQ(FileSeek(h, 0, FILE_END), 10);
    EXPECT_EQ(FileWrite(h, "AB", 2), 2);
    EXPECT_EQ(FileSize(h), 12);
    // The file now holds 12 bytes, so a read of 8 from offset 8 gets the last 4. The zeroed buffer
    // ends the string after them.
    EXPECT_EQ(FileSeek(h, 8, FILE_BEGIN), 8);
    char buf[8] = {};
    EXPECT_EQ(FileRead(h, buf, 8), 4);  // a short read at the end
    EXPECT_EQ(std::string(buf), "89AB");
    // The position is 12 after the read, so going back 20 would land at -8; the seek is refused
    // with -1.
    EXPECT_EQ(FileSeek(h, -20, FILE_CURRENT), -1);
    EXPECT_EQ(FileClose(h), 0);

    h = FileOpen(".\\D0\\SYSTEM.BIN", OF_CREATE);  // create truncates
    EXPECT_EQ(FileSize(h), 0);
    FileClose(h);
    EXPECT_EQ(FileOpen(".\\D0\\SYSTEM.BIN", OF_EXIST), 0);
}

TEST_F(GameFiles, BitmapResources) {
    fs::create_directories("res");
    TDib d(2, 2);
    d.Row(0)[1] = 7;
    const std::vector<uint8_t> bmp = EncodeBmp(d);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream("res/1.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), long(bmp.size()));
    std::ofstream("res/Icon1001.BMP", std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), long(bmp.size()));
    TDib out;
    EXPECT_EQ(LoadBitmapResource(1, out), BmpStatus::Ok);
    EXPECT_EQ(out.Row(0)[1], 7);
    EXPECT_EQ(LoadIconResource(1001, out), BmpStatus::Ok);
    EXPECT_EQ(LoadCursorResource(1000, out), BmpStatus::Unreadable);
    EXPECT_EQ(LoadBitmapResource(2, out), BmpStatus::Unreadable);
}

// The opening program gets the arguments unchanged and is waited for; no
// shell sees them.
TEST_F(GameFiles, OpeningProgram) {
    Write("op.exe", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > args.txt\nexit 3\n");
    ::chmod("op.exe", 0755);
    // The first argument is the program's own name and is not part of "$@", so three lines are
    // written. A shell in between would split "a b", expand "*" and create pwned. Getting 3 back
    // shows that the call waited for the script to exit.
    EXPECT_EQ(RunProgramAndWait(".\\OP.EXE", {"orvanti", "a b", "$(touch pwned);x", "*"}), 3);
    EXPECT_EQ(Read("args.txt"), "[a b]\n[$(touch pwned);x]\n[*]\n");
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove("op.exe");
    EXPECT_EQ(RunProgramAndWait(".\\OP.EXE", {"orvanti"}), -1);
}

// The saves and the chronicle resolve in the data directory, made with its parents when first
// needed; the rest of the game's paths stay in the program directory.
TEST_F(GameFiles, WhatTheGameWritesResolvesInTheDataDirectory) {
    const fs::path data = dir / "home" / "saves";
    setenv("ORVANTI_DATA_DIR", data.c_str(), 1);
    const std::string d = data.string();
    // The first path component decides, in any case and as a whole name. D7.new and DP4.OLD go to
    // the data directory, while D0X and D0.bak stay. GF\D0 and DA\KANIME.BIN stay too, because
    // there the matching name comes second.
    const std::pair<const char*, std::string> cases[] = {
        {".\\D0\\SYSTEM.BIN", d + "/D0/SYSTEM.BIN"},
        {"dp3\\BUSYO.BIN.NEW", d + "/dp3/BUSYO.BIN.NEW"},
        {".\\D7.new\\SYSDAT.BIN", d + "/D7.new/SYSDAT.BIN"},
        {".\\DP4.OLD", d + "/DP4.OLD"},
        {".\\KANIME.BIN", d + "/KANIME.BIN"},
        {"kanime.bin.NEW", d + "/kanime.bin.NEW"},
        {".\\DA\\SYSTEM.BIN", "DA/SYSTEM.BIN"},
        {".\\D8\\SYSTEM.BIN", "D8/SYSTEM.BIN"},
        {".\\DP1\\SYSTEM.BIN", "DP1/SYSTEM.BIN"},
        {".\\D0X\\SYSTEM.BIN", "D0X/SYSTEM.BIN"},
        {".\\D0.bak\\SYSTEM.BIN", "D0.bak/SYSTEM.BIN"},
        {".\\GF\\D0\\A.BIN", "gf/D0/A.BIN"},
        {".\\KANIME.BINX", "KANIME.BINX"},
        {".\\DA\\KANIME.BIN", "DA/KANIME.BIN"},
    };
    for (const auto& [gamePath, resolved] : cases)
        EXPECT_EQ(ResolveGamePath(gamePath), resolved) << gamePath;
    // Nothing above created home or home/saves; resolving the paths was enough to make both.
    EXPECT_TRUE(fs::is_directory(data));

    // Inside the data directory names are found regardless of case, as elsewhere.
    fs::create_directories(data / "D3");
    EXPECT_EQ(ResolveGamePath(".\\d3\\Busyo.bin"), d + "/D3/Busyo.bin");
    fs::create_directories(data / "D0");
    const int h = FileOpen(".\\D0\\SYSTEM.BIN", OF_CREATE | OF_WRITE);
    ASSERT_NE(h, HFILE_ERROR);
    FileClose(h);
    EXPECT_TRUE(fs::exists(data / "D0" / "SYSTEM.BIN"));
    // SetUp made a D0 in the program directory as well, and the new file must not land there.
    EXPECT_TRUE(fs::is_empty(dir / "D0"));
}

TEST(PlayerDataDirectory, FromTheEnvironment) {
    struct Case {
        const char* data;
        const char* xdg;
        std::string want;
    };
    // ORVANTI_DATA_DIR wins and is used as it stands. Next comes XDG_DATA_HOME with /orvanti
    // added, then the share directory under HOME. An empty ORVANTI_DATA_DIR counts as unset.
    const Case cases[] = {
        {.data = "/srv/saves", .xdg = "/xdg", .want = "/srv/saves"},
        {.data = nullptr, .xdg = "/xdg", .want = "/xdg/orvanti"},
        {.data = "", .xdg = "/xdg", .want = "/xdg/orvanti"},
        // only absolute ones count
        {.data = nullptr, .xdg = "relative", .want = "/home/p/.local/share/orvanti"},
        {.data = nullptr, .xdg = nullptr, .want = "/home/p/.local/share/orvanti"},
    };
    const auto set = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    // Values are copied into strings because a later setenv may invalidate what getenv returned.
    // The optional keeps an unset variable apart from an empty one, so the last loop can restore
    // either state.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "ORVANTI_DATA_DIR"}) {
        const char* v = std::getenv(name);
        saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("HOME", "/home/p", 1);
    for (const Case& c : cases) {
        set("ORVANTI_DATA_DIR", c.data);
        set("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(PlayerDataDirectory(), c.want)
            << (c.data ? c.data : "-") << " " << (c.xdg ? c.xdg : "-");
    }
    for (const auto& [name, value] : saved) set(name, value ? value->c_str() : nullptr);
}

}  // namespace
