#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// A fresh, empty program directory made current for the lifetime of the
// object, which is also the player's data directory, so that the saves and the
// chronicle sit beside the game's files; the previous directory comes back and
// the new one is removed after.
class ScopedProgramDir {
  public:
    explicit ScopedProgramDir(const std::string& name)
        : dir(std::filesystem::temp_directory_path() /
              ("orvanti_" + name + "_" + std::to_string(::getpid()))),
          previous(std::filesystem::current_path()) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        if (const char* data = std::getenv("ORVANTI_DATA_DIR")) previousData = data;
        setenv("ORVANTI_DATA_DIR", dir.c_str(), 1);
    }
    ~ScopedProgramDir() {
        if (previousData)
            setenv("ORVANTI_DATA_DIR", previousData->c_str(), 1);
        else
            unsetenv("ORVANTI_DATA_DIR");
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    ScopedProgramDir(const ScopedProgramDir&) = delete;
    ScopedProgramDir& operator=(const ScopedProgramDir&) = delete;

    const std::filesystem::path& Path() const { return dir; }

  private:
    std::filesystem::path dir, previous;
    std::optional<std::string> previousData;
};
