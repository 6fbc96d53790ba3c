// The layers of src/ as their include lines draw them: the platform sees nothing of the game,
// the records and the sound cues see nothing of the windows, the turn, the rules or the battles,
// the rules reach the windows only through their view, the battles see nothing of the screen,
// the battle's logic reaches its window only through its view, and only the platform sees SDL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Sources = fs::path(ORVANTI_TEST_DATA) / ".." / "src";

struct Include {
    std::string from;  // folder of the including file under src/
    std::string to;    // folder of a quoted include, or the header of an angled one
    bool angled;
    std::string unit;    // the including file under src/ without its extension
    std::string target;  // the included path as written
    std::string where;   // file:line, for the failure
};

std::vector<Include> ReadIncludes() {
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(Sources)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const fs::path rel = fs::relative(e.path(), Sources);
        std::ifstream in(e.path());
        std::string text;
        for (int n = 1; std::getline(in, text); ++n) {
            std::smatch m;
            if (!std::regex_search(text, m, line)) continue;
            const bool angled = m[1] == "<";
            const std::string target = m[2];
            found.push_back({rel.begin()->string(),
                             angled ? target : target.substr(0, target.find('/')), angled,
                             fs::path(rel).replace_extension().string(), target,
                             rel.string() + ":" + std::to_string(n)});
        }
    }
    return found;
}

const std::set<std::string> GameFolders = {"app",    "data",  "turn",  "media",
                                           "screen", "rules", "battle"};

// Folders that `from` must not include, by quoted path.
struct Rule {
    std::string from;
    std::set<std::string> forbidden;
};
const Rule Rules[] = {
    {.from = "platform", .forbidden = GameFolders},
    {.from = "data", .forbidden = {"app", "screen", "turn", "rules", "battle"}},
    {.from = "media", .forbidden = {"app", "screen", "turn", "rules", "battle"}},
    {.from = "rules", .forbidden = {"app", "screen", "turn"}},
    {.from = "battle", .forbidden = {"screen"}},
};

TEST(IncludeLayers, NoEdgeAgainstTheLayers) {
    const std::vector<Include> includes = ReadIncludes();
    std::set<std::string> seenFolders;
    for (const Include& i : includes) seenFolders.insert(i.from);
    // A scan that found nothing would pass everything.
    for (const Rule& r : Rules)
        ASSERT_TRUE(seenFolders.count(r.from)) << "no includes in " << r.from;

    for (const Include& i : includes) {
        if (i.angled) {
            EXPECT_TRUE(i.from == "platform" || i.to.rfind("SDL", 0) != 0)
                << i.where << " includes <" << i.to << ">";
            continue;
        }
        for (const Rule& r : Rules)
            EXPECT_FALSE(i.from == r.from && r.forbidden.count(i.to))
                << i.where << " includes " << i.to << "/";
    }
}

// The battle's logic, a header and its .cpp as one, and the window's headers it must not include.
const std::set<std::string> BattleLogic = {
    "battle/battle_field_aftermath", "battle/battle_field_ai",     "battle/battle_field_board",
    "battle/battle_field_combat",    "battle/battle_field_orders", "battle/battle_field_rounds",
    "battle/battle_field_setup",     "battle/battle_history",      "battle/battle_muster",
    "battle/battle_outcome",         "battle/battle_retreat",      "battle/battle_sides",
    "battle/battle_sortie",          "battle/battle_state",        "battle/battle_surrender",
    "battle/battle_survivors",       "battle/battle_view",         "battle/siege",
    "battle/siege_actions",          "battle/siege_costs",         "battle/siege_groups",
    "battle/siege_layout",           "battle/siege_rounds",
};
const std::set<std::string> BattleWindowHeaders = {
    "battle/battle_dialog.h",
    "battle/battle_picture_window.h",
    "battle/battle_popups.h",
    "battle/battle_sequence.h",
    "battle/battle_unit_cards.h",
    "battle/battle_window.h",
    "battle/battle_window_board.h",
    "battle/force_palette.h",
    "battle/mc_com_win.h",
    "battle/phase840_win.h",
    "battle/phase850_win.h",
    "battle/post_b_palette.h",
    "battle/retreat_choice.h",
    "battle/sel_b_palette.h",
    "battle/sel_unit.h",
    "battle/sel_zin.h",
    "battle/siege_view.h",
};

TEST(IncludeLayers, BattleLogicIncludesNoWindowHeader) {
    const std::vector<Include> includes = ReadIncludes();
    // A renamed file would leave its name here guarding nothing.
    std::set<std::string> units;
    for (const Include& i : includes) units.insert(i.unit);
    for (const std::string& unit : BattleLogic) ASSERT_TRUE(units.count(unit)) << unit;
    for (const std::string& header : BattleWindowHeaders)
        ASSERT_TRUE(fs::exists(Sources / header)) << header;

    for (const Include& i : includes)
        EXPECT_FALSE(!i.angled && BattleLogic.count(i.unit) && BattleWindowHeaders.count(i.target))
            << i.where << " includes " << i.target;
}

}  // namespace
