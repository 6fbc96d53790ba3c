/*
 * Defines the shared battle record, zeroed at start, and the popup colour selector.
 */
#include "battle/battle_state.h"

BattleState Battle{};
uint8_t BattleMessageSide = 1;
