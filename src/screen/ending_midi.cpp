#include "screen/ending_midi.h"

void TEndingMidi::Play(int loopFlag) {
    loop = loopFlag;
    if (playing) return;
    if (isOpen && Replay() == 0) playing = 1;
}

void TEndingMidi::Stop() {
    if (playing && !stopped) {
        Sound::Stop();
        stopped = 1;
    }
}

int64_t TEndingMidi::MciNotify(uint64_t wParam, int64_t lParam) {
    // A stopped or closed device reports its abort; StopMusic has settled the flags already.
    if (int32_t(lParam) != notifyDevice || wParam == MCI_NOTIFY_ABORTED) return 0;
    playing = 0;
    stopped = 0;
    Sound::Stop();
    if (loop) {
        if (Replay() == 0) playing = 1;
    } else {
        Close();
    }
    return 0;
}

void TEndingMidi::PlayFile(const std::string& fileName, int loopFlag) {
    Sound::Play(fileName);
    Play(loopFlag);
}

void TEndingMidi::StopMusic() {
    Stop();
    Close();
    // The device is gone: the next file must be free to start.
    playing = 0;
    stopped = 0;
}
