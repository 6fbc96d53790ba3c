#pragma once

#include <cstdint>
#include <vector>

#include "rules/game_steps.h"

// A sequencer standing on one entry; a seek or a reset is written down, not carried out.
class RecordingSteps : public GameSteps {
  public:
    explicit RecordingSteps(uint32_t code) : code(code) {}

    uint32_t Step() const override { return code & 0xFFFF0000u; }
    int32_t Code() const override { return int32_t(code); }
    void SeekTo(uint32_t target) override { seeks.push_back(target); }
    void Reset() override { ++resets; }

    uint32_t code;
    std::vector<uint32_t> seeks;
    int resets = 0;
};
