/*
 * Turns game paths, with either slash and any ASCII letter case, into paths on the file system.
 * ResolveGamePath goes part by part, and FindEntry looks up each part in the directory resolved so
 * far, so directories match as loosely as files. A part that matches nothing is kept as given,
 * which lets callers name files still to be created.
 */
#include "platform/files/game_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace {

bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

bool SameIgnoringAsciiCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x -= 32;
        if (y >= 'a' && y <= 'z') y -= 32;
        if (x != y) return false;
    }
    return i == a.size() && !b[i];
}

// The entry of `dir` that matches `name` ignoring case; the name itself when none does.
std::string FindEntry(const std::string& dir, const std::string& name) {
    const std::string exact = dir.empty() ? name : dir + "/" + name;
    // An exact match wins over entries that differ only in case, and saves the scan.
    if (Exists(exact)) return name;
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
    if (!d) return name;
    while (const dirent* e = ::readdir(d.get()))
        if (SameIgnoringAsciiCase(name, e->d_name)) return e->d_name;
    return name;
}

}  // namespace

std::string ResolveGamePath(const std::string& gamePath) {
    std::string out;
    size_t i = 0;
    if (!gamePath.empty() && (gamePath[0] == '/' || gamePath[0] == '\\')) {
        out = "/";
        i = 1;
    }
    // With a directory `data` holding only `save.dat`, `DATA\Save.dat` makes `out` first `data`,
    // then `data/save.dat`.
    while (i <= gamePath.size()) {
        size_t j = gamePath.find_first_of("\\/", i);
        if (j == std::string::npos) j = gamePath.size();
        const std::string part = gamePath.substr(i, j - i);
        i = j + 1;
        if (part.empty() || part == ".") continue;
        const std::string dir = out;
        const std::string entry = part == ".." ? part : FindEntry(dir == "/" ? "/" : dir, part);
        out = dir.empty() ? entry : dir == "/" ? "/" + entry : dir + "/" + entry;
    }
    // An empty path, or one made only of `.` parts, means the current directory.
    return out.empty() ? "." : out;
}

bool GameFileExists(const std::string& gamePath) {
    return Exists(ResolveGamePath(gamePath));
}

bool ReadWholeFile(const std::string& gamePath, std::vector<uint8_t>& out) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ResolveGamePath(gamePath).c_str(), "rb"),
                                            std::fclose);
    if (!f) return false;
    out.clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) out.insert(out.end(), buf, buf + n);
    // After a read error, `out` still holds the bytes read so far.
    return !std::ferror(f.get());
}
