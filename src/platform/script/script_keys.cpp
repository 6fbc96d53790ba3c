/*
 * Turns a written keystroke into the input events a real keyboard would give. The name is
 * upper-cased, its modifiers are peeled off at each plus sign, and KeyCode translates what
 * remains. Events are appended only once the whole name is understood, so a false result leaves
 * the caller's list untouched.
 */
#include "platform/script/script_keys.h"

#include <cctype>
#include <map>

#include "platform/core/message.h"

namespace {

// Expects upper-case input and sets vk only when it returns true.
bool KeyCode(const std::string& upper, uint32_t& vk) {
    static const std::map<std::string, uint32_t> kNames{
        {"ESC", VK_ESCAPE},  {"ESCAPE", VK_ESCAPE}, {"RETURN", VK_RETURN}, {"ENTER", VK_RETURN},
        {"SPACE", VK_SPACE}, {"TAB", VK_TAB},       {"BACK", VK_BACK},     {"DELETE", VK_DELETE},
        {"LEFT", VK_LEFT},   {"RIGHT", VK_RIGHT},   {"UP", VK_UP},         {"DOWN", VK_DOWN},
        {"HOME", VK_HOME},   {"END", VK_END},       {"PRIOR", VK_PRIOR},   {"NEXT", VK_NEXT},
        {"SHIFT", VK_SHIFT}, {"CTRL", VK_CONTROL},  {"ALT", VK_MENU},
    };
    if (auto it = kNames.find(upper); it != kNames.end()) {
        vk = it->second;
        return true;
    }
    if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) {
        // Virtual key codes of letters and digits equal their ASCII codes, so A is 0x41.
        vk = static_cast<uint32_t>(upper[0]);
        return true;
    }
    if (upper.size() >= 2 && upper[0] == 'F') {
        const int n = std::atoi(upper.c_str() + 1);
        // F12 gives VK_F1 + 11, while F13 and F1X are refused. A lone F has already matched as a
        // letter.
        if (n >= 1 && n <= 12 && upper.find_first_not_of("0123456789", 1) == std::string::npos) {
            vk = VK_F1 + n - 1;
            return true;
        }
    }
    return false;
}

}  // namespace

bool KeyStrokeEvents(const std::string& name, std::vector<InputEvent>& out) {
    std::string upper;
    for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::vector<uint32_t> mods;
    // Alt is kept apart from the other modifiers because it is also a flag on each event.
    bool alt = false;
    size_t plus;
    // A plus sign at the end is left in the key name, so "ctrl+" fails in KeyCode.
    while ((plus = upper.find('+')) != std::string::npos && plus + 1 < upper.size()) {
        const std::string mod = upper.substr(0, plus);
        upper = upper.substr(plus + 1);
        if (mod == "SHIFT")
            mods.push_back(VK_SHIFT);
        else if (mod == "CTRL")
            mods.push_back(VK_CONTROL);
        else if (mod == "ALT")
            alt = true;
        else
            return false;
    }
    uint32_t vk = 0;
    if (!KeyCode(upper, vk)) return false;
    auto key = [&](InputEvent::Kind kind, uint32_t code, bool withAlt) {
        InputEvent e;
        e.kind = kind;
        e.vk = code;
        e.alt = withAlt;
        out.push_back(e);
    };
    // Modifiers are released in the reverse order of pressing. For "alt+shift+F4": Alt, Shift and
    // F4 go down, then F4, Shift and Alt come up.
    if (alt) key(InputEvent::KeyDown, VK_MENU, true);
    for (uint32_t m : mods) key(InputEvent::KeyDown, m, alt);
    key(InputEvent::KeyDown, vk, alt);
    key(InputEvent::KeyUp, vk, alt);
    for (auto it = mods.rbegin(); it != mods.rend(); ++it) key(InputEvent::KeyUp, *it, alt);
    // Alt is no longer held once its own release is reported, hence the false flag.
    if (alt) key(InputEvent::KeyUp, VK_MENU, false);
    return true;
}
