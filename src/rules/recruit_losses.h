#pragma once

#include <cstdint>

struct KuniData;

// The tens of recruits a house with `share` % of the province may raise this turn, the same
// rule for the player and the computer. Wide: the product passes 32 bits on large provinces.
int16_t DrawRecruitPool(const KuniData& kuni, int share);

// What raising `pool` tens of recruits costs the province: sentiment (at least 1 left)
// and kokudaka.
void TakeRecruitsFromProvince(uint8_t province, int pool);
