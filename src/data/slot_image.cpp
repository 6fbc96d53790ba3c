/*
 * Loads a game directory in two steps, so that a bad file cannot leave the game with half its
 * records replaced. ReadSlotImage fills a separate SlotImage and gives up at the first file that
 * fails; ApplySlotImage then copies the records over the live arrays. Both walk kRecordFiles,
 * which pairs each file with its live array and its place in SlotRecords. The range check is not
 * made here and belongs between the two calls.
 */
#include "data/slot_image.h"

#include <cstring>
#include <string>

#include "data/data_file.h"
#include "data/game_files.h"

// `bytes` is the size of the live array but also bounds the copy into SlotRecords, so both arrays
// must keep the same type and count.
const RecordFile kRecordFiles[7] = {
    {"BUSYO.BIN", Busyo, sizeof Busyo, offsetof(SlotRecords, busyo)},
    {"GUNDAN.BIN", Gun, sizeof Gun, offsetof(SlotRecords, gun)},
    {"DAIMYO.BIN", Daim, sizeof Daim, offsetof(SlotRecords, daim)},
    {"KUNI.BIN", Kuni, sizeof Kuni, offsetof(SlotRecords, kuni)},
    {"SIROB.BIN", Siro, sizeof Siro, offsetof(SlotRecords, siro)},
    {"RBNAM.BIN", BusyoRenames, sizeof BusyoRenames, offsetof(SlotRecords, busyoRenames)},
    {"RSNAM.BIN", SiroRenames, sizeof SiroRenames, offsetof(SlotRecords, siroRenames)},
};

namespace {

// Exactly `bytes` bytes, neither fewer nor more; the file layer's boxes stay for real read
// errors (a missing file or a wrong size has none: the slot's refusal says it).
bool ReadExactly(const std::string& name, void* buffer, long bytes) {
    // The spare byte lets a file that is too long show up as a count other than `bytes`.
    std::vector<uint8_t> file(size_t(bytes) + 1);
    try {
        if (ReadDataFile(name, file.data(), -1, file.size()) != bytes) return false;
    } catch (const FileLayerError&) {
        return false;
    }
    // Reached only with the right count, so on failure the caller's buffer is untouched.
    std::memcpy(buffer, file.data(), size_t(bytes));
    return true;
}

bool ReadWhole(const std::string& name, std::vector<uint8_t>& out) {
    try {
        out.resize(size_t(GetDataFileSize(name)));
        return ReadDataFile(name, out.data(), long(out.size()), out.size()) == long(out.size());
    } catch (const FileLayerError&) {
        return false;
    }
}

}  // namespace

std::unique_ptr<SlotImage> ReadSlotImage(int index) {
    auto image = std::make_unique<SlotImage>();
    const std::string dir = GameDirectories[index];
    char* base = reinterpret_cast<char*>(&image->records);
    for (const RecordFile& f : kRecordFiles)
        if (!ReadExactly(dir + f.name, base + f.imageOffset, f.bytes)) return nullptr;
    SysDatBlock& sysDat = image->records.sysDat;
    if (!ReadExactly(dir + "SYSDAT.BIN", &sysDat, sizeof sysDat)) return nullptr;
    // Only directories below kFirstScenario have these two files; for a scenario the chronicle
    // stays empty.
    if (index < kFirstScenario &&
        (!ReadWhole(dir + "KANIME.BIN", image->chronicle) ||
         !ReadExactly(dir + "SYSCFG.SCF", image->layout, kWindowLayoutBytes)))
        return nullptr;
    return image;
}

void ApplySlotImage(const SlotImage& image) {
    const char* base = reinterpret_cast<const char*>(&image.records);
    for (const RecordFile& f : kRecordFiles)
        std::memcpy(f.live, base + f.imageOffset, size_t(f.bytes));
    SysDat = image.records.sysDat;
}
