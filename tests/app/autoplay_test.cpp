#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/program_dir.h"

namespace fs = std::filesystem;

namespace {

// The scripted player through a dozen seasons of the real game loop, with the season's people
// and chance events, in a copy of the generated program directory: the data check, run between
// the phases, never has anything to report.
TEST(Autoplay, SeasonsOfPlayKeepTheDataConsistent) {
    ScopedProgramDir dir{"autoplay"};
    fs::copy(fs::path(ORVANTI_BUILD_DIR) / "game", dir.Path(), fs::copy_options::recursive);
    // The script is UTF-8, as on disk; plain literals here are CP932.
    const char8_t script[] =
        u8"wait-window \"Orvanti ～Zemlora～  ゲーム開始\"\n"
        "click-button 101\n"
        "wait-window 新規シナリオ\n"
        "click-button 101\n"
        "wait-window 全国地図\n"
        "click-province 33\n"
        "wait-window 大名家の選択\n"
        "click-button 101\n"
        "wait-window 確認\n"
        "click-button 100\n"
        "wait-window 難易度\n"
        "click-button 102\n"
        "advance 20000\n"
        "autoplay 12\n"
        "boxes\n";
    std::ofstream("play.script") << reinterpret_cast<const char*>(script);
    const std::string runner = (fs::path(ORVANTI_BUILD_DIR) / "orvanti-script").string();
    const std::string command =
        "ORVANTI_BACKEND=headless '" + runner + "' play.script > play.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::stringstream log;
    log << std::ifstream("play.log").rdbuf();
    const std::string text = log.str();
    int seasons = 0;
    for (size_t at = text.find("state "); at != std::string::npos; at = text.find("state ", at + 1))
        ++seasons;
    EXPECT_EQ(seasons, 12) << text;
    EXPECT_EQ(text.find("Data Check"), std::string::npos) << text;
}

}  // namespace
