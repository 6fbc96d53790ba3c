/*
 * Turns the game's paths into real ones by walking them a component at a time, matching each
 * against the directory resolved so far. The first component decides whether the walk moves to the
 * player's data directory. The file helpers at the end go through the same resolver, so they agree
 * with it on where a file lives. Nothing is cached: the environment and the directories are
 * consulted again on each call.
 */
#include "platform/files/game_path.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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
    // Both must end together, so "D0" does not match "D01".
    return i == a.size() && !b[i];
}

// The entry of `dir` that matches `name` ignoring case; the name itself when none does.
std::string FindEntry(const std::string& dir, const std::string& name) {
    const std::string exact = dir.empty() ? name : dir + "/" + name;
    // An exact spelling wins over other cases; the scan below takes whichever match readdir yields
    // first.
    if (Exists(exact)) return name;
    std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.empty() ? "." : dir.c_str()), ::closedir);
    if (!d) return name;
    while (const dirent* e = ::readdir(d.get()))
        if (SameIgnoringAsciiCase(name, e->d_name)) return e->d_name;
    return name;
}

// `rest` is written only on a match. IsSlotDirectory relies on that: for "d3.old" the ".new" test
// leaves `slot` alone, then ".old" cuts it to "d3".
bool EndsWithIgnoringAsciiCase(const std::string& a, const char* suffix, std::string& rest) {
    const size_t n = std::char_traits<char>::length(suffix);
    if (a.size() < n || !SameIgnoringAsciiCase(a.substr(a.size() - n), suffix)) return false;
    rest = a.substr(0, a.size() - n);
    return true;
}

// A save slot's directory, or the one a save builds or sets aside beside it.
bool IsSlotDirectory(const std::string& part) {
    std::string slot = part;
    if (!EndsWithIgnoringAsciiCase(part, ".new", slot))
        EndsWithIgnoringAsciiCase(part, ".old", slot);
    for (const char* name : {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "DP2", "DP3", "DP4"})
        if (SameIgnoringAsciiCase(slot, name)) return true;
    return false;
}

// The chronicle of the running game, or a file written on the way to it.
bool IsChronicle(const std::string& part) {
    constexpr char kName[] = "KANIME.BIN";
    const size_t n = sizeof kName - 1;
    // "KANIME.BIN.tmp" passes because a dot follows the name; "KANIME.BINX" does not.
    return SameIgnoringAsciiCase(part.substr(0, n), kName) && (part.size() == n || part[n] == '.');
}

// The data directory, made with its parents when it is missing.
std::string MadePlayerDataDirectory() {
    const std::string dir = PlayerDataDirectory();
    // Makes each prefix in turn, parents first: "/a/b" gives "/a", then "/a/b". The exit test
    // follows the mkdir so that the full path is made too. Searching from 1 skips the leading
    // slash.
    for (size_t i = dir.find('/', 1);; i = dir.find('/', i + 1)) {
        const std::string upTo = dir.substr(0, i);
        if (!upTo.empty() && !Exists(upTo)) ::mkdir(upTo.c_str(), 0755);
        if (i == std::string::npos) break;
    }
    return dir;
}

}  // namespace

// An empty variable counts as unset. The password database is asked only when HOME gives nothing.
std::string PlayerDataDirectory() {
    if (const char* dir = std::getenv("ORVANTI_DATA_DIR"); dir && *dir) return dir;
    // Relative values of XDG_DATA_HOME are to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/orvanti";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : "";
    }
    return std::string(home) + "/.local/share/orvanti";
}

std::string ResolveGamePath(const std::string& gamePath) {
    std::string out;
    size_t i = 0;
    if (!gamePath.empty() && (gamePath[0] == '/' || gamePath[0] == '\\')) {
        out = "/";
        i = 1;
    }
    // A rooted path already has "/" in `out`, so it is never redirected.
    bool first = out.empty();
    while (i <= gamePath.size()) {
        size_t j = gamePath.find_first_of("\\/", i);
        if (j == std::string::npos) j = gamePath.size();
        const std::string part = gamePath.substr(i, j - i);
        i = j + 1;
        // Skipping "." leaves `first` set, so ".\D0\X" is redirected just like "D0\X", while
        // "GF\D0" is not.
        if (part.empty() || part == ".") continue;
        // The chronicle is a file, so it counts only as the last component; a slot counts with or
        // without more after it.
        if (first && (IsSlotDirectory(part) || (j == gamePath.size() && IsChronicle(part))))
            out = MadePlayerDataDirectory();
        first = false;
        const std::string dir = out;
        // ".." is appended unresolved and left to the system.
        const std::string entry = part == ".." ? part : FindEntry(dir == "/" ? "/" : dir, part);
        out = dir.empty() ? entry : dir == "/" ? "/" + entry : dir + "/" + entry;
    }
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
    // fread returns 0 at the end and on an error alike, so ferror tells them apart. On an error
    // `out` keeps the bytes read so far; if the open failed it is untouched.
    return !std::ferror(f.get());
}
