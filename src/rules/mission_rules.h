#pragma once

#include <cstdint>
#include <functional>

// What the generals of a corps gain and lose by their missions, shared by the player's
// commands and the computer houses.

enum MissionKind : int {
    MissionMilitary = 0,   // 軍
    MissionPolitics = 1,   // 政
    MissionIntellect = 2,  // 知
    MissionLoyalty = 3,    // 忠
};

bool HasFreeGarrisonSlot(uint16_t castle);
// A garrison move at no cost; false (nothing moved) when `to` has no free garrison slot.
bool MoveCorpsBetweenCastles(uint16_t corps, uint16_t from, uint16_t to);
// Each member gains 1 in the kind's ability with the chance `percent` %.
void GrowCorpsAbilities(uint16_t corps, int kind, int percent);
// Retainers lose 1 loyalty with the chance 50 %, for kind 3 only.
void LowerLoyaltyAfterMission(uint16_t corps, int kind);
unsigned GeneralWorth(uint16_t general);
// What a caller does inside a poaching attempt: after the general's loyalty falls and before
// the roll, and once the outcome is known but before a won general changes sides.
struct PoachingSteps {
    std::function<void()> afterLoyalty;
    std::function<void(bool won)> beforeTransfer;
};
// The acting corps tries to win the general over; true when he changes sides.
bool ResolvePoaching(uint16_t actingCorps, uint16_t general, const PoachingSteps& steps = {});
// After a successful agitation: the relation to the ruler and the province's sentiment fall.
void ApplyAgitation(uint16_t actingCorps, uint8_t province);
