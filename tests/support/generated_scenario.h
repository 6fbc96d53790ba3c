#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>

// Makes `house` the player's in the SYSDAT.BIN of the scenario directory `dir`, so loading
// it asks nothing.
inline void SetScenarioPlayer(const std::filesystem::path& dir, uint8_t house) {
    std::fstream sysdat(dir / "SYSDAT.BIN", std::ios::in | std::ios::out | std::ios::binary);
    sysdat.seekp(8);
    sysdat.put(char(house));
}

// Copies the generated game directories `dirs` into `to`, over what is there.
inline void CopyGeneratedDirs(const std::filesystem::path& to,
                              std::initializer_list<const char*> dirs) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(ORVANTI_BUILD_DIR) / "game";
    for (const char* d : dirs)
        fs::copy(game / d, to / d,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Copies the generated scenario DA into `to` and makes `house` the player's in its SYSDAT.BIN,
// ready for LoadGameData(kFirstScenario) there.
inline void CopyGeneratedScenario(const std::filesystem::path& to, uint8_t house) {
    CopyGeneratedDirs(to, {"DA"});
    SetScenarioPlayer(to / "DA", house);
}
