#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/message.h"

// Window timers. A due timer yields one WM_TIMER when the queue is empty;
// ticks missed while the program was busy are not queued up.
class TimerTable {
  public:
    void Set(WindowId window, uint32_t id, uint32_t periodMs, uint64_t now);
    bool Kill(WindowId window, uint32_t id);
    void KillAll(WindowId window);
    // The earliest due timer at `now`, rescheduled for its next period.
    std::optional<Message> TakeDue(uint64_t now);
    // Deadline of the next timer, if any.
    std::optional<uint64_t> NextDeadline() const;

  private:
    struct Entry {
        WindowId window;
        uint32_t id;
        uint32_t period;
        uint64_t due;
        uint64_t order;  // creation order breaks ties between timers due together
    };
    std::vector<Entry> entries;
    uint64_t nextOrder = 0;
};
