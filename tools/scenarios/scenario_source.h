#pragma once

#include <string>
#include <utility>
#include <vector>

namespace scenarios {

// The designers' tables in data/, as read. Texts are already CP932.

struct NamePools {
    // Family names are made of a first and a second part, given names likewise.
    std::vector<std::string> family1, family2, given1, given2, monk1, monk2, castle1, castle2;
};

struct ProvinceSource {
    int kokudakaMax = 0;  // in 1000 koku
    int mineMax = 0;
    bool island = false;  // its castles count as island castles
};

struct HouseSource {
    std::string family;  // CP932, or one of the long-name codes
    int home = 0;
    int personality = 0;
};

// A run of castles: "P" every castle of province P, "P<n" its first n, "P>n" its last n.
struct CastleRun {
    int province = 0;
    char part = 0;  // 0 all, '<' first, '>' last
    int count = 0;
};

struct Holding {
    int house = 0, level = 0, gold = 0;
    std::vector<CastleRun> castles;
};

struct Monto {
    CastleRun castles;
    int generals = 0;  // per castle
};

struct Unseen {
    int year = 0, province = 0xFF, house = 0xFF, count = 0;
};

struct Rename {
    int house = 0;
    bool heir = false;  // else the head
    int year = 0;
    std::string given;
};

struct Rebuild {
    int province = 0, offset = 0, year = 0;
    std::string name;
    int levelMax = 0, townMax = 0;
};

struct ScenarioSource {
    std::string file;
    int year = 0, season = 0, finalYear = 0;
    std::string title;
    std::vector<Holding> houses;
    std::vector<std::pair<int, int>> alliances;
    std::vector<std::pair<int, int>> vassals;  // overlord, vassal
    std::vector<Monto> monto;
    int ikkoGenerals = 0;
    int shogunHouse = 0xFF;
    std::vector<Unseen> unseen;
    std::vector<Unseen> heirs;  // province and count unused
    std::vector<int> restorations;
    std::vector<Rename> renames;
    std::vector<Rebuild> rebuilds;
};

struct Sources {
    NamePools names;
    std::vector<ProvinceSource> provinces;  // 68
    std::vector<HouseSource> houses;        // 61
};

Sources ReadSources(const std::string& dataDir);
ScenarioSource ReadScenario(const std::string& path);

}  // namespace scenarios
