#pragma once

#include <cstdint>

// Sums and ratings of houses and corps.
uint16_t SumCorpsSoldiers(uint16_t corps);
uint16_t SumCorpsGuns(uint16_t corps);
uint32_t SumDaimyoSoldiers(uint8_t house);
// Stores the house's kokudaka from its province shares and returns it.
uint16_t UpdateDaimyoKokudaka(uint8_t house);
int ComputeDaimyoSoldierLimit(uint8_t house);
// 8 + the rank row holding the title; 0 for titles in no row.
int GetTitleRank(uint8_t titleCode);
int GetCorpsMilitary(uint16_t corps);
int GetCorpsIntellect(uint16_t corps);
int GetCorpsPolitics(uint16_t corps);
int RateCorps(uint16_t corps);
