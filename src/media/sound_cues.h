#pragma once

#include <cstdint>
#include <string>

// Background music (one looping track) and short effects, asked for by cue.
inline constexpr int kMusicCueCount = 15;
inline constexpr int kEffectCueCount = 14;
extern const char* const MusicCues[kMusicCueCount];
extern const char* const EffectCues[kEffectCueCount];

// Music cues with a meaning of their own.
enum MusicCue : int32_t {
    MusicSeasonUpdate = 1,
    MusicHouseLevel0 = 2,  // + the player's house level 0-5
    MusicCampaign = 8,
    MusicGoodNews = 12,
    MusicBadNews = 13,
};
// The error sound of every refused player action.
inline constexpr int kEffectError = 0;

struct SoundChannels {
    uint8_t MusicRequested = 0;
    int32_t CurrentMusicCue = -1;
    uint8_t MusicOpen = 0;
    uint8_t EffectOpen = 0;
    uint32_t MusicDevice = 0;
    std::string MusicPath;
    uint32_t EffectDevice = 0;
};
extern SoundChannels SoundState;

void PlayMusicTrack(int32_t cue);
void ReplayMusicTrack();
void StopMusicIfPlaying();
void StopMusic();
void PlaySoundEffect(int32_t cue);
void StopAllSound();

void PlayMusicFile(const std::string& path);
void StopMusicFile();
void PlayEffectFile(const std::string& path);
void StopEffectFile();
bool OpenAndPlayMci(const std::string& path, uint32_t& device);
bool CloseMciDevice(uint32_t device);
// MM_MCINOTIFY at the MDI client: loops the music, tidies the effect channel.
void OnMciNotify(uint64_t wParam, int64_t lParam);
