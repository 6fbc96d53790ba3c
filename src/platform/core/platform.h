#pragma once

#include <memory>

#include "platform/backend/backend.h"
#include "platform/core/message_queue.h"
#include "platform/core/timers.h"
#include "platform/ui/window_manager.h"

// Everything the framework shares: the backend, the clock, the queue, the
// timers and the windows. Started once per program (or per test).
class Platform {
  public:
    static constexpr TSize kDesktopSize{1024, 768};

    // The running platform; started from the environment on first use.
    static Platform& Get();
    static void Start(std::unique_ptr<Backend> backend, TSize desktop = kDesktopSize);
    static void Stop();
    static bool Running();

    Backend& GetBackend() { return *backend; }
    Clock& GetClock() { return backend->GetClock(); }
    uint64_t Now() { return backend->GetClock().Now(); }
    MessageQueue& Queue() { return queue; }
    TimerTable& Timers() { return timers; }
    TWindowManager& Windows() { return windows; }

  private:
    Platform(std::unique_ptr<Backend> b, TSize desktop) : backend(std::move(b)), windows(desktop) {}
    std::unique_ptr<Backend> backend;
    MessageQueue queue;
    TimerTable timers;
    TWindowManager windows;
};

// Milliseconds since the program started, as the game's timing code reads it.
uint32_t GetTickCount();
// Whether a key is down now (the framework's key state, updated as input is taken).
bool IsKeyHeld(uint32_t vk);
