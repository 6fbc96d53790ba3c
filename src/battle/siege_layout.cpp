/*
 * Spaces corps boxes 60 pixels apart, 8 more than their height.
 */
#include "battle/siege_layout.h"

#include "battle/battle_state.h"

int CorpsBoxX(int side) {
    return side == Battle.defenderSide ? 275 : 10;
}

int CorpsBoxY(int side, int k) {
    return side == Battle.defenderSide ? 5 + 60 * k : 217 + 60 * k;
}
