#include "data/data_file.h"

#include <cstdio>
#include <new>
#include <vector>

#include "data/program_hooks.h"
#include "platform/files/file_io.h"
#include "platform/ui/message_box.h"

namespace {

void Warn(const char* format, const std::string& name) {
    std::vector<char> text(name.size() + 128);
    std::snprintf(text.data(), text.size(), format, name.c_str());
    MessageBox(nullptr, text.data(), "警告！！", MB_OK | MB_ICONINFORMATION);
}

// Keeps the game still around one file operation. Every way out, a failed
// read's exception too, leaves the sequencer and input as they were: callers
// that refuse a file and go on must not find the game frozen.
class FileGuard {
  public:
    FileGuard() : held(InstalledHooks().HoldForFile()) {}
    ~FileGuard() { InstalledHooks().ReleaseAfterFile(held); }
    FileGuard(const FileGuard&) = delete;
    FileGuard& operator=(const FileGuard&) = delete;

  private:
    FileHold held;
};

// Closes the handle when the operation is over, whichever way it ends.
struct Handle {
    int h;
    explicit Handle(int handle) : h(handle) {}
    ~Handle() {
        if (h != HFILE_ERROR) FileClose(h);
    }
};

// A copy that could not be read or held whole names the chronicle, and fails.
[[noreturn]] void TooLargeToCopy() {
    MessageBox(nullptr, "KANIME.BINが大きすぎです", "警告！！", MB_OK | MB_ICONINFORMATION);
    throw FileLayerError{};
}

}  // namespace

long ReadDataFile(const std::string& name, void* buffer, long bytes, size_t capacity) {
    FileGuard guard;
    Handle f(FileOpen(name, OF_READ | OF_PROMPT));
    if (f.h == HFILE_ERROR) throw FileLayerError{};
    long want = bytes;
    if (bytes == -1) {
        const long size = FileSeek(f.h, 0, FILE_END);
        if (size < 0 || FileSeek(f.h, 0, FILE_BEGIN) != 0) {
            Warn("%sの読込みに失敗しました(1)", name);
            throw FileLayerError{};
        }
        // A file longer than its buffer gives the buffer's worth.
        want = size < long(capacity) ? size : long(capacity);
    } else if (bytes < 0 || size_t(bytes) > capacity) {
        Warn("%sの読込みに失敗しました(2)", name);
        throw FileLayerError{};
    }
    if (FileRead(f.h, buffer, want) != want) {
        Warn("%sの読込みに失敗しました(2)", name);
        throw FileLayerError{};
    }
    return want;
}

bool WriteDataFile(const std::string& name, const void* buffer, long bytes) {
    FileGuard guard;
    bool ok = false;
    {
        Handle f(FileOpen(name, OF_CREATE | OF_WRITE));
        if (f.h == HFILE_ERROR)
            Warn("%sはオープン出来ません", name);
        else if (FileWrite(f.h, buffer, bytes) != bytes)
            Warn("%sの書込みに失敗しました(1)", name);
        else
            ok = true;
    }
    return ok;
}

bool AppendDataFile(const std::string& name, const void* buffer, long bytes) {
    FileGuard guard;
    bool ok = false;
    {
        Handle f(FileOpen(name, OF_WRITE));
        if (f.h != HFILE_ERROR) {
            if (FileSeek(f.h, 0, FILE_END) < 0) Warn("%sの書込みに失敗しました(2)", name);
            if (FileWrite(f.h, buffer, bytes) != bytes)
                Warn("%sの書込みに失敗しました(3)", name);
            else
                ok = true;
        }
    }
    return ok;
}

void CheckFileExists(const std::string& name) {
    FileGuard guard;
    if (FileOpen(name, OF_EXIST | OF_PROMPT) == HFILE_ERROR) throw FileLayerError{};
}

long GetDataFileSize(const std::string& name) {
    FileGuard guard;
    Handle f(FileOpen(name, OF_READ | OF_PROMPT));
    if (f.h == HFILE_ERROR) throw FileLayerError{};
    const long size = FileSeek(f.h, 0, FILE_END);
    if (size < 0) {
        Warn("%sのサイズ取得に失敗しました", name);
        throw FileLayerError{};
    }
    return size;
}

bool CopyDataFile(const std::string& source, const std::string& destination) {
    try {
        const long size = GetDataFileSize(source);
        std::vector<char> buffer(static_cast<size_t>(size));
        ReadDataFile(source, buffer.data(), size, buffer.size());
        return WriteDataFile(destination, buffer.data(), size);
    } catch (const FileLayerError&) {
        TooLargeToCopy();
    } catch (const std::bad_alloc&) {
        TooLargeToCopy();
    }
}
