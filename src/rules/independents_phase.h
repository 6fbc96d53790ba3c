#pragma once

class TZmMDIClient;

// The independents grow and choose their attacks.
void RunIndependentsPhase(TZmMDIClient* client);
