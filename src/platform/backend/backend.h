#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/geometry.h"
#include "platform/core/message.h"
#include "platform/gfx/surface.h"

// Raw input as the backend sees it, in desktop coordinates.
struct InputEvent {
    enum Kind {
        MouseMove,
        ButtonDown,
        ButtonUp,
        KeyDown,
        KeyUp,
        Activate,
        Deactivate,
        QuitRequest
    };
    Kind kind = MouseMove;
    TPoint pt{};
    int button = 0;    // 0 left, 1 right, 2 middle
    uint32_t vk = 0;   // virtual key
    bool alt = false;  // Alt held with a key
};

enum class SoundKind { Sequencer, Wave };

// Sound playback for the MCI layer. Voices are numbered by the caller (its
// device ids). A voice that plays to its end posts MM_MCINOTIFY with
// MCI_NOTIFY_SUCCESSFUL and the voice to its window, from the loop's thread.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual bool Open(uint32_t voice, const std::string& path, SoundKind kind) = 0;
    // From the start; without a device the voice ends after lengthMs of the clock.
    virtual bool Play(uint32_t voice, uint64_t lengthMs, WindowId notify) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void Close(uint32_t voice) = 0;
    // Started and not yet ended (its notice not yet posted) nor stopped.
    virtual bool IsPlaying(uint32_t voice) const = 0;
};

// What the program needs from the machine: input, a clock, showing the desktop, sound.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    virtual Clock& GetClock() = 0;
    // Appends the input that has arrived since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    // Blocks for at most `ms` milliseconds or until input arrives.
    virtual void Wait(uint64_t ms) = 0;
    // Shows the composed desktop.
    virtual void Present(const Surface& desktop) = 0;
    virtual AudioOutput& Audio() = 0;
};

// ORVANTI_BACKEND=headless or sdl (the default).
std::unique_ptr<Backend> CreateBackend(const std::string& title);
