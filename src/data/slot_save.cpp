#include "data/slot_save.h"

#include "data/game_files.h"
#include "data/slot_directory.h"
#include "platform/files/file_io.h"
#include "platform/ui/message_box.h"

namespace {

// ".\D3\" → ".\D3", the slot directory as a path of its own.
std::string SlotPath(int index) {
    std::string dir = GameDirectories[index];
    dir.pop_back();
    return dir;
}

void WarnSlot(const std::string& slot) {
    MessageBox(nullptr, slot + "の書込みに失敗しました(1)", "警告！！", MB_OK | MB_ICONINFORMATION);
}

// A staged directory is complete before the slot is ever renamed to ".old", so while ".old"
// exists the new save is whole: with the slot gone it is put in place, else it was already.
// A ".new" without ".old" is a save that never finished.
void RecoverSlot(const std::string& slot) {
    const std::string staged = slot + ".new", old = slot + ".old";
    if (DirectoryExists(old)) {
        if (!DirectoryExists(slot)) FileRename(DirectoryExists(staged) ? staged : old, slot);
        if (DirectoryExists(slot)) RemoveDirectoryTree(old);
    }
    RemoveDirectoryTree(staged);
}

bool StageFiles(const std::string& staged, const std::vector<SlotFile>& files) {
    if (!MakeDirectory(staged)) {
        WarnSlot(staged);
        return false;
    }
    for (const SlotFile& f : files)
        if (!f.write(staged + "\\" + f.name)) return false;
    for (const SlotFile& f : files)
        if (!FlushToDisk(staged + "\\" + f.name)) {
            WarnSlot(staged);
            return false;
        }
    if (!FlushToDisk(staged)) {
        WarnSlot(staged);
        return false;
    }
    return true;
}

}  // namespace

bool WriteSlotWhole(int index, const std::vector<SlotFile>& files) {
    const std::string slot = SlotPath(index), staged = slot + ".new", old = slot + ".old";
    RecoverSlot(slot);
    if (!StageFiles(staged, files)) {
        RemoveDirectoryTree(staged);
        return false;
    }
    const bool hadSlot = DirectoryExists(slot);
    if (hadSlot && !FileRename(slot, old)) {
        RemoveDirectoryTree(staged);
        WarnSlot(slot);
        return false;
    }
    if (!FileRename(staged, slot)) {
        if (hadSlot) FileRename(old, slot);
        RemoveDirectoryTree(staged);
        WarnSlot(slot);
        return false;
    }
    // The new save is in place; what is left over goes now or at the next start.
    FlushToDisk(slot);
    RemoveDirectoryTree(old);
    return true;
}

void RecoverInterruptedSaves() {
    for (int i = 0; i < kFirstScenario; ++i) RecoverSlot(SlotPath(i));
}
