#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

// Copies the generated scenario and slot directories into `to` and makes `house` the player's
// in the scenario's SYSDAT.BIN, ready for LoadGameData(kFirstScenario) there.
inline void CopyGeneratedScenario(const std::filesystem::path& to, uint8_t house) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(ORVANTI_BUILD_DIR) / "game";
    for (const char* d :
         {"DA", "D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "DP2", "DP3", "DP4"})
        fs::copy(game / d, to / d, fs::copy_options::recursive);
    std::fstream sysdat(to / "DA" / "SYSDAT.BIN", std::ios::in | std::ios::out | std::ios::binary);
    sysdat.seekp(8);
    sysdat.put(char(house));
}
