#include "rules/independents_phase.h"

#include "app/zm_mdi_client.h"

// Until the independents act, the phase's start entry skips the phase.
void RunIndependentsPhase(TZmMDIClient* client) {
    if (client->MainCommand.Step() == StepIndependents) client->MainCommand.SeekTo(StepCheckData);
}
