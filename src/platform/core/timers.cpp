/*
 * Keeps timers in an unsorted list and scans it for due ones. Set adds or restarts an entry,
 * TakeDue hands out one tick per call and reschedules that timer, and NextDeadline gives the
 * earliest due time.
 */
#include "platform/core/timers.h"

#include <algorithm>

void TimerTable::Set(WindowId window, uint32_t id, uint32_t periodMs, uint64_t now) {
    // Windows treats a zero period as the shortest one.
    const uint32_t period = periodMs == 0 ? 1 : periodMs;
    for (auto& e : entries) {
        if (e.window == window && e.id == id) {
            // A restarted timer keeps its order, and so its place in ties.
            e.period = period;
            e.due = now + period;
            return;
        }
    }
    entries.push_back({window, id, period, now + period, nextOrder++});
}

bool TimerTable::Kill(WindowId window, uint32_t id) {
    return std::erase_if(entries,
                         [&](const Entry& e) { return e.window == window && e.id == id; }) > 0;
}

void TimerTable::KillAll(WindowId window) {
    std::erase_if(entries, [&](const Entry& e) { return e.window == window; });
}

std::optional<Message> TimerTable::TakeDue(uint64_t now) {
    Entry* best = nullptr;
    for (auto& e : entries) {
        if (e.due > now) continue;
        if (!best || e.due < best->due || (e.due == best->due && e.order < best->order)) best = &e;
    }
    if (!best) return std::nullopt;
    Message m;
    m.target = best->window;
    m.code = WM_TIMER;
    m.wParam = best->id;
    m.time = static_cast<uint32_t>(now);
    // Counted from now, not from the old deadline: a 100 ms timer due at 200 but taken at 450 is
    // next due at 550.
    best->due = now + best->period;
    return m;
}

std::optional<uint64_t> TimerTable::NextDeadline() const {
    if (entries.empty()) return std::nullopt;
    return std::min_element(entries.begin(), entries.end(),
                            [](const Entry& a, const Entry& b) { return a.due < b.due; })
        ->due;
}
