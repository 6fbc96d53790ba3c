#pragma once

#include <deque>
#include <functional>

#include "platform/backend/backend.h"

// A message box as the headless backend answers it.
struct MessageBoxRequest {
    std::string caption;       // CP932
    std::string text;          // CP932
    std::vector<int> buttons;  // result codes in button order (IDOK, IDYES, ...)
    int defaultButton = 0;     // index into buttons
};

// No display, no audio device: a virtual clock and input that the caller injects.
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
    std::deque<InputEvent> injected;
    PassHook passHook;
    uint64_t waitLimit = 0;
    int nextAnswer = 0;
};
