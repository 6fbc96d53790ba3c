/*
 * Picks one of two font files for a requested face and finds it on disk. The name, or failing that
 * the pitch flag, decides the file; the directories are then tried in order and the first match
 * wins. Each call searches afresh.
 */
#include "platform/gfx/font_files.h"

#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

const char* const kFontDirs[] = {
    "/usr/share/fonts/opentype/ipafont-gothic",
    "/usr/share/fonts/truetype/ipafont-gothic",
    "/usr/share/fonts/truetype/ipafont",
};

bool IsFile(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A leading '@' is ignored. The names listed here override fixedPitch, which decides for other
// faces: an unknown face with false is proportional.
bool Proportional(const std::string& face, bool fixedPitch) {
    std::string f = face;
    if (!f.empty() && f[0] == '@') f.erase(0, 1);
    if (f == "ＭＳ Ｐゴシック") return true;
    if (f == "ＭＳ ゴシック" || f == "FixedSys") return false;
    return !fixedPitch;
}

}  // namespace

bool IsFixedPitchFace(const std::string& face, bool fixedPitch) {
    return !Proportional(face, fixedPitch);
}

std::string FontFileFor(const std::string& face, bool fixedPitch) {
    const std::string file = !IsFixedPitchFace(face, fixedPitch) ? "ipagp.ttf" : "ipag.ttf";
    std::vector<std::string> dirs;
    // An empty variable counts as unset; otherwise the search would try the root directory.
    if (const char* env = std::getenv("ORVANTI_FONT_DIR"); env && *env) dirs.push_back(env);
    dirs.insert(dirs.end(), std::begin(kFontDirs), std::end(kFontDirs));
    std::string searched;
    for (const std::string& d : dirs) {
        const std::string p = d + "/" + file;
        if (IsFile(p)) return p;
        searched += " " + p;
    }
    throw std::runtime_error("no font file " + file + " (looked at" + searched +
                             "); install fonts-ipafont-gothic or set ORVANTI_FONT_DIR");
}
