/*
 * Maps the file calls onto POSIX descriptors, passing each path through ResolveGamePath first. A
 * handle is the descriptor itself, so whoever opens a file must close it with FileClose. Failures
 * come back as -1 or false.
 */
#include "platform/files/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/game_path.h"

int FileOpen(const std::string& gamePath, uint32_t mode) {
    const std::string path = ResolveGamePath(gamePath);
    // This 0 only says that the file exists; it isn't a handle and must not be read or closed.
    if (mode & OF_EXIST) return GameFileExists(gamePath) ? 0 : HFILE_ERROR;
    int flags = (mode & OF_READWRITE) ? O_RDWR : (mode & OF_WRITE) ? O_WRONLY : O_RDONLY;
    // OF_CREATE overrides the access bits, so the file is open for both reading and writing.
    if (mode & OF_CREATE) flags = O_RDWR | O_CREAT | O_TRUNC;
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    return fd < 0 ? HFILE_ERROR : fd;
}

long FileRead(int h, void* buffer, long bytes) {
    if (bytes < 0) return -1;
    long total = 0;
    while (total < bytes) {
        const ssize_t n = ::read(h, static_cast<char*>(buffer) + total, size_t(bytes - total));
        if (n < 0) return -1;
        // End of file gives a short count, not an error: asking for 100 bytes with 40 left returns
        // 40.
        if (n == 0) break;
        total += n;
    }
    return total;
}

long FileWrite(int h, const void* buffer, long bytes) {
    if (bytes < 0) return -1;
    long total = 0;
    while (total < bytes) {
        const ssize_t n =
            ::write(h, static_cast<const char*>(buffer) + total, size_t(bytes - total));
        // Chunks written before the error stay in the file, though the result is -1.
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
    return ::rename(ResolveGamePath(from).c_str(), ResolveGamePath(to).c_str()) == 0;
}

bool FileRemove(const std::string& gamePath) {
    return ::unlink(ResolveGamePath(gamePath).c_str()) == 0;
}

bool MakeDirectory(const std::string& gamePath) {
    const std::string path = ResolveGamePath(gamePath);
    struct stat st;
    // An existing directory counts as success, any other kind of file as failure.
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    return ::mkdir(path.c_str(), 0755) == 0;
}
