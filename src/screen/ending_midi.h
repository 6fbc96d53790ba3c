#pragma once

#include "media/sound.h"

// The ending's music: a file opened with Sound::Play, played once or looping.
class TEndingMidi : public Sound {
  public:
    void Play(int loop);
    void Stop();
    int64_t MciNotify(uint64_t wParam, int64_t lParam) override;

    // The file, then Play(loop).
    void PlayFile(const std::string& fileName, int loop);
    // Stop, then close the device.
    void StopMusic();

    int playing = 0;
    int loop = 0;
    int stopped = 0;
};
