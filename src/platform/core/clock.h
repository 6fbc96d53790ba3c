#pragma once

#include <cstdint>
#include <ctime>

// Milliseconds since start. The virtual clock only moves when told, which
// makes headless runs reproducible and lets long pauses cost no wall time.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual uint64_t Now() const = 0;
    virtual bool IsVirtual() const = 0;
};

class RealClock : public Clock {
  public:
    RealClock();
    uint64_t Now() const override;
    bool IsVirtual() const override { return false; }

  private:
    uint64_t startNs;
};

class VirtualClock : public Clock {
  public:
    uint64_t Now() const override { return now; }
    bool IsVirtual() const override { return true; }
    void Advance(uint64_t ms) { now += ms; }
    void AdvanceTo(uint64_t t) {
        if (t > now) now = t;
    }

  private:
    uint64_t now = 0;
};

// Nanoseconds of the monotonic clock, for measuring.
uint64_t MonotonicNs();

// Local calendar time, for the game's seed and saved-game dates.
struct tm LocalCalendarTime();
