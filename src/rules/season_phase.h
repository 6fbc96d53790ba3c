#pragma once

class TZmMDIClient;

// The season update, one sub-step per entry of the main table.
void RunSeasonPhase(TZmMDIClient* client);
