#pragma once

#include <cstdint>

#include "data/records.h"

// The season's kokudaka growth of a province.
int KokudakaGrowth(const KuniData& k, uint8_t season);

void ClearMobilizationFlags();
void ResetCorpsForSeason();
// Kokudaka, mines, castle towns and sentiment.
void GrowProvincesAndCastles();
// Autumn's harvest rates and every province's ruler.
void UpdateProvincesForSeason();
