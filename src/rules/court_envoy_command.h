#pragma once

#include <cstdint>

// 42 朝廷使者: a corps of the current province goes to the court for prestige and a title.
void BeginCourtEnvoy();
int PickCourtEnvoyCorps(int index);
int UnpickCourtEnvoyCorps(int index);
// Asks before the marked corps goes; 0 when it went.
int ConfirmCourtEnvoy();
// The court's answer for the house of the envoy's castle.
void ExecuteCourtEnvoy(uint16_t envoy);
