#pragma once

#include <memory>

#include "platform/backend/headless/headless_backend.h"

class ScriptRunner;

// The real window under a script: SDL's clock, waits, frames and sound, with the script's
// input added to the window's and its answers to message boxes, as headless. The script looks
// once a millisecond, so the pass counts of its waits are about milliseconds.
class ScriptedWindowBackend : public HeadlessBackend {
  public:
    explicit ScriptedWindowBackend(std::unique_ptr<Backend> window) : window(std::move(window)) {}
    bool IsHeadless() const override { return false; }
    Clock& GetClock() override { return window->GetClock(); }
    void Poll(std::vector<InputEvent>& out) override;
    void Wait(uint64_t ms) override { window->Wait(ms); }
    void Present(const Surface& desktop) override { window->Present(desktop); }
    AudioOutput& Audio() override { return window->Audio(); }
    Backend& Window() { return *window; }

  private:
    std::unique_ptr<Backend> window;
    uint64_t lastLook = UINT64_MAX;
};

// The commands that differ in a real window: `advance MS` lets MS of real time pass, and
// `shot FILE.png` saves what the window shows once its frame has settled, failing when that
// differs from the desktop as composed at the same moment.
void AddWindowCommands(ScriptRunner& runner, ScriptedWindowBackend& backend);
