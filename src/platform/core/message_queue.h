#pragma once

#include <deque>

#include "platform/core/message.h"

// Posted and input messages, first in first out.
class MessageQueue {
  public:
    void Post(const Message& m) { queue.push_back(m); }
    bool Empty() const { return queue.empty(); }
    bool Take(Message& out) {
        if (queue.empty()) return false;
        out = queue.front();
        queue.pop_front();
        return true;
    }
    // Drops everything addressed to a window that is going away.
    void DropFor(WindowId id) {
        std::erase_if(queue, [id](const Message& m) { return m.target == id; });
    }

  private:
    std::deque<Message> queue;
};
