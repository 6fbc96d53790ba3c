#include "rules/campaign_resolution.h"

#include "data/game_records.h"

// No attacks are ordered until the houses act: the resolution only closes the season, so that
// the next season's update may run.
void ResolveCampaigns(TZmMDIClient*) {
    if (SysDat.phase == 5) SysDat.phase = 6;
}
