#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh, empty program directory made current for the lifetime of the
// object; the previous directory comes back and the new one is removed after.
class ScopedProgramDir {
  public:
    explicit ScopedProgramDir(const std::string& name)
        : dir(std::filesystem::temp_directory_path() /
              ("orvanti_" + name + "_" + std::to_string(::getpid()))),
          previous(std::filesystem::current_path()) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~ScopedProgramDir() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    ScopedProgramDir(const ScopedProgramDir&) = delete;
    ScopedProgramDir& operator=(const ScopedProgramDir&) = delete;

    const std::filesystem::path& Path() const { return dir; }

  private:
    std::filesystem::path dir, previous;
};
