#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/game_records.h"

inline constexpr long kWindowLayoutBytes = 193;

// The record files and SYSDAT.BIN of a game directory, as the game keeps them.
struct SlotRecords {
    BusyoData busyo[kBusyoCount];
    GunData gun[kGunCount];
    DaimData daim[kDaimCount];
    KuniData kuni[kKuniCount];
    SiroData siro[kSiroCount];
    BusyoRename busyoRenames[kRenameCount];
    SiroRename siroRenames[kRenameCount];
    SysDatBlock sysDat;
};

// Every file of a game directory in scratch memory: a load reads and checks it all before any
// record of the running game is replaced.
struct SlotImage {
    SlotRecords records;
    // A save slot's only: its chronicle and its window layout (SYSCFG.SCF).
    std::vector<uint8_t> chronicle;
    uint8_t layout[kWindowLayoutBytes];
};

// The record files of a directory, each the image of its array, in load order.
struct RecordFile {
    const char* name;
    void* live;  // the game's array
    long bytes;
    size_t imageOffset;  // the same array in SlotRecords
};
extern const RecordFile kRecordFiles[7];

// Reads directory `index` (0-14) into a new image; null when a file is missing, unreadable or
// not of its size.
std::unique_ptr<SlotImage> ReadSlotImage(int index);
// The image's record arrays and game state become the game's.
void ApplySlotImage(const SlotImage& image);
