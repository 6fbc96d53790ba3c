/*
 * Lays down the order of the whole game as a table of step codes. The opening entries lead to
 * StepTestTurns, one turn follows, and StepLoopTurn jumps back for the next. StepFinishGame stands
 * behind that jump and is reached from StepTestGame.
 */
#include "turn/main_command.h"

namespace {
// The phase fills the top byte and the sub-step the bits below: S(StepMilitary, PlayerTurnPoll) is
// 0x05020001.
constexpr uint32_t S(uint32_t phase, uint32_t sub = 0) {
    return phase | sub;
}
}  // namespace

// Expands to the six entries that the three house phases have in common; the caller supplies the
// comma after the last.
#define HOUSE_PHASE(p)                                                                            \
    {S(p), 0}, {S(p, PhaseSelectHouse), 0}, {S(p, PhaseHouseTurn), 0}, {S(p, PlayerTurnPoll), 0}, \
        {S(p, PlayerTurnEnd), 0}, {                                                               \
        S(p, PhaseNextHouse), 0                                                                   \
    }

// The length is written out here and in the header, so a new step means changing both. The steps
// that RunPhase seeks stand in the table once, unlike StepCheckData.
const CommandStep MainTurnStepTable[68] = {
    {StepResetTurn, 0},
    {StepTestGame, 0},
    {StepAskStart, 0},
    {StepCheckFiles, 0},
    {StepOpenGame, 0},
    {StepRedrawCastleMap, 0},
    {StepEnterScenario, 0},
    {StepTestScenario, 0},
    {StepEnterTurns, 0},
    {StepTestTurns, 0},
    {StepCheckData, 0},
    // The season update: its head and 23 sub-steps.
    {S(StepSeason), 0},
    {S(StepSeason, 0x010000), 0},
    {S(StepSeason, 0x020000), 0},
    {S(StepSeason, 0x030000), 0},
    {S(StepSeason, 0x040000), 0},
    {S(StepSeason, 0x050000), 0},
    {S(StepSeason, 0x060000), 0},
    {S(StepSeason, 0x070000), 0},
    {S(StepSeason, 0x080000), 0},
    {S(StepSeason, 0x090000), 0},
    {S(StepSeason, 0x0A0000), 0},
    {S(StepSeason, 0x0B0000), 0},
    {S(StepSeason, 0x0C0000), 0},
    {S(StepSeason, 0x0D0000), 0},
    {S(StepSeason, 0x0E0000), 0},
    {S(StepSeason, 0x0F0000), 0},
    {S(StepSeason, 0x100000), 0},
    {S(StepSeason, 0x110000), 0},
    {S(StepSeason, 0x120000), 0},
    {S(StepSeason, 0x130000), 0},
    {S(StepSeason, 0x140000), 0},
    {S(StepSeason, 0x150000), 0},
    {S(StepSeason, 0x160000), 0},
    {S(StepSeason, 0x170000), 0},
    {StepCheckData, 0},
    HOUSE_PHASE(StepMilitary),
    {StepCheckData, 0},
    HOUSE_PHASE(StepPolitical),
    {StepCheckData, 0},
    HOUSE_PHASE(StepOperations),
    {StepCheckData, 0},
    {S(StepIndependents), 0},
    {S(StepIndependents, 0x010000), 0},
    {S(StepIndependents, 0x020000), 0},
    {S(StepIndependents, 0x030000), 0},
    {StepCheckData, 0},
    {StepResolution, 0},
    {StepCheckData, 0},
    {StepCheckEnding, 0},
    {StepLoopTurn, 0},
    {StepFinishGame, 0},
    {kStepEnd, 0},
};
#undef HOUSE_PHASE
