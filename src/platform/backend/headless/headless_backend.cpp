/*
 * Runs the program without screen or sound device, on a clock that moves only as it is told. Each
 * Poll runs the pass hook, posts the notices of finished sounds and hands over the injected input
 * in order; Wait moves the clock instead of sleeping. The audio methods log each call before
 * passing it to SilentAudio.
 */
#include "platform/backend/headless/headless_backend.h"

void HeadlessBackend::Poll(std::vector<InputEvent>& out) {
    if (passHook) passHook();
    audio.PostFinished();
    while (!injected.empty()) {
        out.push_back(injected.front());
        injected.pop_front();
    }
}

void HeadlessBackend::Wait(uint64_t ms) {
    uint64_t until = clock.Now() + ms;
    if (waitLimit && until > waitLimit) until = waitLimit;
    // A sound that ends meanwhile ends the wait, so its notice comes on time.
    uint64_t soundEnd;
    // At time 100, a wait of 50 with a sound ending at 120 moves the clock to 120, not 150.
    if (audio.NextEnd(soundEnd) && soundEnd > clock.Now() && soundEnd < until) until = soundEnd;
    clock.AdvanceTo(until);
}

int HeadlessBackend::ShowMessageBox(const MessageBoxRequest& box) {
    const int answer = nextAnswer;
    // The scripted answer is used up by this box even if the box has no such button.
    nextAnswer = 0;
    for (int b : box.buttons)
        if (b == answer) return answer;
    return box.buttons.empty() ? 0 : box.buttons[box.defaultButton];
}

void HeadlessAudio::Record(const char* op, uint32_t voice) {
    log.push_back({op, voice, files[voice]});
}

bool HeadlessAudio::Open(uint32_t voice, const std::string& path, SoundKind kind) {
    // Stored before Record, which takes the file name for the log entry from here.
    files[voice] = path;
    Record("open", voice);
    return SilentAudio::Open(voice, path, kind);
}

bool HeadlessAudio::Play(uint32_t voice, uint64_t lengthMs, WindowId notify) {
    Record("play", voice);
    return SilentAudio::Play(voice, lengthMs, notify);
}

void HeadlessAudio::Stop(uint32_t voice) {
    Record("stop", voice);
    SilentAudio::Stop(voice);
}

void HeadlessAudio::Close(uint32_t voice) {
    Record("close", voice);
    SilentAudio::Close(voice);
}
