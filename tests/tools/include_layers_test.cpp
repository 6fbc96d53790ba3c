// The layers of src/ as their include lines draw them: the platform sees nothing of the game,
// the records and the sound cues see nothing of the windows, the turn, the rules or the battles,
// the rules reach the windows only through their view, the battles see nothing of the screen,
// and only the platform sees SDL.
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
    std::string where;  // file:line, for the failure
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

}  // namespace
