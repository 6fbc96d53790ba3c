#pragma once

// The generals' seasonal changes outside the houses' commands.
void DriftLoyalty();
// Dormant monto rise where a strong house holds a castle of their provinces.
void StirMonto();
// Garrisons of ownerless provinces train.
void TrainGenerals();
// Generals not yet in service mature.
void DriftUnseenGenerals();
// Hereditary corps of small size may become ordinary retainers.
void MakeCorpsHereditary();
