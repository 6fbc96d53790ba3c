#pragma once

#include <cstdint>

// The castles' allegiance marks relative to one house:
// 0 own, 1 other, 2 allied, 3 same camp.
inline constexpr uint8_t kAllegianceOwn = 0;
inline constexpr uint8_t kAllegianceOther = 1;
inline constexpr uint8_t kAllegianceAllied = 2;
inline constexpr uint8_t kAllegianceSameCamp = 3;

void MarkCastlesOfHouse(uint8_t house, uint8_t value);
void MarkCastleRelations(uint8_t house);
// Standing 0-3 of a house toward the player; read after MarkCastleRelations(playerHouse).
int GetHouseStanding(uint8_t house);
// 3 the player's overlord, 2 subordination, 1 alliance, 0 no treaty.
int GetAllianceKind(uint8_t house);
