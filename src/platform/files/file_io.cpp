/*
 * Serves Windows-style file calls through POSIX ones; a handle is the file descriptor itself, so
 * no table of open files is kept. Functions that take a game path map it with ResolveGamePath
 * before the system call. Those that change the disk also ask one shared fault hook, and a refusal
 * gives the same result as a system error. FileWrite does not sync, so lasting data needs
 * FlushToDisk after the write.
 */
#include "platform/files/file_io.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "platform/core/platform.h"
#include "platform/files/game_path.h"

namespace {

// Starts empty, which Allowed reads as yes to everything.
FileFaultHook& FaultHook() {
    static FileFaultHook hook;
    return hook;
}

bool Allowed(const char* call, const std::string& gamePath) {
    return !FaultHook() || FaultHook()(call, gamePath);
}

// The path of an open handle is not kept, so a write asks under the handle's number.
std::string HandleName(int h) {
    return "#" + std::to_string(h);
}

// Read-only is enough for fsync and is the only way to open a directory, which FlushToDisk also
// passes here.
bool SyncPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool RemoveTree(const std::string& path) {
    struct stat st;
    // lstat does not follow a symbolic link, so a link in the tree is unlinked and its target
    // stays. A path already gone counts as removed.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
    {
        std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(path.c_str()), ::closedir);
        if (!d) return false;
        while (const dirent* e = ::readdir(d.get())) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            if (!RemoveTree(path + "/" + name)) return false;
        }
    }
    // The block above has closed the directory by now. rmdir takes only an empty one, so an entry
    // the loop missed makes the call fail.
    return ::rmdir(path.c_str()) == 0;
}

}  // namespace

void SetFileFaultHook(FileFaultHook hook) {
    FaultHook() = std::move(hook);
}

int FileOpen(const std::string& gamePath, uint32_t mode) {
    const std::string path = ResolveGamePath(gamePath);
    // Tested before any open flag counts: OF_EXIST with OF_CREATE creates nothing. The 0 means
    // found and is not a handle to close.
    if (mode & OF_EXIST) return GameFileExists(gamePath) ? 0 : HFILE_ERROR;
    int flags = (mode & OF_READWRITE) ? O_RDWR : (mode & OF_WRITE) ? O_WRONLY : O_RDONLY;
    if (mode & OF_CREATE) flags = O_RDWR | O_CREAT | O_TRUNC;
    if ((mode & (OF_CREATE | OF_WRITE | OF_READWRITE)) && !Allowed("open", gamePath))
        return HFILE_ERROR;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    return fd < 0 ? HFILE_ERROR : fd;
}

long FileRead(int h, void* buffer, long bytes) {
    if (bytes < 0) return -1;
    long total = 0;
    // read may return less than asked, so this repeats until the count is met or the file ends:
    // 100 bytes asked with 30 left returns 30.
    while (total < bytes) {
        const ssize_t n = ::read(h, static_cast<char*>(buffer) + total, size_t(bytes - total));
        if (n < 0) return -1;
        if (n == 0) break;
        total += n;
    }
    return total;
}

// Handle 5 is put to the hook as "#5". After -1, part of the data may already be in the file.
long FileWrite(int h, const void* buffer, long bytes) {
    if (bytes < 0 || !Allowed("write", HandleName(h))) return -1;
    long total = 0;
    while (total < bytes) {
        const ssize_t n =
            ::write(h, static_cast<const char*>(buffer) + total, size_t(bytes - total));
        if (n <= 0) return -1;
        total += n;
    }
    return total;
}

long FileSeek(int h, long offset, int origin) {
    const int whence = origin == FILE_END ? SEEK_END : origin == FILE_CURRENT ? SEEK_CUR : SEEK_SET;
    const off_t r = ::lseek(h, offset, whence);
    return r < 0 ? -1 : long(r);
}

long FileSize(int h) {
    struct stat st;
    return ::fstat(h, &st) == 0 ? long(st.st_size) : -1;
}

int FileClose(int h) {
    return ::close(h) == 0 ? 0 : HFILE_ERROR;
}

bool FileRename(const std::string& from, const std::string& to) {
    if (!Allowed("rename", from)) return false;
    return ::rename(ResolveGamePath(from).c_str(), ResolveGamePath(to).c_str()) == 0;
}

bool FileRemove(const std::string& gamePath) {
    if (!Allowed("remove", gamePath)) return false;
    return ::unlink(ResolveGamePath(gamePath).c_str()) == 0;
}

bool MakeDirectory(const std::string& gamePath) {
    const std::string path = ResolveGamePath(gamePath);
    struct stat st;
    // An existing directory succeeds without asking the hook. Only the last component is made, so
    // its parent must exist.
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (!Allowed("mkdir", gamePath)) return false;
    return ::mkdir(path.c_str(), 0755) == 0;
}

bool RemoveDirectoryTree(const std::string& gamePath) {
    if (!Allowed("rmdir", gamePath)) return false;
    return RemoveTree(ResolveGamePath(gamePath));
}

bool DirectoryExists(const std::string& gamePath) {
    struct stat st;
    return ::stat(ResolveGamePath(gamePath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FlushToDisk(const std::string& gamePath) {
    if (!Allowed("flush", gamePath)) return false;
    // Running comes first because Get would start a platform. The hook was asked before this, so a
    // refusal counts in headless runs too.
    if (Platform::Running() && Platform::Get().GetBackend().IsHeadless()) return true;
    const std::string path = ResolveGamePath(gamePath);
    const size_t slash = path.find_last_of('/');
    const std::string parent = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    return SyncPath(path) && SyncPath(parent);
}
