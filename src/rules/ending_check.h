#pragma once

#include <cstdint>

class TWindow;
class TZmMDIClient;

// The end of the season: the endings are checked and the court promotes houses. An ending
// leaves the game (turnEnabled and gameRunning cleared) and restarts the step table.
void CheckEndingConditions(TZmMDIClient* client);

void CheckHouseDestroyed(TZmMDIClient* client);
void CheckUnification(TZmMDIClient* client);
void CheckTaikoPromotion(TZmMDIClient* client);
void CheckPlayerKampaku(TZmMDIClient* client);
void CheckRivalKampaku(TZmMDIClient* client);
void CheckTimeLimit(TZmMDIClient* client);

void ShowCourtEnvoy();
void ShowUnificationEnding();
// 1 when the player stops after the appointment.
int AskContinueAfterKampaku();
void EndGame(int withChronicle);

// The house's kokudaka and its vassals', each brought up to date first.
uint32_t KokudakaWithVassals(uint8_t house);
bool MeetsKampakuConditions(uint8_t house);

// Waits `ms` of the tick count, handling pending messages; returns the tick count at the end.
uint32_t WaitMilliseconds(TWindow* window, uint32_t ms);
