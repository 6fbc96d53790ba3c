#pragma once

#include <cstdint>

class GameSteps;

// The end of the season: the endings are checked and the court promotes houses. An ending
// leaves the game (turnEnabled and gameRunning cleared) and restarts the step table.
void CheckEndingConditions(GameSteps& steps);

void CheckHouseDestroyed();
void CheckUnification();
void CheckTaikoPromotion();
void CheckPlayerKampaku();
void CheckRivalKampaku();
void CheckTimeLimit();

void ShowCourtEnvoy();
void ShowUnificationEnding();
void EndGame(int withChronicle);

// The house's kokudaka and its vassals', each brought up to date first.
uint32_t KokudakaWithVassals(uint8_t house);
bool MeetsKampakuConditions(uint8_t house);
