#pragma once

#include <deque>
#include <functional>

#include "platform/backend/backend.h"
#include "platform/backend/silent_audio.h"

// What the program asked of the sound output: "open", "play", "stop", "close".
struct SoundLogEntry {
    std::string op;
    uint32_t voice = 0;
    std::string file;  // the file the voice was opened with
    friend bool operator==(const SoundLogEntry&, const SoundLogEntry&) = default;
};

// Silent playback in virtual time that records every call.
class HeadlessAudio : public SilentAudio {
  public:
    using SilentAudio::SilentAudio;
    bool Open(uint32_t voice, const std::string& path, SoundKind kind) override;
    bool Play(uint32_t voice, uint64_t lengthMs, WindowId notify) override;
    void Stop(uint32_t voice) override;
    void Close(uint32_t voice) override;
    std::vector<SoundLogEntry>& Log() { return log; }

  private:
    void Record(const char* op, uint32_t voice);
    std::vector<SoundLogEntry> log;
    std::map<uint32_t, std::string> files;
};

// A message box as the headless backend answers it.
struct MessageBoxRequest {
    std::string caption;       // CP932
    std::string text;          // CP932
    std::vector<int> buttons;  // result codes in button order (IDOK, IDYES, ...)
    int defaultButton = 0;     // index into buttons
};

// No display, no audio device: a virtual clock, input that the caller
// injects, silent sound that ends after each file's length.
class HeadlessBackend : public Backend {
  public:
    // Called at the start of every loop pass, before input is taken; a script
    // runner does its work here.
    using PassHook = std::function<void()>;

    bool IsHeadless() const override { return true; }
    Clock& GetClock() override { return clock; }
    VirtualClock& Virtual() { return clock; }
    void Poll(std::vector<InputEvent>& out) override;
    // Virtual time: waiting is letting time pass, up to the driver's limit.
    void Wait(uint64_t ms) override;
    void Present(const Surface&) override {}
    AudioOutput& Audio() override { return audio; }
    HeadlessAudio& Sound() { return audio; }
    // The scripted answer when the box has that button, else its default button.
    int ShowMessageBox(const MessageBoxRequest& box);

    void Inject(const InputEvent& e) { injected.push_back(e); }
    void SetPassHook(PassHook hook) { passHook = std::move(hook); }
    // Caps how far a wait may move the clock (a script's `advance`); 0 = no cap.
    void SetWaitLimit(uint64_t until) { waitLimit = until; }
    // Answer for the next message box instead of its default button; 0 = none.
    void SetNextAnswer(int code) { nextAnswer = code; }

  private:
    VirtualClock clock;
    HeadlessAudio audio{clock};
    std::deque<InputEvent> injected;
    PassHook passHook;
    uint64_t waitLimit = 0;
    int nextAnswer = 0;
};
