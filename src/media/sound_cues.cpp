/*
 * Turns cue numbers into file paths and plays them over MCI on two channels, one for music and one
 * for effects, whose state is kept in SoundState. A request goes from the cue functions through
 * the path functions to OpenAndPlayMci, which names the window that gets the completion notice.
 * OnMciNotify acts on that notice: it reopens finished music so that it loops, and closes a
 * finished effect.
 */
#include "media/sound_cues.h"

#include "data/game_records.h"
#include "data/program_hooks.h"
#include "platform/sound/mci.h"

// The index is the cue: house level 3 gives 2 + 3 = 5, SENGOKU.MID, while levels 0 and 1 share one
// file.
const char* const MusicCues[kMusicCueCount] = {
    "",
    "SOUND\\KOUSHIN.MID",
    "SOUND\\GOUZOKU.MID",
    "SOUND\\GOUZOKU.MID",
    "SOUND\\DAIMYOU.MID",
    "SOUND\\SENGOKU.MID",
    "SOUND\\HASYA.MID",
    "SOUND\\TENBITO.MID",
    "SOUND\\KASSEN.MID",
    "SOUND\\CHOUTEI.MID",
    "SOUND\\END.MID",
    "SOUND\\MAKE.MID",
    "SOUND\\GOOD.MID",
    "SOUND\\BAD.MID",
    "",
};

const char* const EffectCues[kEffectCueCount] = {
    "SOUND\\ERROR.WAV",   "SOUND\\HIKINUKI.WAV", "SOUND\\FAIL.WAV",    "SOUND\\KOUGEKI.WAV",
    "SOUND\\TOTSU.WAV",   "SOUND\\TEPPOU.WAV",   "SOUND\\ZENSHIN.WAV", "SOUND\\KOUTAI.WAV",
    "SOUND\\KYOUSHU.WAV", "SOUND\\HOUI.WAV",     "SOUND\\SEIKOU.WAV",  "SOUND\\SHIPPAI.WAV",
    "SOUND\\KOUSHIN.WAV", "SOUND\\TAIKOU.WAV",
};

SoundChannels SoundState;

namespace {
bool InRange(int32_t cue, int count) {
    return cue >= 0 && cue < count;
}
}  // namespace

void PlayMusicTrack(int32_t cue) {
    if (cue == -1) return;
    // A cue outside the table (a corrupt house level, say) is ignored rather than read past the
    // end.
    if (!InRange(cue, kMusicCueCount)) return;
    // Noted before the checks below, so ReplayMusicTrack can later start a track that was asked
    // for while the program was inactive or sound was off.
    SoundState.MusicRequested = 1;
    SoundState.CurrentMusicCue = cue;
    if (!InstalledHooks().AppActive() || !SysDat.soundOn) return;
    StopMusicFile();
    PlayMusicFile(InstalledHooks().ProgramPath(MusicCues[cue]));
}

void ReplayMusicTrack() {
    PlayMusicTrack(SoundState.CurrentMusicCue);
}

// Keeps CurrentMusicCue, so ReplayMusicTrack can bring the track back; StopMusic sets it to -1,
// which makes a replay do nothing.
void StopMusicIfPlaying() {
    if (SoundState.MusicRequested == 1) StopMusicFile();
    SoundState.MusicRequested = 0;
}

void StopMusic() {
    SoundState.MusicRequested = 0;
    SoundState.CurrentMusicCue = -1;
    StopMusicFile();
}

void PlaySoundEffect(int32_t cue) {
    if (!InRange(cue, kEffectCueCount) || !InstalledHooks().AppActive()) return;
    StopEffectFile();
    PlayEffectFile(InstalledHooks().ProgramPath(EffectCues[cue]));
}

void StopAllSound() {
    StopEffectFile();
    StopMusicFile();
}

void PlayMusicFile(const std::string& path) {
    if (SoundState.MusicOpen) return;
    SoundState.MusicPath = path;
    SoundState.MusicOpen = OpenAndPlayMci(path, SoundState.MusicDevice) ? 1 : 0;
}

// When the close fails the flag stays set, and PlayMusicFile then returns without overwriting the
// device id.
void StopMusicFile() {
    if (SoundState.MusicOpen && CloseMciDevice(SoundState.MusicDevice)) SoundState.MusicOpen = 0;
}

void PlayEffectFile(const std::string& path) {
    if (SoundState.EffectOpen) return;
    SoundState.EffectOpen = OpenAndPlayMci(path, SoundState.EffectDevice) ? 1 : 0;
}

void StopEffectFile() {
    if (SoundState.EffectOpen && CloseMciDevice(SoundState.EffectDevice)) SoundState.EffectOpen = 0;
}

bool OpenAndPlayMci(const std::string& path, uint32_t& device) {
    uint32_t id = 0;
    if (MciOpen(path, id) != 0) return false;
    // A device that opened but will not play is closed here, because the caller never gets its id.
    if (MciPlay(id, InstalledHooks().SoundNotifyWindow()) != 0) {
        MciClose(id);
        return false;
    }
    device = id;
    return true;
}

bool CloseMciDevice(uint32_t device) {
    return MciClose(device) == 0;
}

void OnMciNotify(uint64_t wParam, int64_t lParam) {
    if (wParam != MCI_NOTIFY_SUCCESSFUL) return;
    // A closed channel keeps its old device id, so the open flag has to be tested too.
    if (uint32_t(lParam) == SoundState.EffectDevice && SoundState.EffectOpen) StopEffectFile();
    if (uint32_t(lParam) == SoundState.MusicDevice && SoundState.MusicOpen) {
        StopMusicFile();
        PlayMusicFile(SoundState.MusicPath);
    }
}
