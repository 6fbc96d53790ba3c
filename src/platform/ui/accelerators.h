#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct Message;

enum : uint8_t { FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10 };

// One accelerator: a virtual key with its modifiers and the command it sends.
struct TAccelRes {
    uint8_t mods;
    uint32_t vk;
    uint32_t id;
};

// An accelerator table: turns key presses into commands.
class TAccelTable {
  public:
    TAccelTable() = default;
    explicit TAccelTable(std::span<const TAccelRes> res) : entries(res.begin(), res.end()) {}
    // The command of a key message, or 0.
    uint32_t Translate(const Message& msg) const;
    bool Empty() const { return entries.empty(); }

  private:
    std::vector<TAccelRes> entries;
};
