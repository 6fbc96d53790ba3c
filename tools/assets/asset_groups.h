#pragma once

#include <string>

struct AssetDirs {
    std::string source;     // tools/assets: tunes.txt, help.txt
    std::string generated;  // the map generator's output
    std::string game;       // the game directory written into
};

struct AssetGroup {
    const char* name;
    void (*write)(const AssetDirs&);
};

const AssetGroup* FindAssetGroup(const std::string& name);
