#pragma once

#include <cstdint>

// What raising `pool` tens of recruits costs the province: sentiment (at least 1 left)
// and kokudaka.
void TakeRecruitsFromProvince(uint8_t province, int pool);
