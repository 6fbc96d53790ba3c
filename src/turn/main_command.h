/*
 * Lets code holding a GameSteps read and move the main step table, by forwarding to the ZmCommand
 * cursor.
 */
#pragma once

#include "rules/game_steps.h"
#include "turn/zm_command.h"

// The main game's table: 67 entries and the end mark.
extern const CommandStep MainTurnStepTable[68];

class MainCommand : public ZmCommand, public GameSteps {
  public:
    MainCommand() : ZmCommand(MainTurnStepTable) {}

    // Without the qualifier each override would call itself.
    uint32_t Step() const override { return ZmCommand::Step(); }
    int32_t Code() const override { return ZmCommand::Code(); }
    void SeekTo(uint32_t target) override { ZmCommand::SeekTo(target); }
    void Reset() override { ZmCommand::Reset(); }
};
