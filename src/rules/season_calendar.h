#pragma once

#include <cstdint>

// Soldiers per general (in tens) allowed in a year.
uint16_t SoldierCapForYear(uint16_t year);

void AdvanceCalendar();
// The soldier cap, the spread of guns over the regions and the provinces' own gun growth.
void UpdateTroopCap();
// Provinces 0-3 slowly open new land.
void GrowKokudakaMax0To3();
