#include "platform/core/clock.h"

uint64_t MonotonicNs() {
    // <chrono> holds text that Shift-JIS cannot carry, so the game's sources use the C clock.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1000000000u + uint64_t(ts.tv_nsec);
}

RealClock::RealClock() : startNs(MonotonicNs()) {}

uint64_t RealClock::Now() const {
    return (MonotonicNs() - startNs) / 1000000;
}

struct tm LocalCalendarTime() {
    time_t t = time(nullptr);
    struct tm out {};
    localtime_r(&t, &out);
    return out;
}
