#pragma once

#include <cstdint>

class BattleView;

// The corps of both sides become battle units; their troops leave the generals' records.
void MusterBattleArmies(BattleView* view);
// An attack on a house the attacker was friendly with cools every house toward the attacker.
void ApplyBattleFeelings(uint8_t attacker, uint8_t defender);
// The percentage of their troops the attackers bring.
int AttackerShare(uint8_t house);
