#pragma once

#include <memory>

#include "platform/backend/backend.h"

// Sound through SDL2_mixer: MIDI on its music stream with a General MIDI
// soundfont, waves on mixer channels. Without an audio device it plays
// silently and voices end after their files' lengths.
class SdlAudio : public AudioOutput {
  public:
    explicit SdlAudio(const Clock& clock);
    ~SdlAudio() override;
    bool Open(uint32_t voice, const std::string& path, SoundKind kind) override;
    bool Play(uint32_t voice, uint64_t lengthMs, WindowId notify) override;
    void Stop(uint32_t voice) override;
    void Close(uint32_t voice) override;
    bool IsPlaying(uint32_t voice) const override;
    // Posts the notices of voices that have ended; called from the loop's thread.
    void PostFinished();
    // Without a device: when the next voice ends, if any plays.
    bool NextSilentEnd(uint64_t& at) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The soundfont MIDI is played with: ORVANTI_SOUNDFONT, else the first of the
// known Debian files that exists; empty when none does.
std::string FindSoundFont();
