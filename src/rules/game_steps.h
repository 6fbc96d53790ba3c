#pragma once

#include <cstdint>

// Phase codes of the main step table.
enum MainStep : uint32_t {
    StepCheckFiles = 0x01000000,
    StepOpenGame = 0x02000000,
    StepCheckData = 0x03000000,
    StepSeason = 0x04000000,
    StepMilitary = 0x05000000,
    StepPolitical = 0x06000000,
    StepOperations = 0x07000000,
    StepIndependents = 0x08000000,
    StepResolution = 0x09000000,
    StepCheckEnding = 0x0B000000,
    StepLoopTurn = 0x0C000000,
    StepResetTurn = 0x0D000000,
    StepFinishGame = 0x0E000000,
    StepTestGame = 0x0F000000,
    StepRedrawCastleMap = 0x11000000,
    StepAskStart = 0x12000000,
    StepEnterScenario = 0x13000000,
    StepTestScenario = 0x14000000,
    StepEnterTurns = 0x15000000,
    StepTestTurns = 0x16000000,
};

// Sub-steps of the house phases (low 16 bits: the player's turn).
enum PhaseSubStep : uint32_t {
    PhaseSelectHouse = 0x010000,
    PhaseHouseTurn = 0x020000,
    PlayerTurnPoll = 0x020001,
    PlayerTurnEnd = 0x020002,
    PhaseNextHouse = 0x030000,
};

// The main step sequencer as the phase runners see it; the sequencer implements it.
class GameSteps {
  public:
    virtual ~GameSteps() = default;
    // The running step: phase and sub-step (code & 0xFFFF0000).
    virtual uint32_t Step() const = 0;
    // The running entry's full code; the low 16 bits number the steps of the player's turn.
    virtual int32_t Code() const = 0;
    // Makes the first entry with `target`, searching forward from here and wrapping, the next
    // to run.
    virtual void SeekTo(uint32_t target) = 0;
    // Starts the table again from its first entry, nothing suspended or held.
    virtual void Reset() = 0;
};
