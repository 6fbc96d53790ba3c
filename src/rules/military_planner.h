#pragma once

#include <cstdint>

// The computer houses' military plan of a season: stance and budgets, the houses for
// diplomacy, the castles they may attack, and the military commands carried out without
// windows. Each step works on Game.currentHouse.

// aiStance values.
inline constexpr uint8_t kStanceMobilise = 0;  // spring and summer; may reserve a 総動員
inline constexpr uint8_t kStanceSteady = 1;
inline constexpr uint8_t kStanceRest = 2;  // far below both limits: no moves, no campaigns

// Indices of DaimData.aiCpPools and aiGoldPools.
inline constexpr int kCpMilitary = 0;
inline constexpr int kCpPolitical = 1;
inline constexpr int kCpDiplomacy = 2;
inline constexpr int kCpMoves = 3;
inline constexpr int kCpOperations = 4;
inline constexpr int kGoldDiplomacy = 0;
inline constexpr int kGoldMoves = 1;
inline constexpr int kGoldCampaign = 2;

void ResetMilitaryScratchAI();
void RollHostilityThresholdAI();
void ChooseMilitaryStanceAI();
void ReserveMobilizationCpAI();
void ReserveDiplomacyBudgetAI();
void AssessNeighborHousesAI();
void MarkHostileCastles();
void ReserveCorpsMoveBudgetAI();
void RecruitSoldiersAI();
void ReserveCampaignFundsAI();
void BuyProvinceGunsAI();
void BuyMoreProvinceGunsAI();
void SplitCpIntoPoolsAI();
void BuyGunsAI();
void ReorganizeCorpsAI();
void ReorganizeCastleCorpsAI(uint16_t castle);
void DevelopCastlesAI();
void RaiseMobilizationAI();
void RaiseStipendsAI();
void RetireGeneralsAI();
void ClearCorpsActedFlags();

// One purchase of the province's guns handed out to the house's corps there; the CP is
// taken from `cpSource`, the gold from the house.
void DistributeGunsAI(uint8_t province, uint8_t& cpSource);

uint32_t SumHouseSoldiersByCorps(uint8_t house);
int StipendCandidateScore(uint16_t general);
int GeneralCommandSoldiers(uint16_t general);
int GeneralAbilitySum(uint16_t general);
