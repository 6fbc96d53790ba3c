#pragma once

// The season's events of the houses: castle building, the court's envoy, the shogun's
// refuge, independence, restorations and house trouble; each block behind its own dice.
void RunCastleBuilding();
void RunCourtEnvoy();
void RunShogunRefuge();
void RunIndependence();
void RunRestoration();
void RunHouseTrouble();
