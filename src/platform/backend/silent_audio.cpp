/*
 * Keeps an end time for each open voice instead of making sound. Play computes that time from the
 * clock, and PostFinished later checks it against the clock, so a voice past its end still counts
 * as playing until PostFinished runs. Open must come before Play.
 */
#include "platform/backend/silent_audio.h"

#include "platform/core/platform.h"
#include "platform/sound/mci.h"

void PostSoundFinished(WindowId notify, uint32_t voice) {
    if (!notify) return;
    Message m;
    m.target = notify;
    m.code = MM_MCINOTIFY;
    m.wParam = MCI_NOTIFY_SUCCESSFUL;
    m.lParam = voice;
    m.time = GetTickCount();
    Platform::Get().Queue().Post(m);
}

bool SilentAudio::Open(uint32_t voice, const std::string&, SoundKind) {
    voices[voice] = {};
    return true;
}

bool SilentAudio::Play(uint32_t voice, uint64_t lengthMs, WindowId notify) {
    auto it = voices.find(voice);
    if (it == voices.end()) return false;
    // Playing a voice again overwrites its end and its window, so the earlier run posts no notice.
    it->second = {true, clock.Now() + lengthMs, notify};
    return true;
}

void SilentAudio::Stop(uint32_t voice) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.playing = false;
}

void SilentAudio::Close(uint32_t voice) {
    voices.erase(voice);
}

bool SilentAudio::IsPlaying(uint32_t voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && it->second.playing;
}

void SilentAudio::PostFinished() {
    const uint64_t now = clock.Now();
    for (auto& [id, v] : voices)
        if (v.playing && v.end <= now) {
            // Clearing the flag keeps the next call from posting the same end again.
            v.playing = false;
            PostSoundFinished(v.notify, id);
        }
}

bool SilentAudio::NextEnd(uint64_t& at) const {
    bool any = false;
    for (const auto& [id, v] : voices)
        if (v.playing && (!any || v.end < at)) {
            at = v.end;
            any = true;
        }
    return any;
}
