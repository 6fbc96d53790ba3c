/*
 * Plays voices through SDL_mixer, or hands each call to a SilentAudio when no sound device could
 * be opened. The mixer's hooks only record that a channel or the music ended, under endedLock, and
 * push an event to wake the loop. PostFinished, called on the loop's thread, matches those records
 * with the playing voices and posts their notices. A voice that is halted loses its playing mark
 * first, so it gets no notice.
 */
#include "platform/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "platform/backend/silent_audio.h"

namespace {

const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

// Ends reported by the mixer's audio thread, taken on the loop's thread.
std::mutex endedLock;
// The mixer's hooks are plain functions without a context argument, so their records live at file
// level. This list and musicEnded are touched only with endedLock held.
std::vector<int> endedChannels;
bool musicEnded = false;
uint32_t endEvent = 0;  // wakes the loop's wait so a notice comes on time

// The event carries no data. The end is already recorded when it is pushed, so a failed push
// delays the notice but does not lose the record.
void WakeLoop() {
    SDL_Event ev{};
    ev.type = endEvent;
    SDL_PushEvent(&ev);
}

// Runs on the mixer's thread, or on the caller's own when a channel is halted. The inner block
// releases the lock before the event is pushed.
void OnChannelFinished(int channel) {
    {
        std::lock_guard<std::mutex> g(endedLock);
        endedChannels.push_back(channel);
    }
    WakeLoop();
}

void OnMusicFinished() {
    {
        std::lock_guard<std::mutex> g(endedLock);
        musicEnded = true;
    }
    WakeLoop();
}

}  // namespace

std::string FindSoundFont() {
    // A non-empty setting wins without a check that the file exists; the built-in paths are tried
    // in order, and an empty result means that none was found.
    if (const char* env = std::getenv("ORVANTI_SOUNDFONT"); env && *env) return env;
    struct stat st;
    for (const char* p : kSoundFonts)
        if (::stat(p, &st) == 0) return p;
    return {};
}

struct SdlAudio::Impl {
    explicit Impl(const Clock& clock) : silent(clock) {}
    // Open fills either music or chunk, according to kind. These are raw pointers that a copy does
    // not free; Close and the destructor release them through the map entry.
    struct Voice {
        SoundKind kind = SoundKind::Wave;
        Mix_Music* music = nullptr;
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
        bool playing = false;
        WindowId notify = 0;
    };
    bool device = false;
    SilentAudio silent;  // used when there is no device
    std::map<uint32_t, Voice> voices;

    // Halting makes the mixer call the hooks above, which take endedLock, so this must not be
    // called with that lock held.
    void Halt(Voice& v) {
        v.playing = false;  // before halting: halting reports the end too
        if (v.kind == SoundKind::Sequencer) {
            if (Mix_PlayingMusic()) Mix_HaltMusic();
        } else if (v.channel >= 0) {
            Mix_HaltChannel(v.channel);
        }
    }
};

SdlAudio::SdlAudio(const Clock& clock) : impl(std::make_unique<Impl>(clock)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "orvanti: no sound device (%s); playing silently\n", SDL_GetError());
        return;
    }
    const std::string font = FindSoundFont();
    if (!font.empty()) Mix_SetSoundFonts(font.c_str());
    Mix_Init(MIX_INIT_MID);
    // Both failure exits leave device false, which sends the other methods to the silent player.
    // This one also gives back the audio subsystem started above.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::fprintf(stderr, "orvanti: no sound device (%s); playing silently\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(8);
    // The hooks push this event type, so it is registered before they are installed.
    endEvent = SDL_RegisterEvents(1);
    Mix_ChannelFinished(OnChannelFinished);
    Mix_HookMusicFinished(OnMusicFinished);
    impl->device = true;
}

