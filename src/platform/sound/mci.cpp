/*
 * Plays sound files through numbered devices on top of the backend's audio output. Opening picks a
 * sequencer or wave voice from the extension, measures the file and stores its length under a
 * fresh id; play, stop and close then look that id up. The device map and the audio output share
 * these ids. A notice still owed is settled by posting a message before the voice is stopped.
 */
#include "platform/sound/mci.h"

#include <map>
#include <vector>

#include "platform/core/platform.h"
#include "platform/files/game_path.h"
#include "platform/sound/sound_length.h"

namespace {

struct Device {
    uint64_t lengthMs = 0;
    WindowId pendingNotify = 0;  // the window a notice is owed to, 0 = none
};

std::map<uint32_t, Device>& Devices() {
    static std::map<uint32_t, Device> devices;
    return devices;
}

uint32_t nextDevice = 1;

AudioOutput& Audio() {
    return Platform::Get().GetBackend().Audio();
}

// Settles a notice the device still owes, with a code other than success. A
// voice that has ended was settled by the output's own notice.
void EndPending(uint32_t id, Device& d, uint32_t code) {
    // pendingNotify stays set when a voice ends by itself, so the IsPlaying check tells an owed
    // notice from one already delivered. Callers must come here before Audio().Stop, while the
    // voice still counts as playing.
    const bool owed = d.pendingNotify && Audio().IsPlaying(id);
    if (!owed) {
        d.pendingNotify = 0;
        return;
    }
    Message m;
    m.target = d.pendingNotify;
    m.code = MM_MCINOTIFY;
    m.wParam = code;
    m.lParam = id;
    m.time = GetTickCount();
    Platform::Get().Queue().Post(m);
    d.pendingNotify = 0;
}

bool KindOf(const std::string& path, SoundKind& kind) {
    const size_t dot = path.rfind('.');
    // The last dot counts: "song.Mid" gives "MID" after the upper-casing below, and a path with no
    // dot is refused.
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c -= 32;
    if (ext == "MID" || ext == "MIDI" || ext == "RMI")
        kind = SoundKind::Sequencer;
    else if (ext == "WAV")
        kind = SoundKind::Wave;
    else
        return false;
    return true;
}

}  // namespace

MCIERROR MciOpen(const std::string& path, uint32_t& device) {
    SoundKind kind;
    if (!KindOf(path, kind)) return MCIERR_EXTENSION_NOT_FOUND;
    std::vector<uint8_t> file;
    if (!ReadWholeFile(path, file)) return MCIERR_FILE_NOT_FOUND;
    Device d;
    if (!SoundLengthMs(file, kind, d.lengthMs)) return MCIERR_INVALID_FILE;
    // The id is used up even when Open fails below, which leaves a gap in the numbering; `device`
    // is written on success alone.
    const uint32_t id = nextDevice++;
    if (!Audio().Open(id, ResolveGamePath(path), kind)) return MCIERR_INVALID_FILE;
    Devices()[id] = d;
    device = id;
    return 0;
}

MCIERROR MciPlay(uint32_t id, WindowId notify) {
    auto it = Devices().find(id);
    if (it == Devices().end()) return MCIERR_INVALID_DEVICE_ID;
    Device& d = it->second;
    EndPending(id, d, MCI_NOTIFY_SUPERSEDED);
    Audio().Stop(id);
    if (!Audio().Play(id, d.lengthMs, notify)) return MCIERR_INVALID_FILE;
    // Recorded after Play has succeeded, so a failed start leaves no notice owed.
    d.pendingNotify = notify;
    return 0;
}

// Ends a device's playback; a notice it still owes is aborted.
static MCIERROR Halt(uint32_t id, bool close) {
    auto it = Devices().find(id);
    if (it == Devices().end()) return MCIERR_INVALID_DEVICE_ID;
    // The notice must go out while the voice and the map entry still exist; erasing comes last
    // because it ends the life of `it`.
    EndPending(id, it->second, MCI_NOTIFY_ABORTED);
    Audio().Stop(id);
    if (close) {
        Audio().Close(id);
        Devices().erase(it);
    }
    return 0;
}

MCIERROR MciStop(uint32_t id) { return Halt(id, false); }

MCIERROR MciClose(uint32_t id) { return Halt(id, true); }

bool MciGetErrorString(MCIERROR error, std::string& text) {
    switch (error) {
        case 0:
            text = "エラーはありません。";
            return true;
        case MCIERR_INVALID_DEVICE_ID:
            text = "無効なデバイス ID です。";
            return true;
        case MCIERR_FILE_NOT_FOUND:
            text = "指定されたファイルが見つかりません。";
            return true;
        case MCIERR_EXTENSION_NOT_FOUND:
            text = "拡張子に対応するデバイスがありません。";
            return true;
        case MCIERR_INVALID_FILE:
            text = "このファイルは再生できません。";
            return true;
        default:
            text = "不明なエラーです。";
            return false;
    }
}
