#pragma once

#include "turn/zm_command.h"

// Phase codes of the battle step table.
enum BattleStep : uint32_t {
    BattleStepOpen = 0x00000000,
    BattleStepMuster = 0x02000000,
    BattleStepSortie = 0x04000000,
    BattleStepFieldCheck = 0x05000000,
    BattleStepField = 0x06000000,
    BattleStepSiege = 0x08000000,
    BattleStepSurvivors = 0x09000000,
    BattleStepOutcome = 0x0A000000,
    BattleStepClose = 0x0F000000,
};

// The battle's table: 9 entries and the end mark.
extern const CommandStep BattleTurnStepTable[10];

class BattleCommand : public ZmCommand {
  public:
    BattleCommand() : ZmCommand(BattleTurnStepTable) {}
};
