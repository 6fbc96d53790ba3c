#pragma once

#include <cstdint>

class BattleView;

inline constexpr int kFormationCount = 5;
// Board column of each lane for side 0; side 1 uses 7 - column.
extern const uint8_t FormationColumns[kFormationCount][5];
extern const char FormationNames[kFormationCount][11];
extern const char WeatherNames[7][7];

// A field battle between houses cools their relations by the number of generals in it.
void ApplyFieldBattleFeelings();
void ChooseBattleWeather(BattleView* view);
// A side with one unit fights as two; the second part is joined again after the rounds.
void SplitLoneUnits(BattleView* view);
void RejoinSplitUnits();
void DeployArmies(BattleView* view);
// The places of a formation for n units: 1 taken, 3 shown empty, by lane and depth.
void LayoutFormationSlots(int formation, int units);
