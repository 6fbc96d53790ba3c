#pragma once

#include <cstdint>

// The computer house's political turn before its diplomacy: the target provinces, the
// reinforcements asked of vassals, the corps kept for campaigns and the corps moves. Each
// step works on Game.currentHouse (H).

void ResetCorpsFlagsAI();
void ChooseStrategicTargets();
void DemandReinforcementsAI();
void MarkCorpsToKeepAI();
void MoveCorpsToGunProvinceAI();
void MoveCorpsTowardTargetsAI();
// Sends corps from a castle of H facing the target castle; mode 0 by personality, 1 with a
// clear lead, 2 always. True when corps were sent.
bool ReinforceCastlesFacingAI(uint16_t target, int mode);
// The strongest free corps that can reach the castle of the last march distances; 0xFFFF none.
uint16_t PickReinforcementCorpsAI(int extra);
void MoveCorpsByStrengthAI();
void MoveCorpsByProvinceValueAI();
void MoveCorpsTowardMainTargetAI();

// Values the steps weigh.
int CorpsCombatValue(uint16_t corps, int extraFatigue = 0);
int CastleDefenseValue(uint16_t castle);
// Castles marked by MarkCastleRelations(H) as own, with the same camp's when they are few.
int OwnCastleShareOfProvince(uint8_t province);
int HouseCastleLevelRatio(uint8_t province, uint8_t house);
int MinOwnCastleProvisions(uint8_t province);
int StrongestOtherCorpsInProvince(uint8_t province, uint16_t corps);
int MinCorpsMemberSoldiers(uint16_t corps);
bool IsProvinceFreeTarget(uint8_t province);
bool IsTargetProvince(uint8_t province);
bool IsIkkoProvince(uint8_t province);

// A move of H's corps: fatigue rises by the march cost, the corps has acted. A castle it
// already stands in costs nothing (false) but still counts as its move.
bool MarchCorpsAI(uint16_t corps, uint16_t to, int marchCost);
// H's castle linked to a castle H may attack.
bool IsFrontCastle(uint16_t castle);
int MoveCost();
