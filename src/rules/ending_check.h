#pragma once

class TZmMDIClient;

// The end of the season: the endings are checked.
void CheckEndingConditions(TZmMDIClient* client);
