/*
 * Reads and writes whole files while the main command and the player's input are held. Both
 * functions pass their work to Guarded, which puts the earlier state back when the work returns
 * normally.
 */
#include "data/data_file.h"

#include <cstdio>

#include "app/window_settings.h"
#include "app/zm_mdi_client.h"
#include "platform/files/file_io.h"
#include "platform/ui/message_box.h"

namespace {

void Warn(const char* format, const std::string& name) {
    char text[512];
    std::snprintf(text, sizeof text, format, name.c_str());
    MessageBox(nullptr, text, "警告！！", MB_OK | MB_ICONINFORMATION);
}

// Keeps the game still around one file operation. A throwing operation skips the restore: its
// callers end the program.
template <typename Operation>
void Guarded(Operation operation) {
    ZmCommand* command = Settings.TheMdiClient ? &Settings.TheMdiClient->MainCommand : nullptr;
    // Remembered so that only a command suspended here is resumed.
    const bool suspended = command && command->IsState(2);
    if (suspended) command->Suspend();
    // The old value is kept instead of assuming 1, so input that was already off stays off.
    const uint8_t input = Settings.InputEnabled;
    Settings.InputEnabled = 0;
    operation();
    Settings.InputEnabled = input;
    if (suspended) command->Resume();
}

}  // namespace

void ReadDataFile(const std::string& name, void* buffer, long bytes) {
    Guarded([&] {
        const int file = FileOpen(name, OF_READ | OF_PROMPT);
        if (file == HFILE_ERROR) throw 0;
        const long got = FileRead(file, buffer, bytes);
        // Closed before the size test, so the throw leaves no file open.
        FileClose(file);
        if (got != bytes) {
            Warn("%sの読込みに失敗しました(2)", name);
            throw 0;
        }
    });
}

void WriteDataFile(const std::string& name, const void* buffer, long bytes) {
    Guarded([&] {
        const int file = FileOpen(name, OF_CREATE | OF_WRITE);
        if (file == HFILE_ERROR) {
            Warn("%sはオープン出来ません", name);
            // Leaves only the lambda; Guarded still restores input and command.
            return;
        }
        const long put = FileWrite(file, buffer, bytes);
        FileClose(file);
        if (put != bytes) Warn("%sの書込みに失敗しました(1)", name);
    });
}
