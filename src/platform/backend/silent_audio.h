#pragma once

#include <map>

#include "platform/backend/backend.h"

// Playback without a sound device: nothing is heard, and a voice ends when
// the clock has moved on by the file's length.
class SilentAudio : public AudioOutput {
  public:
    explicit SilentAudio(const Clock& clock) : clock(clock) {}
    bool Open(uint32_t voice, const std::string& path, SoundKind kind) override;
    bool Play(uint32_t voice, uint64_t lengthMs, WindowId notify) override;
    void Stop(uint32_t voice) override;
    void Close(uint32_t voice) override;
    bool IsPlaying(uint32_t voice) const override;

    // Posts the notices of voices that have ended by now.
    void PostFinished();
    // When the next voice ends, if any plays.
    bool NextEnd(uint64_t& at) const;

  private:
    struct Voice {
        bool playing = false;
        uint64_t end = 0;
        WindowId notify = 0;
    };
    const Clock& clock;
    std::map<uint32_t, Voice> voices;
};

// Posts MM_MCINOTIFY (successful) for a voice that played to its end.
void PostSoundFinished(WindowId notify, uint32_t voice);
