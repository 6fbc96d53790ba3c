#pragma once

#include <cstdint>

// What a house's level becomes from its holdings.
struct HouseStanding {
    int kokudaka;
    bool largest;        // the largest house (ties go to the lower index)
    int bestShare;       // its highest share of any province
    int provincesHeld;   // provinces in which it holds a share
    int shareOfCapital;  // its share of province 33
};
uint8_t NextHouseLevel(uint8_t level, const HouseStanding& s);

// Levels of every living house, with the stipend and loyalty rise of a change.
void UpdateDaimyoLevels();
