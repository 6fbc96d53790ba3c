#include "rules/campaign_resolution.h"

// No attacks are ordered until the houses act, so there is nothing to resolve.
void ResolveCampaigns(TZmMDIClient*) {}
