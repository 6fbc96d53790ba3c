#include "rules/season_phase.h"

#include "app/zm_mdi_client.h"

// Until the season rules exist the update never runs: its head entry moves on
// to the data check that follows it.
void RunSeasonPhase(TZmMDIClient* client) {
    if (client->MainCommand.Step() == StepSeason) client->MainCommand.SeekTo(StepCheckData);
}
