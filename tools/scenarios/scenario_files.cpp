/*
 * Dumps the game's global records to disk as raw memory, one file each, beside a small header and
 * a title. The records must already hold the scenario, and a throw part way leaves the earlier
 * files written.
 */
#include "scenario_files.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/game_records.h"
#include "data/slot_header.h"
#include "data/title_file.h"

namespace scenarios {
namespace {

void Write(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    // Stream errors stick, so this one check after closing catches a failed open, write or flush.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteHeader(const std::string& dir, uint16_t year, uint8_t season, uint8_t phase) {
    SlotHeader header{};
    header.year = year;
    header.season = season;
    header.phase = phase;
    Write(dir + "/SYSTEM.BIN", &header, sizeof header);
}

}  // namespace

void WriteScenarioDirectory(const std::string& dir, const std::string& title) {
    std::filesystem::create_directories(dir);
    WriteHeader(dir, SysDat.year, SysDat.season, SysDat.phase);
    TitleFile file{};
    // Refusing a title that fills the field keeps at least one zero byte after the text.
    if (title.size() >= sizeof file.title) throw std::runtime_error("title too long: " + title);
    std::memcpy(file.title, title.data(), title.size());
    Write(dir + "/TITLE.BIN", &file, sizeof file);
    // The memory layout is the file format: changing a record's fields or padding changes these
    // files.
    Write(dir + "/SYSDAT.BIN", &SysDat, sizeof SysDat);
    Write(dir + "/BUSYO.BIN", Busyo, sizeof Busyo);
    Write(dir + "/GUNDAN.BIN", Gun, sizeof Gun);
    Write(dir + "/DAIMYO.BIN", Daim, sizeof Daim);
    Write(dir + "/KUNI.BIN", Kuni, sizeof Kuni);
    Write(dir + "/SIROB.BIN", Siro, sizeof Siro);
    Write(dir + "/RBNAM.BIN", BusyoRenames, sizeof BusyoRenames);
    Write(dir + "/RSNAM.BIN", SiroRenames, sizeof SiroRenames);
}

}  // namespace scenarios
