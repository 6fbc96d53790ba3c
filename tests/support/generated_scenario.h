#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

// Copies the generated scenario DA into `to` and makes `house` the player's in its SYSDAT.BIN,
// ready for LoadGameData(kFirstScenario) there.
inline void CopyGeneratedScenario(const std::filesystem::path& to, uint8_t house) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(ORVANTI_BUILD_DIR) / "game";
    fs::copy(game / "DA", to / "DA", fs::copy_options::recursive);
    std::fstream sysdat(to / "DA" / "SYSDAT.BIN", std::ios::in | std::ios::out | std::ios::binary);
    sysdat.seekp(8);
    sysdat.put(char(house));
}