SdlAudio::~SdlAudio() {
    if (!impl->device) return;
    // The hooks go first, so the halts below record no ends and push no events.
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    for (auto& [id, v] : impl->voices) {
        impl->Halt(v);
        if (v.music) Mix_FreeMusic(v.music);
        if (v.chunk) Mix_FreeChunk(v.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open(uint32_t voice, const std::string& path, SoundKind kind) {
    if (!impl->device) return impl->silent.Open(voice, path, kind);
    Impl::Voice v;
    v.kind = kind;
    if (kind == SoundKind::Sequencer)
        v.music = Mix_LoadMUS(path.c_str());
    else
        v.chunk = Mix_LoadWAV(path.c_str());
    // A file that cannot be loaded adds no voice, so a later Play with that number returns false
    // too.
    if (!v.music && !v.chunk) return false;
    impl->voices[voice] = v;
    return true;
}

// lengthMs matters only to the silent player; with a device, the mixer reports the real end.
bool SdlAudio::Play(uint32_t voice, uint64_t lengthMs, WindowId notify) {
    if (!impl->device) return impl->silent.Play(voice, lengthMs, notify);
    auto it = impl->voices.find(voice);
    if (it == impl->voices.end()) return false;
    Impl::Voice& v = it->second;
    impl->Halt(v);
    if (v.kind == SoundKind::Sequencer) {
        // One music stream: another MIDI voice that plays is cut off without a notice.
        for (auto& [id, other] : impl->voices)
            if (id != voice && other.kind == SoundKind::Sequencer && other.playing)
                impl->Halt(other);
        if (Mix_PlayMusic(v.music, 0) != 0) return false;
    } else {
        // The mixer picks any free channel, so a voice can change channel between plays. With all
        // eight busy it returns -1 and the voice stays marked as not playing.
        v.channel = Mix_PlayChannel(-1, v.chunk, 0);
        if (v.channel < 0) return false;
    }
    {
        std::lock_guard<std::mutex> g(endedLock);  // ends from before this start are stale
        if (v.kind == SoundKind::Sequencer) musicEnded = false;
        std::erase(endedChannels, v.channel);
    }
    v.playing = true;
    v.notify = notify;
    return true;
}

void SdlAudio::Stop(uint32_t voice) {
    if (!impl->device) return impl->silent.Stop(voice);
    if (auto it = impl->voices.find(voice); it != impl->voices.end() && it->second.playing)
        impl->Halt(it->second);
}

void SdlAudio::Close(uint32_t voice) {
    if (!impl->device) return impl->silent.Close(voice);
    auto it = impl->voices.find(voice);
    if (it == impl->voices.end()) return;
    // Halted before its data is freed, so the mixer is no longer reading it.
    impl->Halt(it->second);
    if (it->second.music) Mix_FreeMusic(it->second.music);
    if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
    impl->voices.erase(it);
}

bool SdlAudio::IsPlaying(uint32_t voice) const {
    if (!impl->device) return impl->silent.IsPlaying(voice);
    auto it = impl->voices.find(voice);
    return it != impl->voices.end() && it->second.playing;
}

// Only silent voices have an end that can be computed ahead; with a device this returns false and
// the pushed event wakes the loop instead.
bool SdlAudio::NextSilentEnd(uint64_t& at) const {
    return !impl->device && impl->silent.NextEnd(at);
}

void SdlAudio::PostFinished() {
    if (!impl->device) return impl->silent.PostFinished();
    std::vector<int> channels;
    bool music;
    {
        std::lock_guard<std::mutex> g(endedLock);
        // Taken out in one step, so the lock is not held while notices are posted.
        channels.swap(endedChannels);
        music = musicEnded;
        musicEnded = false;
    }
    for (auto& [id, v] : impl->voices) {
        if (!v.playing) continue;
        // With channels holding only 1, a wave voice on channel 1 has ended and one on channel 0
        // plays on. One flag is enough for music because Play leaves a single MIDI voice marked as
        // playing.
        const bool ended =
            v.kind == SoundKind::Sequencer
                ? music
                : std::find(channels.begin(), channels.end(), v.channel) != channels.end();
        if (!ended) continue;
        v.playing = false;
        PostSoundFinished(v.notify, id);
    }
}
