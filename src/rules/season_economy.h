#pragma once

#include <cstdint>

inline constexpr uint32_t kGoldMax = 999999;
// Command points a season adds by house level 0-5.
extern const uint8_t CpLevelBonus[6];

// The house's income this season before the difficulty is applied.
uint32_t SeasonIncome(uint8_t house);
// The income as the difficulty gives it to the player's house or another.
uint32_t AdjustIncomeForDifficulty(uint32_t income, uint8_t difficulty, bool player);
uint32_t AutumnUpkeep(uint8_t house);

void PayIncome();
void PayAutumnUpkeep();
void RegenerateCp();
