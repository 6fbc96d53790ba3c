/*
 * Lists the battle's steps in running order, from opening to closing, with kStepEnd as the end
 * mark.
 */
#include "battle/battle_command.h"

const CommandStep BattleTurnStepTable[10] = {
    {BattleStepOpen, 1},      {BattleStepMuster, 0},
    {BattleStepSortie, 0},    {BattleStepFieldCheck, 0},
    {BattleStepField, 0},     {BattleStepSiege, 0},
    {BattleStepSurvivors, 0}, {BattleStepOutcome, 0},
    {BattleStepClose, 0},     {kStepEnd, 0},
};
