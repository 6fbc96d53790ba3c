#include "rules/house_phases.h"

#include "app/zm_mdi_client.h"

namespace {
// Until the houses act, each phase's start entry skips the phase.
void SkipPhase(TZmMDIClient* client, uint32_t head) {
    if (client->MainCommand.Step() == head) client->MainCommand.SeekTo(StepCheckData);
}
}  // namespace

void RunMilitaryPhase(TZmMDIClient* client) {
    SkipPhase(client, StepMilitary);
}
void RunPoliticalPhase(TZmMDIClient* client) {
    SkipPhase(client, StepPolitical);
}
void RunOperationsPhase(TZmMDIClient* client) {
    SkipPhase(client, StepOperations);
}
