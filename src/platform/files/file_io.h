#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The Windows-style file calls the game's file layer sits on. Handles are
// small non-negative integers; HFILE_ERROR marks a failure. A missing file
// is an open failure: there is no prompt.
enum : int { HFILE_ERROR = -1 };
enum : uint32_t {
    OF_READ = 0x0000,
    OF_WRITE = 0x0001,
    OF_READWRITE = 0x0002,
    OF_CREATE = 0x1000,  // create, or truncate an existing file
    OF_PROMPT = 0x2000,  // accepted and ignored
    OF_EXIST = 0x4000,   // only test that the file exists; nothing stays open
};
enum : int { FILE_BEGIN = 0, FILE_CURRENT = 1, FILE_END = 2 };

int FileOpen(const std::string& gamePath, uint32_t mode);
// Bytes read or written, or -1 on an error.
long FileRead(int handle, void* buffer, long bytes);
long FileWrite(int handle, const void* buffer, long bytes);
// The new position from the start, or -1.
long FileSeek(int handle, long offset, int origin);
// The file's length, or -1; the position is unchanged.
long FileSize(int handle);
// 0 on success, HFILE_ERROR otherwise.
int FileClose(int handle);
// Replaces `to` with `from` in one step (both game paths); false on failure.
bool FileRename(const std::string& from, const std::string& to);
bool FileRemove(const std::string& gamePath);
// Creates the directory if it is missing; false when it cannot be made.
bool MakeDirectory(const std::string& gamePath);
// Removes a directory with everything in it; true when it is gone (or was never there).
bool RemoveDirectoryTree(const std::string& gamePath);
bool DirectoryExists(const std::string& gamePath);
// Pushes a file or directory, and its entry in the directory above, to the disk, so that what
// was written or renamed survives a crash of the machine. The flush is the real backend's: a
// headless run (tests, benchmarks) throws its directories away and skips it.
bool FlushToDisk(const std::string& gamePath);

// Test seam for the calls that change the disk (creating or writing a file, making, renaming,
// removing, flushing): when set, each asks it first with its name and game path, and fails as
// the disk would when the answer is false.
using FileFaultHook = std::function<bool(const char* call, const std::string& gamePath)>;
void SetFileFaultHook(FileFaultHook hook);
