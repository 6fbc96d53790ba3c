#pragma once

#include <functional>
#include <string>
#include <vector>

// One file of a save: its name in the slot and how to write it to a path (false after the
// write's own box when it failed).
struct SlotFile {
    const char* name;
    std::function<bool(const std::string& path)> write;
};

// Writes a whole save slot (directory 0-10) at once: every file into "<slot>.new" beside it,
// pushed to the disk, then the two directories swapped by way of "<slot>.old". The slot holds
// either its former save or the whole new one, also after a crash at any point. false when the
// save could not be made: one box said so and the slot is as it was.
bool WriteSlotWhole(int index, const std::vector<SlotFile>& files);
// Finishes or undoes the swap of every save slot that a crash interrupted; run at start-up.
void RecoverInterruptedSaves();
