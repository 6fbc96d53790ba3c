#pragma once

class TZmMDIClient;

// Carries out the season's attacks and fights each attacked castle.
void ResolveCampaigns(TZmMDIClient* client);
