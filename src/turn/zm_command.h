#pragma once

#include <cstdint>

// One entry of a step table: the step code and a flag word nothing reads.
struct CommandStep {
    uint32_t code;
    uint32_t flag;
};

// Ends every step table; also the "no step" code.
constexpr uint32_t kStepEnd = 0xFFFFFFFF;

// The cursor over a step table: one entry runs per idle pass. Bits 24-31 of a
// code name the phase, 16-23 the sub-step, 0-15 a step within the player's turn.
class ZmCommand {
  public:
    explicit ZmCommand(const CommandStep* table);

    void Reset();
    // Moves to the next entry and returns its phase (code & 0xFF000000).
    uint32_t Next();
    uint32_t Step() const { return uint32_t(code) & 0xFFFF0000u; }
    uint32_t StepMasked(uint32_t mask) const { return uint32_t(code) & mask; }
    void Suspend();
    void Resume();
    void HoldStep();
    void ReleaseStep();
    // Makes the first entry with `target`, searching forward from here and wrapping, the next to
    // run.
    void SeekTo(uint32_t target);
    // 1 suspended, 2 not suspended, 4 holding, 8 not holding; groups the mask does not touch are
    // ignored.
    bool IsState(uint32_t mask) const;
    uint32_t OnUnknownStep(uint32_t stepCode) const { return stepCode + 1; }

    int32_t Code() const { return code; }
    int32_t Position() const { return position; }

  private:
    int32_t code;
    int32_t heldCode;
    int32_t suspendedCode;
    int32_t holdRestoreCode;
    int32_t position;
    int32_t suspended;
    int32_t holding;
    const CommandStep* table;
};
