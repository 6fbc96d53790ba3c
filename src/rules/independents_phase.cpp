#include "rules/independents_phase.h"

#include "app/zm_mdi_client.h"
#include "data/game_records.h"

// Until the independents act, the phase only moves the counter on.
void RunIndependentsPhase(TZmMDIClient* client) {
    if (client->MainCommand.Step() != StepIndependents) return;
    if (Game.turnEnabled == 1) SysDat.phase = 5;
    client->MainCommand.SeekTo(StepCheckData);
}
